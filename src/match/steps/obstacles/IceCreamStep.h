#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// Ice cream that is left alone for long enough swallows one plain piece next to it.
class IceCreamStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

private:
    /// Counts the move. True when it is time to spread.
    bool IsDue();
    void Spread();

    // Moves since the last spread or hit, in which there were blocks, and in which there were sources.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

}  // namespace snackvolt
