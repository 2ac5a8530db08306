/*
 * Runs the level-end offer from opening to closing. OnEnable shows the coin offer or, in cash
 * mode, pays the coins and goes on to the dollar offer. A button then passes through TakeAnswer
 * into Co_EndAction, which pays if that is due and leads to Co_Close. The active cover is the
 * record that an answer was given, and ShowButtons lowers it for each new offer. Coins redeemed by
 * a button are paid after their notes have flown, so m_OwesCoins carries the debt until then.
 */
#include "rewards/levelend/EndController.h"

#include <utility>

#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/AbbrevationUtility.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/RewardTexts.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/result/GameResultPop.h"
#include "services/GlobalDataHandler.h"
#include "services/Services.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {
namespace {

/// The dollar rewards that a new player gets without a video.
constexpr int kFreeDollarRewards = 3;

constexpr float kProgressPerLevel = 0.125f;
constexpr float kProgressComplete = 0.9999f;
constexpr float kProgressAfterLap = 0.0659f;
constexpr float kRewardFillStep = 0.2f;

constexpr float kNoteFlightSeconds = 1;
constexpr float kOfferChangeSeconds = 0.3f;
constexpr float kCoinAfterglowSeconds = 0.2f;
constexpr float kCloseDelay = 0.5f;
constexpr float kLeaveSeconds = 0.33f;

GlobalDataHandler& Data() {
    return GlobalDataHandler::Instance();
}

bool MayGetAnAd() {
    return AdsFront::IsAnyAdReady() || Services::Instance().ads.IsInternetReachable();
}

bool PlainButtonPays() {
    // OfferDollars raises startNoVid before this is read, hence the inclusive test: counting from
    // 0, the first three offers see 1, 2 and 3 and pay, while a later offer without an ad sees 4
    // or more and doesn't.
    return !GlobalDataHandler::isPayPalActive() || Data().startNoVid.Get() <= kFreeDollarRewards;
}

}  // namespace

void EndController::OnEnable() {
    isCoin = true;
    m_IsLeaving = false;
    costBox.coins.amount->text = "+ " + AbbrevationUtility::AbbreviateNumber(Data().cashReward.Get());
    costBox.dollars.amount->text = "+ " + DollarRewardText() + " USD";

    const bool isCashMode = GlobalDataHandler::isPayPalActive();
    bars->SetActive(isCashMode);
    if (isCashMode) {
        AdvanceDollarTrack();
        PayReward(Currency::Coins);
        OfferDollars();
    } else {
        OfferCoins();
    }
    Vibrate(Haptic::Success);
}

void EndController::Update() {
    if (!GlobalDataHandler::isPayPalActive()) return;
    progressBar->fillAmount = Lerp(progressBar->fillAmount, Data().paypalProgress.Get(), Time::Delta());
}

void EndController::AdvanceDollarTrack() {
    GlobalDataHandler& data = Data();
    // The bar starts from the old value, so that Update can ease it to the new one.
    progressBar->fillAmount = data.paypalProgress.Get();
    data.paypalProgress.Set(data.paypalProgress.Get() + kProgressPerLevel);
    data.rewardCount.Set(data.rewardCount.Get() + 1);
    if (data.rewardCount.Get() % 2 == 0) {
        data.rewardFill.Set(data.rewardFill.Get() + kRewardFillStep);
        if (rewardScreen != nullptr) rewardScreen->SetActive(true);
    }
    // From 0, eight steps of 0.125 reach 1. A lap then restarts at 0.0659, where seven steps give
    // 0.9409 and the eighth 1.0659, so later laps take eight levels too.
    if (data.paypalProgress.Get() >= kProgressComplete) {
        progressBar->fillAmount = 0;
        // This replaces any step just added above, so a new lap begins with exactly one step
        // filled.
        data.rewardFill.Set(kRewardFillStep);
        data.paypalProgress.Set(kProgressAfterLap);
    }
    rewardBar->fillAmount = data.rewardFill.Get();
}

void EndController::OfferCoins() {
    costBox.coins.animator->Object().SetActive(true);
    costBox.dollars.animator->Object().SetActive(false);
    ShowButtons(MayGetAnAd());
}

