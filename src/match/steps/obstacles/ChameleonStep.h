#pragma once

#include "match/steps/obstacles/ObstacleStep.h"

namespace snackvolt {

/// Every chameleon takes another colour.
class ChameleonStep final : public ObstacleStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
