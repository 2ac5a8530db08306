/*
 * Runs the device store's draw: a rewarded video starts a spin, a highlight jumps between the
 * tiles and slows down, and the device it stops on gains a piece. Pieces and spins are kept in
 * preferences, and resetGiftList and spinAmountReset redraw the cards and the spin counter from
 * them. A device's id is its index in the tiles and cards and part of its storage key. finalId
 * carries the highlighted tile from step to step and on to the award.
 */
#include "rewards/stores/DeviceStoreHandler.h"

#include <vector>

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "rewards/common/RewardWindow.h"
#include "services/ads/ADController.h"

namespace snackvolt {
namespace {

constexpr Color kHighlight = Color::Rgb(255, 222, 0);
constexpr float kLitScale = 1.08f;
constexpr int kSteps = 17;
constexpr float kFirstStepSeconds = 0.1f;
// Added once per step already taken: the pauses grow from 0.1 s at step 0 to 0.308 s at step 16,
// about 3.5 s for all 17.
constexpr float kStepSlowdown = 0.013f;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kLastBlinkSeconds = 0.2f;
constexpr float kTickVolume = 0.1f;
constexpr float kWinVolume = 0.3f;

// Device 3 is stored as "StoreDevice3". Changing the order of the devices would therefore hand
// saved pieces to other devices.
std::string ProgressKey(int id) {
    return "StoreDevice" + std::to_string(id);
}

void Tick() {
    SoundManager::Instance().PlayEffect("wheel_tick", false, kTickVolume);
}

}  // namespace

int DeviceStoreHandler::getStoreDeviceProgress(int id) {
    return Preference<int>{ProgressKey(id)}.Get();
}

void DeviceStoreHandler::setStoreDeviceProgress(int id, int progress) {
    Preference<int>{ProgressKey(id)}.Set(progress);
}

bool DeviceStoreHandler::IsAnyBelow(int pieces) {
    for (int id = 0; id < kDeviceCount; ++id) {
        if (getStoreDeviceProgress(id) < pieces) return true;
    }
    return false;
}

void DeviceStoreHandler::OnEnable() {
    resetGiftList();
    shuffleSpin();
    spinAmountReset();
}

// Undoes what a spin in progress has set: the flag, the disabled close button and the lit tile.
// The next opening then starts fresh.
void DeviceStoreHandler::OnDisable() {
    isSpinActive = false;
    closeButton->SetInteractable(true);
    for (int id = 0; id < kDeviceCount; ++id)
        Light(id, false);
}

void DeviceStoreHandler::resetGiftList() {
    for (int id = 0; id < kDeviceCount; ++id) {
        const int pieces = getStoreDeviceProgress(id);
        GiftObjects[id].count->text = fmt::format("{}/{}", pieces, kPiecesPerDevice);
        // The cast keeps the fraction: 3 of 10 pieces fill 0.3 of the bar, where integer division
        // would give 0.
        GiftObjects[id].slider->fillAmount = static_cast<float>(pieces) / kPiecesPerDevice;
    }
}

void DeviceStoreHandler::shuffleSpin() {
    // A copy is shuffled because spinObject must stay ordered by device id: Light and finalId
    // index it. Only the positions on screen change.
    auto dealt = spinObject;
    Random::Looks().Shuffle(dealt);
    for (int index = 0; index < kDeviceCount; ++index)
        dealt[index]->Object().localPosition = {TilePlace(index), 0};
}

bool DeviceStoreHandler::CanSpin() const {
    return HasSpinsLeft() && IsAnyBelow(kPiecesPerDevice);
}

void DeviceStoreHandler::spinAmountReset() {
    const int used = currentSpinReward.Get();
    const int granted = totalSpinReward.Get();
    // With no spins granted the bar is drawn full, which also avoids a division by zero. With 1 of
    // 3 used it is a third full.
    spinCountSlider->fillAmount = granted > 0 ? static_cast<float>(used) / static_cast<float>(granted) : 1;
    spinRemainingText->text = fmt::format("{}/{}", used, granted);
    spinButton->SetInteractable(CanSpin());
}

void DeviceStoreHandler::spinStart() {
    if (isSpinActive || !CanSpin()) return;
    // The spin is counted in Co_Spin, which the video's callback starts, so a press by itself uses
    // none up.
    ADController::Instance().WatchRewardedVideo(*this, [this] { StartRoutine(Co_Spin()); });
}

void DeviceStoreHandler::Light(int id, bool lit) {
    spinObject[id]->color = lit ? kHighlight : kWhite;
    spinObject[id]->Object().SetScale(lit ? kLitScale : 1);
}

// Has two modes. Normally it takes any tile but the current one, so the highlight visibly moves at
// each step. With avoidComplete it takes a device with fewer than currentTopNumber pieces, and the
// caller must know that there is one, or the list to pick from would be empty.
int DeviceStoreHandler::PickTile(bool avoidComplete) const {
    std::vector<int> tiles;
    for (int id = 0; id < kDeviceCount; ++id) {
        if (avoidComplete ? getStoreDeviceProgress(id) < currentTopNumber.Get() : id != finalId)
            tiles.push_back(id);
    }
    return Random::Rules().Pick(tiles);
}

Routine DeviceStoreHandler::Co_Spin() {
    isSpinActive = true;
    closeButton->SetInteractable(false);
    currentSpinReward.Set(currentSpinReward.Get() + 1);
    // The last win stays lit after its spin, so it is cleared before the new run.
    Light(finalId, false);

    // A last step that lands on a complete device is followed by one more, which avoids those.
    bool changeSpin = false;
    for (int step = 0; step < kSteps || changeSpin; ++step) {
        finalId = PickTile(changeSpin);
        Light(finalId, true);
        Tick();
        co_await Seconds{kFirstStepSeconds + kStepSlowdown * static_cast<float>(step)};
        Light(finalId, false);
        // Landing on a complete device matters just for the step that would end the run, so the
        // earlier ones skip the check.
        if (step < kSteps - 1) continue;
        const bool isAnyIncomplete = IsAnyBelow(currentTopNumber.Get());
        // Say the limit is 10 and step 16 stops on a device with 10 pieces while another has 4.
        // changeSpin then adds step 17, which picks among the devices below 10, so the check fails
        // and the loop ends.
        changeSpin = isAnyIncomplete && getStoreDeviceProgress(finalId) >= currentTopNumber.Get();
        // When no device is below the stored limit, the limit becomes kPiecesPerDevice for later
        // checks, and the tile that was reached keeps the win.
        if (!isAnyIncomplete) currentTopNumber.Set(kPiecesPerDevice);
    }

    // Three blinks of 0.3 s each, after which the tile stays lit behind the popup.
    for (int blink = 0; blink < kBlinks; ++blink) {
        Light(finalId, true);
        co_await Seconds{kBlinkSeconds};
        Light(finalId, false);
        Tick();
        co_await Seconds{kBlinkSeconds};
    }
    Light(finalId, true);
    co_await Seconds{kLastBlinkSeconds};
    AwardPiece();
}

// The order counts: the new piece is stored first, then resetGiftList redraws the cards, and only
// then does the popup copy its bar and count from the winner's card. Copying earlier would show
// the old number.
void DeviceStoreHandler::AwardPiece() {
    SoundManager::Instance().PlayEffect("wheel_win", false, kWinVolume);
    setStoreDeviceProgress(finalId, getStoreDeviceProgress(finalId) + 1);
    resetGiftList();
    spinAmountReset();

    const Card& card = GiftObjects[finalId];
    popupContentHolder.image->sprite = card.image->sprite;
    popupContentHolder.name->text = card.name->text;
    popupContentHolder.slider->fillAmount = card.slider->fillAmount;
    popupContentHolder.count->text = card.count->text;
    giftPopup->Object().SetActive(true);
    closeButton->SetInteractable(true);
    isSpinActive = false;
}

}  // namespace snackvolt
