#pragma once

#include "engine/animation/Tween.h"
#include "screens/world/decorations/WorldObjectAnimation.h"

namespace snackvolt {

/// A decoration whose motion is one routine, run once or, when it loops, over and over.
class CycleAnimation : public WorldObjectAnimation {
public:
    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    virtual Routine Co_Cycle() = 0;
    /// The pause between two cycles of a loop.
    virtual float LoopPause() const { return 0; }
    /// Undoes a cycle that was cut short.
    virtual void Rest() {}

    void OnDisable() override;
    /// Moves the object up by `distance`, in whole units with `snapping`.
    void MoveUp(float distance, float seconds, bool snapping);

    /// The cycle's latest tween, which must not outlive the decoration's time on screen.
    Tween m_Motion;

private:
    Routine Co_Play();
};

}  // namespace snackvolt
