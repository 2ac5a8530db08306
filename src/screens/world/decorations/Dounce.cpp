/*
 * Moves a decoration down and up again, firing an effect as the upward move begins. Actor may put
 * off the start at random, and CycleAnimation then runs Co_Cycle once or in a loop.
 */
#include "screens/world/decorations/Dounce.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "screens/world/decorations/AnimationManager.h"
#include "screens/world/decorations/MyTweenerActor.h"

namespace snackvolt {

void Dounce::Awake() {
    m_StartPos = Object().localPosition;
}

void Dounce::Init() {
    if (!Effect) Effect = AnimationManager::TakeEffect(EffectName, IsLoop, Object());
}

void Dounce::Actor() {
    if (!RandomStartDelay) return CycleAnimation::Actor();
    // m_IsPlay is still false during a late start, so the timer is checked too, or a second call
    // would replace it.
    if (m_IsPlay || m_LateStart.IsRunning()) return;
    m_LateStart =
        After(Random::Looks().Range(0.0f, RepeatTime + m_DelayTime), [this] { CycleAnimation::Actor(); });
}

Routine Dounce::Co_Cycle() {
    co_await Seconds{NextDelay()};
    co_await Seconds{RepeatTime};
    MoveUp(-DownMove, RepeatTime, Snapping);
    co_await Seconds{RepeatTime};
    // DownMove and UpMove must be equal for a loop to stay in place.
    MoveUp(UpMove, RepeatTime, Snapping);
    FireEffect();
}

float Dounce::NextDelay() const {
    return RandomStartDelay ? Random::Looks().Range(0.0f, m_DelayTime) : m_DelayTime;
}

void Dounce::FireEffect() {
    if (!Effect || Effect->IsPlay()) return;
    Effect->SetDuration(NextDelay() + RepeatTime);
    Effect->Size = EffectSize;
    Effect->PlayUnder(Object());
}

void Dounce::Rest() {
    m_LateStart.Stop();
    Object().localPosition = m_StartPos;
}

}  // namespace snackvolt
