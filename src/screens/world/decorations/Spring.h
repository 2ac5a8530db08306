#pragma once

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

/// Squashes its object and lets it stretch again.
class Spring final : public CycleAnimation {
public:
    float MaxScale = 1;
    float MinScale = 0.9f;
    float DelayTime = 0;
    float RepeatTime = 0.2f;

private:
    void Awake() override;
    Routine Co_Cycle() override;
    float LoopPause() const override { return DelayTime; }
    void Rest() override;

    Vec2 m_StartScale{};
};

}  // namespace snackvolt
