/*
 * Builds two-state animators that play a way in and wait in it until the end trigger starts the
 * way out.
 */
#include "rewards/common/EndAnimator.h"

#include "engine/GameObject.h"

namespace snackvolt {
namespace {

constexpr float kSpringSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

Animator& AddEndAnimator(GameObject& object, AnimationClip wayIn, AnimationClip wayOut) {
    return object.Add<Animator>()
        .AddState("Shown", std::move(wayIn))
        .AddState("Gone", std::move(wayOut))
        .AddTransition("Shown", "Gone", Animator::OnTrigger(kEndTrigger));
}

// Until the delay is over the scale is held at 0: a delay of 0.1 keeps the object invisible until
// 0.1 s and has it full size at 0.45 s.
Animator& AddEndAnimator(GameObject& object, float delay) {
    const float risen = delay + kSpringSeconds;
    return AddEndAnimator(
        object, AnimationClip{risen}.Scale(object, {{delay, 0}, {risen, 1, Ease::OutBack}}),
        AnimationClip{kShrinkSeconds}.Scale(object, {{0, 1}, {kShrinkSeconds, 0, Ease::InBack}}));
}

void Restart(GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace snackvolt
