/*
 * Chains pairs of opposite moves, each pair with its own random range, time and first side.
 */
#include "screens/world/decorations/csLotusAnim.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

void csLotusAnim::Awake() {
    m_StartPos = Object().localPosition;
}

void csLotusAnim::OnEnable() {
    StopAllRoutines();
    KillTweens(Object());
    Object().localPosition = m_StartPos;
    StartRoutine(Co_Drift());
}

Routine csLotusAnim::Co_Drift() {
    Random& random = Random::Looks();
    for (;;) {
        const float seconds = random.Range(minTime, maxTime);
        const float range = random.Range(minMoveRange, maxMoveRange);
        const float reach = range * random.Sign();
        // Read anew each time: from 0 with a reach of 5 it goes to 5, then to -5, where the next
        // drift begins.
        const float x = Object().localPosition.x;
        Sequence{Object()}
            .Append(LocalMoveXTo(Object(), x + reach, seconds).SetEase(Ease::InOutQuad))
            .Append(LocalMoveXTo(Object(), x - reach, seconds).SetEase(Ease::InOutQuad));
        // Outlasts both moves: 1 second each and a delay of 1 make 2.5 to 3.5 seconds.
        co_await Seconds{2 * seconds + random.Range(0.5f * delay, 1.5f * delay)};
    }
}

}  // namespace snackvolt
