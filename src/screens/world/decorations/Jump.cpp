/*
 * Times a Spring's squashes against two vertical moves in a single routine.
 */
#include "screens/world/decorations/Jump.h"

#include <utility>

#include "engine/GameObject.h"
#include "screens/world/decorations/Spring.h"

namespace snackvolt {

void Jump::Awake() {
    m_StartPos = Object().localPosition;
    m_Spring = Object().Find<Spring>();
}

void Jump::Actor() {
    // Without a Spring nothing starts, so the cycle can use m_Spring unchecked.
    if (m_Spring != nullptr) CycleAnimation::Actor();
}

Routine Jump::Co_Cycle() {
    co_await Seconds{DelayTime};
    co_await Co_Squash();
    MoveUp(UpMove, RepeatTime, Snapping);
    co_await Seconds{RepeatTime};
    MoveUp(-DownMove, RepeatTime, Snapping);
    // With 0.6 and a spring of 0.2, the squash starts 0.2 seconds into the fall and is deepest on
    // landing.
    co_await Seconds{RepeatTime - 2 * m_Spring->RepeatTime};
    co_await Co_Squash();
}

Routine Jump::Co_Squash() {
    const bool springLoops = std::exchange(m_Spring->IsLoop, false);
    m_Spring->Actor();
    m_Spring->IsLoop = springLoops;
    co_await Seconds{2 * m_Spring->RepeatTime};
}

void Jump::Rest() {
    Object().localPosition = m_StartPos;
}

}  // namespace snackvolt
