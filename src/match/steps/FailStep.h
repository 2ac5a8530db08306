#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// The stage is lost, unless the player continues.
class FailStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace snackvolt
