#pragma once

#include "platform/Geometry.h"
#include "screens/freecoin/FreeCoinOffer.h"

namespace snackvolt {

/// The free-coin button for the stage screen. While it shows, it has the clock's free-coin hooks.
class FreeCoinMovie final : public Component, public FreeCoinOffer {
public:
    static FreeCoinMovie& AddTo(GameObject& parent, Vec2 position);

    void freecoindisplay() { ShowReady(); }
    void freecointimedisplay(const std::string& time) { ShowTimeLeft(time); }
    /// Ignored while the board is busy.
    void freecoinclick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void PayFreeReward(const FreeReward& reward) override;
};

}  // namespace snackvolt
