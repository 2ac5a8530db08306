#pragma once

#include "engine/SceneStatic.h"
#include "services/outside/AdsService.h"

namespace snackvolt {

/// How the reward layer asks for ads. While the remote ads switch is off, every ad reports ready and none is
/// shown, and a rewarded video is granted all the same.
class AdsFront {
public:
    /// The switch. It is on until the first fetch of the remote configuration.
    static inline GameStatic<bool> adActive{true};

    static bool IsRewardedVideoAvailable();
    /// Screens use ADController::WatchRewardedVideo, which also waits for the outcome.
    static void ShowRewardedVideo();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static void LoadBanner(BannerPosition position);

    static bool IsAnyAdReady() { return IsRewardedVideoAvailable() || IsInterstitialReady(); }
};

}  // namespace snackvolt
