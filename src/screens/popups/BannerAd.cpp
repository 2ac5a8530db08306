/*
 * Shows and hides the bottom banner through the ads manager, and does neither while AdsFreeChk is
 * set.
 */
#include "screens/popups/BannerAd.h"

#include "core/GameManager.h"
#include "services/ads/AdsManager.h"

namespace snackvolt::BannerAd {

void Show() {
    if (!GameManager::Instance().m_GameData.AdsFreeChk)
        Varnix::AdsManager::ShowBanner(BannerPosition::Bottom);
}

void Hide() {
    if (!GameManager::Instance().m_GameData.AdsFreeChk) Varnix::AdsManager::HideBanner();
}

}  // namespace snackvolt::BannerAd
