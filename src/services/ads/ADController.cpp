/*
 * Turns the ads service's events into pauses, rewards and reloads for the game. Awake subscribes
 * before it asks for anything, and Start requests the first interstitial after two seconds. A
 * rewarded video is a routine on the viewer that polls two flags, which the event handlers or
 * testCallback set. Interstitials keep themselves supplied: closing or failing to show asks for
 * the next one, and failed loads are retried at growing intervals.
 */
#include "services/ads/ADController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/AudioOutput.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "services/GlobalDataHandler.h"
#include "services/Services.h"
#include "services/ads/AdsFront.h"
#include "services/outside/RemoteConfig.h"

namespace snackvolt {
namespace {

constexpr float kSimulatedVideoSeconds = 0.1f;
constexpr float kOutcomeDelay = 0.2f;
constexpr float kFirstInterstitialDelay = 2;
constexpr float kShortestRetryDelay = 1;
constexpr float kLongestRetryDelay = 64;

AdsService& Ads() {
    return Services::Instance().ads;
}

AudioOutput& Audio() {
    return *Engine::Current().GetDevices().audio;
}

}  // namespace

void ADController::Awake() {
    RemoteConfig& config = Services::Instance().remoteConfig;
    config.onFetchCompleted.Subscribe(*this, [this] { SetValues(); });
    config.Fetch();

    AdsService& ads = Ads();
    ads.onRewardedVideoOpened.Subscribe(*this, [this] { SuspendGame(); });
    ads.onRewardedVideoRewarded.Subscribe(*this, [this] { isRewardedGet = true; });
    ads.onRewardedVideoShowFailed.Subscribe(*this, [this](std::string_view) { isRewardedCallback = true; });
    ads.onRewardedVideoClosed.Subscribe(*this, [this] {
        ResumeGame();
        isRewardedCallback = true;
    });

    ads.onInterstitialLoaded.Subscribe(*this, [this] { m_LoadRetryDelay = 0; });
    ads.onInterstitialLoadFailed.Subscribe(
        *this, [this](std::string_view error) { OnInterstitialLoadFailed(error); });
    ads.onInterstitialShown.Subscribe(*this, [this] { SuspendGame(); });
    ads.onInterstitialShowFailed.Subscribe(*this, [](std::string_view error) {
        Log::Debug("An interstitial failed to show: {}", error);
        Ads().LoadInterstitial();
    });
    ads.onInterstitialClosed.Subscribe(*this, [this] {
        ResumeGame();
        Ads().LoadInterstitial();
    });
}

void ADController::Start() {
    After(kFirstInterstitialDelay, [this] { loadIntdelay(); });
}

// A scene that ends under an ad must not leave the next one frozen.
void ADController::OnDestroy() {
    ResumeGame();
}

void ADController::SetValues() {
    fetchedV = Services::Instance().remoteConfig.GetFloat("AdsActive");
    // The switch is set before the banner is requested, because LoadBanner drops the request while
    // it is off.
    AdsFront::adActive = *fetchedV >= GlobalDataHandler::fixedVersion;
    AdsFront::LoadBanner(BannerPosition::Bottom);
}

bool ADController::WatchRewardedVideo(Component& viewer, Action granted, Action notGranted) {
    // Two routines waiting on the same flags would both be paid for one video.
    if (IsWatching() || !AdsFront::IsRewardedVideoAvailable()) return false;
    m_IsWatching = true;
    m_Watch = viewer.StartRoutine(Co_WatchRewardedVideo(std::move(granted), std::move(notGranted)));
    // False if the routine didn't start. m_IsWatching is still set then, which is why IsWatching
    // asks the routine too.
    return IsWatching();
}

Routine ADController::Co_WatchRewardedVideo(Action granted, Action notGranted) {
    AdsFront::ShowRewardedVideo();
    // The flags are cleared after the request, so the answer has to come later than the call
    // itself; one raised inside it would be wiped and the loop would go on waiting.
    isRewardedCallback = false;
    isRewardedGet = false;
    // Frame by frame, because game time stands still under the ad.
    while (!isRewardedCallback)
        co_await NextFrame{};
    co_await Seconds{kOutcomeDelay};

    // Cleared before the outcome is called, so that an action can start the next video from
    // within.
    m_IsWatching = false;
    const Action& outcome = isRewardedGet ? granted : notGranted;
    if (outcome) outcome();
}

bool ADController::WatchVideoOrInterstitial(Component& viewer, Action granted, Action notGranted) {
    if (IsWatching()) return false;
    if (AdsFront::IsRewardedVideoAvailable())
        return WatchRewardedVideo(viewer, std::move(granted), std::move(notGranted));
    if (!AdsFront::IsInterstitialReady()) return false;
    AdsFront::ShowInterstitial();
    // Granted without waiting for the interstitial to close; notGranted plays no part on this
    // path.
    granted();
    return true;
}

void ADController::testCallback() {
    After(kSimulatedVideoSeconds, [this] { isRewardedCallback = isRewardedGet = true; });
}

void ADController::UIInterShow() {
    int& counter = *GlobalDataHandler::interShow;
    // From 0, the first call counts up to 1, and the second shows and starts again at 0. The turn
    // is used up even if no interstitial is ready.
    if (counter <= 0) {
        ++counter;
        return;
    }
    counter = 0;
    if (AdsFront::IsInterstitialReady()) AdsFront::ShowInterstitial();
}

void ADController::loadIntdelay() {
    Ads().LoadInterstitial();
}

void ADController::OnInterstitialLoadFailed(std::string_view error) {
    Log::Debug("An interstitial failed to load: {}", error);
    if (m_LoadRetry.IsRunning()) return;
    // Successive failures wait 1, 2, 4 and so on up to 64 seconds: the doubled 0 is raised to 1,
    // and 128 is cut to 64. A successful load sets the delay back to 0.
    m_LoadRetryDelay = std::clamp(2 * m_LoadRetryDelay, kShortestRetryDelay, kLongestRetryDelay);
    m_LoadRetry = After(m_LoadRetryDelay, [] { Ads().LoadInterstitial(); });
}

void ADController::validate() {
    Ads().ValidateIntegration();
}

void ADController::startInterTimer() {
    if (isInterTimer) return;
    interTimer = 0;
    isInterTimer = true;
}

void ADController::stoptInterTimer() {
    interTimer = 0;
    isInterTimer = false;
}

void ADController::SuspendGame() {
    stoptInterTimer();
    m_IsSuspended = true;
    // Read before the volume is zeroed, or the game would look muted already.
    isMute = Audio().MasterVolume() == 0;
    Audio().SetMasterVolume(0);
    Time::SetScale(0);
}

void ADController::ResumeGame() {
    // Without this guard, OnDestroy would turn a muted game's sound back on when no ad was up,
    // since isMute is filled in by SuspendGame.
    if (!std::exchange(m_IsSuspended, false)) return;
    if (!isMute) Audio().SetMasterVolume(1);
    Time::SetScale(1);
}

}  // namespace snackvolt
