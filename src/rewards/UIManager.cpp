/*
 * Opens and closes the reward screens and refreshes the buttons that lead to them. The button
 * methods hand their screen to Show or Hide, which start Co_Transition to switch it behind a
 * curtain. Show notes in m_HasPausedStage that it paused the match, and ResumeStage, called by
 * Hide and CloseAll, uses that note up. A separate routine, begun in Start, updates buttons and
 * badges from the player's data and the ad services.
 */
#include "rewards/UIManager.h"

#include <utility>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"
#include "engine/widgets/Button.h"
#include "match/MatchManager.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/notifications/NotificationController.h"
#include "rewards/stores/DeviceStoreHandler.h"
#include "rewards/stores/StoreController.h"
#include "rewards/wheel/FortuneWheelManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/GlobalDataHandler.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {
namespace {

constexpr float kStatusInterval = 1;
constexpr float kHalfTransition = 0.25f;

bool IsInStage() {
    return GameManager::Instance().GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace

void UIManager::Start() {
    StoreScreen->ApplyStoredSkin();
    ShowCashMode();
    // Reads and clears the flag in one step: the first manager finds true and leaves the sparkles
    // alone, later ones find false and hide them.
    if (!std::exchange(*isFirstLaunch, false)) startScreen->SetActive(false);
    StartRoutine(Co_CheckStatus());
}

void UIManager::checkUI() {
    ShowCashMode();
    NotificationController* notifications = NotificationController::FindInstance();
    if (GlobalDataHandler::isPayPalActive() && notifications != nullptr) notifications->setNotification();
}

void UIManager::ShowCashMode() {
    const bool isCashMode = GlobalDataHandler::isPayPalActive();
    paypalBox->SetActive(isCashMode);
    deviceStore->SetActive(isCashMode);
}

Routine UIManager::Co_CheckStatus() {
    for (;;) {
        // Checks before the first wait, so the buttons are right from the start and not a second
        // later.
        CheckStatus();
        co_await Seconds{kStatusInterval};
    }
}

void UIManager::CheckStatus() {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    videoBonusText->text = AbbrevationUtility::AbbreviateNumber(data.cashReward.Get());
    videoBonusBtn->SetInteractable(AdsFront::IsRewardedVideoAvailable());
    videoBonusPaypalBtn->SetInteractable(AdsFront::IsAnyAdReady());
    // Having exactly the price is enough: 100 coins at a cost of 100 show the badge.
    spinBadge->SetActive(data.coins.Get() >= data.spinCost.Get());
    deviceStoreBadge->SetActive(DeviceStoreScreen->HasSpinsLeft());
}

bool UIManager::CanOpenScreen() {
    // Answers before the match and tutorial managers are asked for, as they matter only in a
    // stage.
    if (!IsInStage()) return true;
    return MatchManager::Instance().IsWaitingForMove() && !TutorialManager::Instance().isTutorial;
}

void UIManager::showStore() {
    Show(StoreScreen->Object());
}

void UIManager::hideStore() {
    Hide(StoreScreen->Object(), StoreScreen->IsUnlocking());
}

void UIManager::showDeviceStore() {
    Show(DeviceStoreScreen->Object());
}

void UIManager::hideDeviceStore() {
    Hide(DeviceStoreScreen->Object(), DeviceStoreScreen->isSpinActive);
}

void UIManager::showSpin() {
    Show(SpinScreen->Object());
}

void UIManager::hideSpin() {
    Hide(SpinScreen->Object(), SpinScreen->IsSpinning());
}

void UIManager::Show(GameObject& screen) {
    if (!CanOpenScreen()) return;
    if (IsInStage()) {
        MatchManager::Instance().m_MatchState = MatchState::Pausing;
        m_HasPausedStage = true;
    }
    SoundManager::Instance().PlayEffect("reward_open");
    m_Transition = StartRoutine(Co_Transition(&screen, true));
}

void UIManager::Hide(GameObject& screen, bool isBusy) {
    // Ignores a press on a screen that is already hidden, that its caller reports as busy, or
    // while an ad is being watched.
    if (!screen.IsActive() || isBusy || ADController::Instance().IsWatching()) return;
    ResumeStage();
    SoundManager::Instance().PlayEffect("button_click");
    m_Transition = StartRoutine(Co_Transition(&screen, false));
}

// Only the pause that was made here is lifted, so a stage that has ended meanwhile stays ended.
void UIManager::ResumeStage() {
    MatchState& state = MatchManager::Instance().m_MatchState;
    // The flag is cleared whatever the state is, so a second call changes nothing.
    if (std::exchange(m_HasPausedStage, false) && state == MatchState::Pausing) state = MatchState::Playing;
}

// The curtain starts at once, the screen switches after 0.25 seconds, and the curtain goes after
// 0.5.
Routine UIManager::Co_Transition(GameObject* screen, bool shown) {
    Restart(*Transition);
    co_await Seconds{kHalfTransition};
    screen->SetActive(shown);
    // The screen has just taken the back key, which the curtain keeps until it has gone.
    Restart(Transition->Child(0));
    co_await Seconds{kHalfTransition};
    Transition->SetActive(false);
}

void UIManager::videoBonus() {
    ADController::Instance().WatchRewardedVideo(*this, [this] {
        Restart(*coinSpawnner);
        PayReward(Currency::Coins);
        // Shows the new amount now, without waiting up to a second for CheckStatus.
        videoBonusText->text =
            AbbrevationUtility::AbbreviateNumber(GlobalDataHandler::Instance().cashReward.Get());
    });
}

void UIManager::closeMessage() {
    message->Close();
}

bool UIManager::IsAnyScreenOpen() const {
    // The transition counts too, because a screen being opened isn't active during its first half.
    return Transition->IsActive() || !RewardWindow::Shown().empty();
}

void UIManager::CloseAll() {
    // Stopped first, or a transition still in its first half would show its screen after
    // everything was closed.
    m_Transition.Stop();
    Transition->SetActive(false);
    // Ends only because a window leaves Shown when its object is deactivated; that has to stay so.
    // Unlike Hide, this doesn't ask whether a screen is busy.
    while (!RewardWindow::Shown().empty())
        RewardWindow::Shown().back()->Object().SetActive(false);
    ResumeStage();
}

}  // namespace snackvolt
