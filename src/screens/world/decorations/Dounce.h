#pragma once

#include <string>

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

class MyTweenerActor;

/// Sinks and bobs up again, setting off an effect as it rises.
class Dounce final : public CycleAnimation {
public:
    Handle<MyTweenerActor> Effect;
    /// Without an Effect, the one of this name among the AnimationManager's is used.
    std::string EffectName;
    float EffectSize = 1;
    float UpMove = 5;
    float DownMove = 5;
    float m_DelayTime = 0.1f;
    float RepeatTime = 1;
    bool RandomStartDelay = false;
    bool Snapping = false;

    void Actor() override;

private:
    void Awake() override;
    void Init() override;
    Routine Co_Cycle() override;
    void Rest() override;

    float NextDelay() const;
    void FireEffect();

    Vec3 m_StartPos{};
    RoutineId m_LateStart;
};

}  // namespace snackvolt
