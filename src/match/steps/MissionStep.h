#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// Ends a turn: decides between another cascade, a clear, a fail and the next move.
class MissionStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
