#pragma once

#include "services/Settings.h"
#include "services/local/AdPresenter.h"
#include "services/local/StandIn.h"
#include "services/outside/AdsService.h"

namespace snackvolt {

/// Stands in for the ads service with a placeholder card. Without an AdPresenter the card runs unseen.
class LocalAds final : public StandIn, public AdsService {
public:
    void Initialize(const std::string&) override { Record("initialize"); }
    void SetApplicationPaused(bool paused) override { Record(paused ? "pause" : "resume"); }
    void ValidateIntegration() override;
    bool IsInternetReachable() const override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_HasInterstitial && !m_Showing.IsRunning(); }
    void ShowInterstitial() override;

    void LoadBanner(BannerPosition position) override;
    void HideBanner() override;

private:
    void FinishLoadingInterstitial();
    Routine Co_RewardedVideo();
    Routine Co_Interstitial();
    Routine Co_RunCard(AdKind kind, AdBehaviour behaviour);

    RoutineId m_Showing;
    bool m_HasInterstitial = false;
    bool m_ClosedEarly = false;
    bool m_WantsBanner = false;  ///< Asked for since the last HideBanner.
};

}  // namespace snackvolt
