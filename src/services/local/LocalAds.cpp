/*
 * Plays out each ad as a routine, with the outcome chosen by the settings. m_Showing allows one ad
 * at a time, and a request that can't be served is answered by a failure event. A routine raises
 * the opening event, lets Co_RunCard time the card, and then reports the end, with the reward
 * first if it was earned. An interstitial must be loaded before each showing; a rewarded video
 * needn't be.
 */
#include "services/local/LocalAds.h"

#include "engine/Port.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr std::string_view kNoFill = "no advertisement is available";
constexpr std::string_view kCannotShow = "the advertisement can't be shown";

const Settings::Ads& AdSettings() {
    return Settings::Current().ads;
}

}  // namespace

void LocalAds::ValidateIntegration() {
    Log::Debug("Ads come from the local stand-in, which needs no set-up.");
}

bool LocalAds::IsInternetReachable() const {
    return AdSettings().online;
}

bool LocalAds::IsRewardedVideoAvailable() const {
    return AdSettings().rewarded != AdBehaviour::Unavailable && !m_Showing.IsRunning();
}

void LocalAds::ShowRewardedVideo() {
    Record("show rewarded video");
    // Fail differs from Unavailable in that the video is offered first and then fails here.
    if (IsRewardedVideoAvailable() && AdSettings().rewarded != AdBehaviour::Fail)
        m_Showing = StartRoutine(Co_RewardedVideo());
    else
        AnswerLater([this] { onRewardedVideoShowFailed.Raise(kCannotShow); });
}

void LocalAds::LoadInterstitial() {
    Record("load interstitial");
    AnswerLater([this] { FinishLoadingInterstitial(); });
}

void LocalAds::FinishLoadingInterstitial() {
    m_HasInterstitial = AdSettings().interstitial != AdBehaviour::Unavailable;
    if (m_HasInterstitial)
        onInterstitialLoaded.Raise();
    else
        onInterstitialLoadFailed.Raise(kNoFill);
}

void LocalAds::ShowInterstitial() {
    Record("show interstitial");
    if (IsInterstitialReady() && AdSettings().interstitial != AdBehaviour::Fail)
        m_Showing = StartRoutine(Co_Interstitial());
    else
        AnswerLater([this] { onInterstitialShowFailed.Raise(kCannotShow); });
    // Spent even when the show fails, and cleared last because the readiness test above reads it.
    // Another one needs LoadInterstitial.
    m_HasInterstitial = false;
}

void LocalAds::LoadBanner(BannerPosition position) {
    Record(position == BannerPosition::Bottom ? "load bottom banner" : "load top banner");
    m_WantsBanner = true;
    AnswerLater([this, position] {
        // HideBanner may have been called between the request and this answer.
        if (!m_WantsBanner) return;
        if (AdPresenter* presenter = Port<AdPresenter>::Find()) presenter->ShowAdBanner(position);
    });
}

void LocalAds::HideBanner() {
    Record("hide banner");
    m_WantsBanner = false;
    if (AdPresenter* presenter = Port<AdPresenter>::Find()) presenter->HideAdBanner();
}

Routine LocalAds::Co_RewardedVideo() {
    // Waiting a frame lets ShowRewardedVideo return before the opened event stops the game.
    co_await NextFrame{};
    onRewardedVideoOpened.Raise();
    Routine card = Co_RunCard(AdKind::RewardedVideo, AdSettings().rewarded);
    co_await card;
    if (!m_ClosedEarly) onRewardedVideoRewarded.Raise();
    onRewardedVideoClosed.Raise();
}

Routine LocalAds::Co_Interstitial() {
    co_await NextFrame{};
    onInterstitialShown.Raise();
    Routine card = Co_RunCard(AdKind::Interstitial, AdSettings().interstitial);
    co_await card;
    onInterstitialClosed.Raise();
}

// The stand-in keeps the time itself, so an ad ends whatever becomes of the card.
Routine LocalAds::Co_RunCard(AdKind kind, AdBehaviour behaviour) {
    const float seconds = AdSettings().seconds;
    const bool leavesHalfway = behaviour == AdBehaviour::CloseEarly;
    // Measured in real time, since ADController sets the time scale to 0 on the opening event.
    // With seconds at 10, CloseEarly ends the card after about 5.
    const double end = Time::RealNow() + (leavesHalfway ? seconds / 2 : seconds) - Time::kTolerance;

    m_ClosedEarly = false;
    if (AdPresenter* presenter = Port<AdPresenter>::Find())
        presenter->ShowAdCard(kind, seconds, [this] { m_ClosedEarly = true; });
    // The test comes after the wait, so a card stays for at least a frame even with seconds at 0.
    do {
        co_await NextFrame{};
    } while (!m_ClosedEarly && Time::RealNow() < end);

    // Set after the loop, which it would otherwise cut short; Co_RewardedVideo reads it to
    // withhold the reward.
    if (leavesHalfway) m_ClosedEarly = true;
    if (AdPresenter* presenter = Port<AdPresenter>::Find()) presenter->HideAdCard();
}

}  // namespace snackvolt
