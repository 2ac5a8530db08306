/*
 * Starts the two tips one after the other by timed waits and leaves the second still running when
 * the cycle's routine ends.
 */
#include "screens/world/decorations/Rocking.h"

#include "engine/GameObject.h"

namespace snackvolt {

void Rocking::Awake() {
    m_StartPos = Object().localPosition;
}

void Rocking::Init() {
    if (!Terget) Terget = Object();
}

Routine Rocking::Co_Cycle() {
    co_await Seconds{DelayTime};
    // In a loop this wait leaves the previous cycle's second tip time to finish.
    co_await Seconds{RepeatTime};
    TipTo(RotateZ_Min);
    co_await Seconds{RepeatTime};
    TipTo(RotateZ_Max);
}

void Rocking::TipTo(float degrees) {
    if (Terget) m_Motion = RotateTo(*Terget, degrees, RepeatTime);
}

void Rocking::Rest() {
    Object().localPosition = m_StartPos;
}

}  // namespace snackvolt
