#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// The first of the obstacle steps, and their gate: notes a time bomb that has run out.
class TimeBombStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
