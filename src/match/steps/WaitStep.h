#pragma once

#include "match/steps/BaseStep.h"

namespace snackvolt {

/// The board waits for the player, and meanwhile offers hints and shows its gravity.
class WaitStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    bool focuscheck = true;     ///< The stage has not waited yet.
    float hinttime = 0;         ///< Seconds since the wait began, or since the last hint.
    float GravityShowTime = 0;  ///< The same for the gravity arrows.
};

}  // namespace snackvolt
