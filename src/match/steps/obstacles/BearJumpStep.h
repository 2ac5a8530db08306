#pragma once

#include "match/steps/obstacles/ObstacleStep.h"

namespace snackvolt {

/// Every jelly bear changes places with the piece that would fall onto it. One with nowhere to climb gets
/// away, and leaves a plain piece.
class BearJumpStep final : public ObstacleStep {
public:
    void Step_Play() override;
};

/// The stage asks for bears, and has had enough of them.
bool IsBearGoalMet();

}  // namespace snackvolt