void EndController::OfferDollars() {
    isCoin = false;
    costBox.coins.animator->Object().SetActive(false);
    costBox.dollars.animator->Object().SetActive(true);
    Vibrate(Haptic::Success);
    auto& startNoVid = Data().startNoVid;
    const bool withVideo = MayGetAnAd() && startNoVid.Get() >= kFreeDollarRewards;
    if (!withVideo) startNoVid.Set(startNoVid.Get() + 1);
    ShowButtons(withVideo);
}

void EndController::ShowButtons(bool withVideo) {
    for (Animator* button : {btns.video, btns.plain, btns.decline}) {
        button->Object().SetActive(false);
        // With a video, the video and decline buttons show; without one, only the plain button
        // does. Switching each holder off first makes one that is already showing start anew.
        button->Object().SetActive(withVideo != (button == btns.plain));
    }
    plainCaption->text = LocalText(PlainButtonPays() ? RewardText::kCollect : PopupText::kNext);
    cover->SetActive(false);
}

bool EndController::TakeAnswer() {
    if (!IsLive() || cover->IsActiveSelf()) return false;
    cover->SetActive(true);
    return true;
}

void EndController::cont() {
    if (TakeAnswer()) StartRoutine(Co_EndAction(PlainButtonPays()));
}

void EndController::contVid() {
    ADController& ads = ADController::Instance();
    // The check for a running ad has to come first, because TakeAnswer raises the cover as a side
    // effect.
    if (ads.IsWatching() || !TakeAnswer()) return;
    const Action redeem = [this] { StartRoutine(Co_EndAction(true)); };
    const Action refuse = [this] { StartRoutine(Co_EndAction(false)); };
    // It isn't the player's fault when there is no ad to watch.
    if (!ads.WatchVideoOrInterstitial(*this, redeem, refuse)) redeem();
}

void EndController::loose() {
    if (!TakeAnswer()) return;
    StartRoutine(Co_EndAction(false));
    ADController::Instance().UIInterShow();
}

Routine EndController::coinDelay() {
    co_await Seconds{kNoteFlightSeconds};
    // This goes through TakeAnswer like a tap, so it does nothing if the player has answered
    // during the wait.
    cont();
}

Routine EndController::Co_EndAction(bool isRedeem) {
    for (Animator* button : {btns.video, btns.plain, btns.decline}) {
        if (button->IsLive()) button->SetTrigger(kEndTrigger);
    }
    if (isRedeem && isCoin) {
        Restart(*noteSpawnner.coins);
        // Set before the wait, so that a Dismiss during the flight still pays.
        m_OwesCoins = true;
        co_await Seconds{kNoteFlightSeconds};
        PayOwedCoins();
        // Cash mode has come on since the screen opened.
        if (GlobalDataHandler::isPayPalActive()) {
            costBox.coins.animator->SetTrigger(kEndTrigger);
            co_await Seconds{kOfferChangeSeconds};
            // The screen stays open: the dollar offer lowers the cover again and takes an answer
            // of its own.
            OfferDollars();
            co_return;
        }
        co_await Seconds{kCoinAfterglowSeconds};
    } else if (isRedeem) {
        Restart(*noteSpawnner.dollars);
        PayReward(Currency::Dollars);
        co_await Seconds{kNoteFlightSeconds};
    }
    endScreenTerminate();
}

void EndController::PayOwedCoins() {
    // The flag is cleared before paying, so whichever of Co_EndAction and Dismiss comes second
    // pays nothing.
    if (std::exchange(m_OwesCoins, false)) PayReward(Currency::Coins);
}

void EndController::endScreenTerminate() {
    if (!m_Closing.IsRunning()) m_Closing = StartRoutine(Co_Close());
}

Routine EndController::Co_Close() {
    co_await Seconds{kCloseDelay};
    // From here on Dismiss leaves the object active, so that the sheet can finish its exit.
    m_IsLeaving = true;
    sheet->SetTrigger(kEndTrigger);
    Popup_Manager::Instance().Get<GameResultPop>(PopupType::GameResult).nextlevelclick();
    co_await Seconds{kLeaveSeconds};
    Object().SetActive(false);
}

void EndController::Dismiss() {
    PayOwedCoins();
    if (!m_IsLeaving) Object().SetActive(false);
}

}  // namespace snackvolt
