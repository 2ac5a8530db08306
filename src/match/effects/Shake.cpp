/*
 * Jitters an object around the place it had in Awake, and puts it back there after 1.2 seconds.
 */
#include "match/effects/Shake.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace snackvolt {
namespace {

constexpr float kPower = 2;
constexpr float kSeconds = 1.2f;

float Jolt(float power) {
    // A power of 2 gives 1 to 2 units either way, so no jolt is too small to see.
    const float distance = Random::Looks().Range(power / 2, power);
    return distance * Random::Looks().Sign();
}

}  // namespace

void Shake::Awake() {
    obj_pos = Object().localPosition;
}

void Shake::OnEnable() {
    // Two running shakes would both write the position.
    StopAllRoutines();
    StartRoutine(Co_Shake(kPower));
}

Routine Shake::Co_Shake(float power) {
    for (float elapsed = 0; elapsed <= kSeconds; elapsed += Time::Delta()) {
        Object().localPosition = obj_pos + Vec3{Jolt(power), Jolt(power), 0};
        co_await NextFrame{};
    }
    Object().localPosition = obj_pos;
}

}  // namespace snackvolt
