#pragma once

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

/// Tips an object one way and then the other, like a boat at anchor.
class Rocking final : public CycleAnimation {
public:
    /// What is tipped; the decoration's own object unless it is set.
    Handle<GameObject> Terget;
    float RotateZ_Max = 10;
    float RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1;

private:
    void Awake() override;
    void Init() override;
    Routine Co_Cycle() override;
    void Rest() override;

    void TipTo(float degrees);

    Vec3 m_StartPos{};
};

}  // namespace snackvolt
