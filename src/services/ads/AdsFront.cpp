/*
 * Applies the two ad flags in front of the ads service, so callers needn't test them. Readiness
 * ignores adsRemoved, so an interstitial can report ready and ShowInterstitial still show nothing.
 */
#include "services/ads/AdsFront.h"

#include "services/Services.h"
#include "services/ads/ADController.h"

namespace snackvolt {

bool AdsFront::IsRewardedVideoAvailable() {
    return !*adActive || Services::Instance().ads.IsRewardedVideoAvailable();
}

void AdsFront::ShowRewardedVideo() {
    if (*adActive)
        Services::Instance().ads.ShowRewardedVideo();
    else
        ADController::Instance().testCallback();
}

bool AdsFront::IsInterstitialReady() {
    return !*adActive || Services::Instance().ads.IsInterstitialReady();
}

void AdsFront::ShowInterstitial() {
    if (*adActive && !*adsRemoved) Services::Instance().ads.ShowInterstitial();
}

void AdsFront::LoadBanner(BannerPosition position) {
    if (*adActive && !*adsRemoved) Services::Instance().ads.LoadBanner(position);
}

void AdsFront::RemoveAds() {
    adsRemoved = true;
    // The flag is set even if no Services instance is found; there is then no banner to hide.
    if (Services* services = Services::FindInstance()) services->ads.HideBanner();
}

}  // namespace snackvolt
