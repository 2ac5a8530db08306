#pragma once

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

class Spring;

/// Crouches, jumps and lands. The crouching is done by a Spring on the same object.
class Jump final : public CycleAnimation {
public:
    float UpMove = 10;
    float DownMove = 10;
    float DelayTime = 0.2f;
    float RepeatTime = 0.6f;
    bool Snapping = false;

    void Actor() override;

private:
    void Awake() override;
    Routine Co_Cycle() override;
    Routine Co_Squash();
    void Rest() override;

    Spring* m_Spring = nullptr;
    Vec3 m_StartPos{};
};

}  // namespace snackvolt
