#pragma once

namespace snackvolt {

/// What GlobalDataHandler asks of the reward layer's screens, through Port<RewardScreens>.
class RewardScreens {
public:
    /// Shows or hides what belongs to cash mode.
    virtual void checkUI() = 0;

protected:
    ~RewardScreens() = default;
};

}  // namespace snackvolt
