#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// The goals are met. Starts bonus time, and is current between its cascades.
class ClearStep final : public BaseStep {
public:
    void Step_Init() override { m_Celebrated = false; }
    void Step_Play() override;
    void Step_Process() override;

private:
    /// Whatever sets the state back to Playing afterwards, a stage is won only once.
    bool m_Celebrated = false;
};

}  // namespace snackvolt
