/*
 * Runs the skin store: choosing an unlocked skin, and buying a random one of those still locked.
 * The unlocked and selected skins are stored in GlobalDataHandler, and the tiles, buttons and
 * backgrounds are redrawn from there by checkPreBuy and Apply. A purchase goes from buy through
 * the button to postBuy and then to selectRandom, which moves a highlight about, stores the skin
 * it stops on and puts it on. Until that ends, further purchases and selections are refused.
 */
#include "rewards/stores/StoreController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "rewards/common/BuyButton.h"
#include "rewards/common/Payout.h"
#include "screens/hud/StageBackground.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr int kRandomSteps = 25;
constexpr float kShortestStep = 0.1f;
constexpr float kLongestStep = 0.2f;
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kTickVolume = 0.1f;
constexpr float kWinVolume = 0.5f;

GlobalDataHandler& Data() {
    return GlobalDataHandler::Instance();
}

}  // namespace

// The default skin needs no entry in the stored list. Any other number has to be within 1 to
// kSkinCount as well as listed, so a stray stored value doesn't count.
bool StoreController::IsUnlocked(int skin) {
    if (skin == StageBackground::kDefaultSkin) return true;
    return skin >= 1 && skin <= kSkinCount && std::ranges::count(Data().unlockedSkins.Get(), skin) > 0;
}

std::vector<int> StoreController::LockedSkins() {
    std::vector<int> locked;
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        if (!IsUnlocked(skin)) locked.push_back(skin);
    }
    return locked;
}

void StoreController::OnEnable() {
    ApplyStoredSkin();
    checkPreBuy();
}

void StoreController::ApplyStoredSkin() {
    const int stored = Data().selectedSkin.Get();
    // A stored skin that isn't unlocked is replaced by the default on screen, but the stored
    // choice is left as it is.
    Apply(IsUnlocked(stored) ? stored : StageBackground::kDefaultSkin);
}

void StoreController::selectSkin(int skin) {
    if (IsUnlocking() || !IsUnlocked(skin)) return;
    Data().selectedSkin.Set(skin);
    SoundManager::Instance().PlayEffect("button_click");
    Apply(skin);
}

void StoreController::Apply(int skin) {
    for (const Tile& tile : tiles) {
        tile.highlight->SetActive(false);
        // Tiles are compared by address, so the loop has to go over references: a copy would match
        // no tile.
        tile.seleted->SetActive(&tile == &TileOf(skin));
    }
    for (SpriteRenderer* background : bgs)
        background->sprite = StageBackground::SkinSprite(skin);
    StageBackground::Instance().SelectSkin(skin);
}

void StoreController::checkPreBuy() {
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        TileOf(skin).button->SetEnabled(IsUnlocked(skin));
        TileOf(skin).lock->SetActive(!IsUnlocked(skin));
    }
    if (LockedSkins().empty())
        spinButton->ShowSoldOut();
    else
        spinButton->Offer(Data().storeCost.Get());
    // Ends the lock that postBuy puts on the close button, which is why selectRandom calls this
    // once the skin is stored.
    closeButton->SetInteractable(true);
}

void StoreController::buy() {
    // With no skin locked there would be nothing to draw, so no purchase is started.
    if (IsUnlocking() || LockedSkins().empty()) return;
    spinButton->Buy(
        *this, Data().storeCost.Get(), [this] { postBuy(); }, [] { Data().redeemStoreCost(); });
}

void StoreController::postBuy() {
    spinButton->ShowInactive();
    closeButton->SetInteractable(false);
    m_Unlocking = StartRoutine(selectRandom());
}

void StoreController::Light(int skin) {
    // Reads selectedBox as the tile to clear before replacing it. The blinks pass the same skin
    // again, which relights it with another tick and vibration.
    TileOf(selectedBox).highlight->SetActive(false);
    selectedBox = skin;
    TileOf(skin).highlight->SetActive(true);
    Vibrate(Haptic::Light);
    SoundManager::Instance().PlayEffect("wheel_tick", false, kTickVolume);
}

Routine StoreController::selectRandom() {
    const std::vector<int> locked = LockedSkins();
    // A single locked skin wins without a run: taking the current tile out of a list of one could
    // leave nothing to pick from.
    if (locked.size() == 1) selectedBox = locked.front();
    for (int step = 0; step < kRandomSteps && locked.size() > 1; ++step) {
        std::vector<int> others = locked;
        // Leaves out the current tile so that each step moves the highlight. With two skins
        // locked, it just alternates between them.
        std::erase(others, selectedBox);
        Light(Random::Rules().Pick(others));
        const float pause = Random::Looks().Range(kShortestStep, kLongestStep);
        co_await Seconds{pause};
    }
    for (int blink = 0; blink < kBlinks; ++blink) {
        TileOf(selectedBox).highlight->SetActive(false);
        co_await Seconds{kBlinkSeconds};
        Light(selectedBox);
        co_await Seconds{kBlinkSeconds};
    }

    SoundManager::Instance().PlayEffect("skin_unlock", false, kWinVolume);
    Vibrate(Haptic::Success);
    std::vector<int> unlocked = Data().unlockedSkins.Get();
    unlocked.push_back(selectedBox);
    // Both values are stored before checkPreBuy, which reads the list again to open the tile and
    // to offer the next purchase or show that all are sold. Apply then clears the highlight and
    // marks the new skin as selected.
    Data().unlockedSkins.Set(unlocked);
    Data().selectedSkin.Set(selectedBox);
    TileOf(selectedBox).burst->Play();
    checkPreBuy();
    Apply(selectedBox);
}

}  // namespace snackvolt
