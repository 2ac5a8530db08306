#pragma once

#include "engine/Action.h"
#include "engine/Event.h"
#include "services/outside/AdsService.h"

namespace snackvolt::Varnix {

/// The ads facade of the main game's screens. No ad network is behind it, so it never has an ad ready, and
/// what those screens offer for a video stays out of reach. The reward layer's ads are ADController's.
class AdsManager {
public:
    static inline Event<> OnCompleteRewardVideo;
    static inline Event<> OnCompleteInterVideo;

    static bool RewardIsReady() { return false; }
    static bool InterIsReady() { return false; }
    static void ShowRewarded() {}
    static void ShowInterstitial([[maybe_unused]] const Action& viewComplete) {}
    static void ShowBanner([[maybe_unused]] BannerPosition position) {}
    static void HideBanner() {}
    static void RemoveAds() {}
};

}  // namespace snackvolt::Varnix
