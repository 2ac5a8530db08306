/*
 * Swells an object through an animator with two states and one flag. ScaleAnichk sets the flag,
 * which leads from Rest to Swell; the event at the end of Swell calls Scaleidlechk, which clears
 * it and leads back to Rest.
 */
#include "screens/helpers/ScaleAni.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace snackvolt {

namespace {
constexpr const char* kSwelling = "SCALE_CHK";
}

ScaleAni& ScaleAni::AddTo(GameObject& object, float swollenScale) {
    Animator& animator = object.Add<Animator>();
    // Comes after the animator, whose reference it keeps, and before the states, since the event
    // at the end captures this component.
    ScaleAni& scaleAni = object.Add<ScaleAni>(animator);
    animator.AddState("Rest", AnimationClip{}.Scale(object, {{0, 1}}))
        .AddState("Swell", AnimationClip{0.3f}
                               .Scale(object, {{0, 1}, {0.12f, swollenScale}, {0.3f, 1}})
                               .EventAtEnd([&scaleAni] { scaleAni.Scaleidlechk(); }))
        .AddTransition("Rest", "Swell", Animator::IfTrue(kSwelling))
        .AddTransition("Swell", "Rest", Animator::IfFalse(kSwelling));
    return scaleAni;
}

void ScaleAni::ScaleAnichk() {
    m_Animator.SetBool(kSwelling, true);
}

void ScaleAni::Scaleidlechk() {
    m_Animator.SetBool(kSwelling, false);
}

}  // namespace snackvolt
