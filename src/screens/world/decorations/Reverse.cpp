/*
 * Waits RepeatTime in each cycle and then starts a turn that lasts as long again.
 */
#include "screens/world/decorations/Reverse.h"

#include "engine/GameObject.h"

namespace snackvolt {
namespace {

constexpr float kFlipped = 180;

}  // namespace

void Reverse::SetAngleY(float degrees) {
    m_AngleY = degrees;
    Object().localScale.x = Direction(degrees).x;
}

Routine Reverse::Co_Cycle() {
    co_await Seconds{RepeatTime};
    // Comparing exactly works because OnComplete stores the target itself, not a value near it.
    const float target = m_AngleY == kFlipped ? 0 : kFlipped;
    m_Motion = ValueTo(Object(), m_AngleY, target, RepeatTime, [this](float degrees) {
                   SetAngleY(degrees);
               }).OnComplete([this, target] { SetAngleY(target); });
}

}  // namespace snackvolt
