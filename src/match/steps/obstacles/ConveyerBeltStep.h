#pragma once

#include "match/steps/obstacles/ObstacleStep.h"

namespace snackvolt {

/// Every belt moves its pieces on by one cell.
class ConveyerBeltStep final : public ObstacleStep {
public:
    void Step_Play() override;

private:
    void HandOver() override;
};

}  // namespace snackvolt
