#pragma once

#include "engine/Action.h"
#include "services/outside/AdsService.h"

namespace snackvolt {

enum class AdKind { RewardedVideo, Interstitial };

/// The screen that shows the ads stand-in's placeholders, reached through Port<AdPresenter>.
/// Game time stands still while the card is up, so it has to animate in real time.
class AdPresenter {
public:
    /// Covers the game with a card until HideAdCard, which comes after `seconds` of real time or when the
    /// card's close button calls `closeEarly`.
    virtual void ShowAdCard(AdKind kind, float seconds, Action closeEarly) = 0;
    virtual void HideAdCard() = 0;
    /// May be called again while the banner is up.
    virtual void ShowAdBanner(BannerPosition position) = 0;
    virtual void HideAdBanner() = 0;

protected:
    ~AdPresenter() = default;
};

}  // namespace snackvolt
