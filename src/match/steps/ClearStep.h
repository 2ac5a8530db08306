#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// The goals are met. Starts bonus time, and is current between its cascades.
class ClearStep final : public BaseStep {
public:
    void Step_Play() override;
    void Step_Process() override;
};

}  // namespace snackvolt
