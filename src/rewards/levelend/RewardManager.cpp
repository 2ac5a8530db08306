/*
 * Shows the box panel and takes one answer for it: a watched video opens the box and pays, while a
 * refusal closes the panel unpaid. IsAnswered guards both buttons against a second tap. Close is
 * the common way out.
 */
#include "rewards/levelend/RewardManager.h"

#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/Payout.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/stores/DeviceStoreHandler.h"
#include "services/ads/ADController.h"

namespace snackvolt {
namespace {

// The notes start just after the lid, which begins to move at 0.4 seconds.
constexpr float kNotesDelay = 0.5f;
constexpr float kOpenSeconds = 2;

}  // namespace

void RewardManager::OnEnable() {
    buttons->SetActive(true);
    rewardTxt->text = DollarRewardText();
    spinsTxt->text = LocalText(RewardText::kExtraSpins, kSpinsInBox);
    SoundManager::Instance().PlayEffect("reward_open");
}

bool RewardManager::IsAnswered() const {
    return !buttons->IsActive() || window->IsClosing() || ADController::Instance().IsWatching();
}

void RewardManager::videoBonus() {
    if (IsAnswered()) return;
    ADController::Instance().WatchRewardedVideo(
        *this, [this] { StartRoutine(Co_OpenBox()); }, [this] { Close(); });
}

void RewardManager::loose() {
    if (IsAnswered()) return;
    ADController::Instance().UIInterShow();
    Close();
}

Routine RewardManager::Co_OpenBox() {
    // Hiding the buttons makes IsAnswered true for the whole opening.
    buttons->SetActive(false);
    deviceHandler.totalSpinReward.Set(deviceHandler.totalSpinReward.Get() + kSpinsInBox);
    box->Play("Open");
    After(kNotesDelay, [this] {
        SoundManager::Instance().PlayEffect("prize");
        Restart(*paypalSpawnner);
    });
    // Spins and dollars are both credited before the wait, so Close has nothing left to settle.
    PayReward(Currency::Dollars);
    co_await Seconds{kOpenSeconds};
    Close();
}

void RewardManager::Close() {
    // The amount is read again here because a payout changes the next dollar reward.
    endRewardTxt->text = "+ " + DollarRewardText() + " USD";
    window->Close();
}

}  // namespace snackvolt
