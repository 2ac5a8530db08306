#pragma once

#include "engine/animation/Animator.h"

namespace snackvolt {

/// The trigger on which whatever the reward layer shows makes its exit.
inline constexpr const char* kEndTrigger = "End";

/// Gives an object an animator that plays `wayIn` whenever it is shown, and `wayOut` on kEndTrigger.
Animator& AddEndAnimator(GameObject& object, AnimationClip wayIn, AnimationClip wayOut);
/// The same for something small, which springs up from nothing and shrinks back to it.
Animator& AddEndAnimator(GameObject& object, float delay = 0);

/// Shows an object from the start of its animations, even if it is showing already.
void Restart(GameObject& object);

}  // namespace snackvolt
