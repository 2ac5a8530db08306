#pragma once

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

/// Flips its object over about the upright axis, one way in one cycle and back in the next.
class Reverse final : public CycleAnimation {
public:
    float DelayTime = 1;
    float RepeatTime = 0.1f;

    /// Degrees about the upright axis. The flat scene shows the turn as a change of width.
    float AngleY() const { return m_AngleY; }
    void SetAngleY(float degrees);

private:
    Routine Co_Cycle() override;
    float LoopPause() const override { return DelayTime; }
    void Rest() override { SetAngleY(0); }

    float m_AngleY = 0;
};

}  // namespace snackvolt
