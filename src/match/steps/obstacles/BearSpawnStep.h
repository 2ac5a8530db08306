#pragma once

#include "match/steps/obstacles/ObstacleStep.h"

namespace snackvolt {

/// While the stage has room for another jelly bear, one appears on a bear start every few moves.
class BearSpawnStep final : public ObstacleStep {
public:
    void Step_Init() override { Bear_Interval = 0; }
    void Step_Play() override;

private:
    void HandOver() override { SpecialItemStep_After(); }
    /// Counts the move. True when it is time for a bear.
    bool IsDue();

    int Bear_Interval = 0;  ///< Moves with room for a bear since the last try.
};

}  // namespace snackvolt
