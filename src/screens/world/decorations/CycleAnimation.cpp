#include "screens/world/decorations/CycleAnimation.h"

#include "engine/GameObject.h"

namespace snackvolt {

void CycleAnimation::Actor() {
    if (m_IsPlay || !Object().IsActive()) return;
    m_IsPlay = true;
    StartRoutine(Co_Play());
}

Routine CycleAnimation::Co_Play() {
    co_await Co_Cycle();
    while (IsLoop) {
        if (LoopPause() > 0) co_await Seconds{LoopPause()};
        co_await Co_Cycle();
    }
    m_IsPlay = false;
}

void CycleAnimation::OnDisable() {
    StopAllRoutines();
    m_Motion.Kill();
    Rest();
    m_IsPlay = false;
}

void CycleAnimation::MoveUp(float distance, float seconds, bool snapping) {
    // Each move starts from where the last was meant to end, or a loop would creep away.
    m_Motion.Complete();
    GameObject& object = Object();
    const float from = object.localPosition.y;
    m_Motion = ValueTo(object, from, from + distance, seconds, [&object, snapping](float y) {
        object.localPosition.y = snapping ? std::round(y) : y;
    });
}

}  // namespace snackvolt
