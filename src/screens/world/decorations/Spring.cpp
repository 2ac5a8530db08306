/*
 * Waits, squashes and then starts the stretch: with 0.2 the squash runs from 0.2 to 0.4 seconds.
 */
#include "screens/world/decorations/Spring.h"

#include "engine/GameObject.h"

namespace snackvolt {

void Spring::Awake() {
    m_StartScale = Object().localScale;
}

Routine Spring::Co_Cycle() {
    co_await Seconds{RepeatTime};
    m_Motion = ScaleYTo(Object(), MinScale, RepeatTime);
    co_await Seconds{RepeatTime};
    m_Motion = ScaleYTo(Object(), MaxScale, RepeatTime);
}

void Spring::Rest() {
    // Zero means Awake has recorded nothing yet; restoring it would make the object vanish.
    if (m_StartScale != Vec2{}) Object().localScale = m_StartScale;
}

}  // namespace snackvolt
