#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// Base of the steps whose obstacles take time to make their move. Each animation that such a step starts
/// holds the turn, and the next step plays once the last has ended. A cell whose piece has changed is marked
/// for matching, which sends the turn back there from the Mission step.
class ObstacleStep : public BaseStep {
public:
    void Step_Process() override;

protected:
    virtual void HandOver();
};

}  // namespace snackvolt
