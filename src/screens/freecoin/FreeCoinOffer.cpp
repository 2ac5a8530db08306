/*
 * Runs the free-coin button from the tap to the reward. RequestVideo marks the video as its own in
 * indexads, and the ad manager's event then leads to RewardedAdCompletedHandler, which shows the
 * countdown, starts the cool-down and has the derived class pay. The clock's freecoinchk tells
 * that a cool-down is running, and no video starts while it is set.
 */
#include "screens/freecoin/FreeCoinOffer.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Label.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {
namespace {

constexpr int kNoVideoText = 199;

}  // namespace

const FreeReward* CurrentFreeReward() {
    return RowAt(TableDataManager::Instance().m_FreeRewardlist,
                 GameManager::Instance().m_GameData.FreeRewardnowindex);
}

void FreeCoinOffer::ListenForVideos(Component& owner) {
    Varnix::AdsManager::OnCompleteRewardVideo.Subscribe(owner, [this] { RewardedAdCompletedHandler(); });
}

void FreeCoinOffer::StopListeningForVideos(Component& owner) {
    Varnix::AdsManager::OnCompleteRewardVideo.Unsubscribe(owner);
}

void FreeCoinOffer::FreeCoinSetting() {
    if (!Varnix::AdsManager::RewardIsReady())
        Attract(false);
    else if (TimeManager::Instance().freecoinchk)
        VideoRewardResultSetting();
    else
        ShowReady();
}

void FreeCoinOffer::Attract(bool attract) {
    // The two flags must be opposites: IDLE_ANI takes the animator from rest to the wiggle and
    // IDLE_STOP takes it back, so with both set it would keep switching.
    freecoin->GetAnimator().SetBool("IDLE_ANI", attract);
    freecoin->GetAnimator().SetBool("IDLE_STOP", !attract);
    freecoineffect->SetActive(attract);
}

void FreeCoinOffer::ShowReady() {
    Attract(true);
    freecointime->Object().SetActive(false);
}

void FreeCoinOffer::ShowTimeLeft(const std::string& time) {
    freecointime->text = time;
}

void FreeCoinOffer::RequestVideo() {
    if (!Varnix::AdsManager::RewardIsReady()) return NoticePop::Show(LocalText(kNoVideoText));
    if (TimeManager::Instance().freecoinchk) return;
    // Set before the video starts, so that its completion is recognised however soon it comes.
    indexads = 1;
    Varnix::AdsManager::ShowRewarded();
}

void FreeCoinOffer::RewardedAdCompletedHandler() {
    // Each listening button hears of a finished video, but only the one that started it goes on.
    // Clearing the mark keeps a repeated event from paying twice.
    if (indexads != 1) return;
    indexads = 0;
    VideoRewardResultSetting();
    FreeCoinRewardResult();
}

void FreeCoinOffer::VideoRewardResultSetting() {
    TimeManager::Instance().freecoinchk = true;
    Attract(false);
    freecointime->Object().SetActive(true);
}

void FreeCoinOffer::FreeCoinRewardResult() {
    GameManager::Instance().m_adsRewardchk = false;
    // The row is picked before the cool-down starts, so the choice doesn't depend on anything that
    // call changes.
    const FreeReward* reward = CurrentFreeReward();
    TimeManager::Instance().StartFreeCoinCoolDown();
    if (reward != nullptr) PayFreeReward(*reward);
}

void FreeCoinOffer::OpenRewardPopup() {
    // Raised before the popup opens, so the popup can already read it while opening.
    GameManager::Instance().m_adsRewardchk = true;
    Popup_Manager::Instance().Open(PopupType::DailyReward);
}

void FreeCoinOffer::freecoinlistclick() {
    if (GameManager::Instance().m_isTouch) Popup_Manager::Instance().Open(PopupType::FreeRewardPop);
}

}  // namespace snackvolt
