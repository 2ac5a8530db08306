#pragma once

#include "engine/SceneStatic.h"
#include "services/outside/AdsService.h"

namespace snackvolt {

/// How the reward layer asks for ads. While the remote ads switch is off, every ad reports ready and none is
/// shown, and a rewarded video is granted all the same. Once the player has bought the removal of ads, no
/// banner or interstitial is shown; rewarded videos, which the player asks for, still are.
class AdsFront {
public:
    /// The switch. It is on until the first fetch of the remote configuration.
    static inline GameStatic<bool> adActive{true};
    /// Set by RemoveAds, for the rest of the game.
    static inline GameStatic<bool> adsRemoved{false};

    /// Takes the banner down at once, and keeps it and the interstitials away from now on.
    static void RemoveAds();

    static bool IsRewardedVideoAvailable();
    /// Screens use ADController::WatchRewardedVideo, which also waits for the outcome.
    static void ShowRewardedVideo();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static void LoadBanner(BannerPosition position);

    static bool IsAnyAdReady() { return IsRewardedVideoAvailable() || IsInterstitialReady(); }
};

}  // namespace snackvolt
