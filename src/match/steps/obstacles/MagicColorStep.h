#pragma once

#include "match/steps/obstacles/ObstacleStep.h"

namespace snackvolt {

/// Every coloured piece on a magic colour cell spins away and comes back in another colour.
class MagicColorStep final : public ObstacleStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
