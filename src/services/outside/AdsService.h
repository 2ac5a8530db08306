#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace snackvolt {

enum class BannerPosition { Top, Bottom };

/// The ads-mediation service. The game goes through AdsFront, which obeys the remote ads switch.
class AdsService {
public:
    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void ValidateIntegration() = 0;
    /// Whether the device seems to be online, so that an ad may yet arrive.
    virtual bool IsInternetReachable() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerPosition position) = 0;
    /// Takes the banner down, and drops one that is still loading.
    virtual void HideBanner() = 0;

    Event<> onRewardedVideoOpened;
    Event<> onRewardedVideoRewarded;  ///< Before onRewardedVideoClosed, if the video was watched to its end.
    Event<> onRewardedVideoClosed;
    Event<std::string_view> onRewardedVideoShowFailed;

    Event<> onInterstitialLoaded;
    Event<std::string_view> onInterstitialLoadFailed;
    Event<> onInterstitialShown;
    Event<> onInterstitialClosed;
    Event<std::string_view> onInterstitialShowFailed;

protected:
    ~AdsService() = default;
};

}  // namespace snackvolt
