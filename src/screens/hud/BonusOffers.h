#pragma once

namespace snackvolt {

/// What the HUD asks of the reward layer, through Port<BonusOffers>. A stage can be played without it.
class BonusOffers {
public:
    /// A word banner is showing, which is a good moment to offer the dollar bonus.
    virtual void setPaypalBonus() = 0;

protected:
    ~BonusOffers() = default;
};

}  // namespace snackvolt
