/*
 * Sets up an animator with five states and steers it through bools. Press, Display and Pop start
 * from the calm states Rest and Idle and go back to Rest when finished. An event at the end of
 * each clears the bool that started it, or it would start over from Rest. Init turns the public
 * flags into those bools each time the button is enabled.
 */
#include "screens/helpers/ButtonAniManager.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace snackvolt {

namespace {

constexpr const char* kPress = "BUTTON_PRESS";
constexpr const char* kDisplay = "BUTTON_DISPLAY";
constexpr const char* kPop = "BUTTON_POP";
constexpr const char* kIdle = "IDLE_ANI";
constexpr const char* kIdleStop = "IDLE_STOP";

/// A clip that scales the object and keeps it upright.
AnimationClip Scaling(GameObject& object, float seconds, Curve scale) {
    // The single key holds the angle at 0, so a clip that cuts into the wiggle doesn't leave the
    // button tilted.
    return AnimationClip{seconds}.Scale(object, std::move(scale)).Rotation(object, {{0, 0}});
}

}  // namespace

ButtonAniManager& ButtonAniManager::AddTo(GameObject& object) {
    Animator& animator = object.Add<Animator>();
    ButtonAniManager& manager = object.Add<ButtonAniManager>(animator);
    // Rest has no length and just sets the scale to 1 and the angle to 0. Idle keeps still for 2.3
    // of its 3 seconds, then swings to 7, -7, 4 and -2 degrees and back to 0 before it loops.
    animator.AddState("Rest", Scaling(object, 0, {{0, 1}}))
        .AddState("Idle", AnimationClip{3}.Looping().Rotation(
                              object, {{2.3f, 0}, {2.42f, 7}, {2.58f, -7}, {2.72f, 4}, {2.86f, -2}, {3, 0}}))
        .AddState("Press", Scaling(object, 0.25f, {{0, 1}, {0.08f, 0.88f}, {0.25f, 1, Ease::OutBack}})
                               .EventAtEnd([&manager] { manager.SetPressAniEnd(); }))
        .AddState("Display",
                  Scaling(object, 0.35f, {{0, 0}, {0.35f, 1, Ease::OutBack}}).EventAtEnd([&manager] {
                      manager.ButtonDisplayEnd();
                  }))
        .AddState("Pop", Scaling(object, 1, {{0, 1}, {0.25f, 1.3f}, {0.5f, 1}, {0.75f, 1.3f}, {1, 1}})
                             .EventAtEnd([&manager] { manager.EndButtonPop(); }));
    for (const char* calm : {"Rest", "Idle"}) {
        animator.AddTransition(calm, "Display", Animator::IfTrue(kDisplay))
            .AddTransition(calm, "Press", Animator::IfTrue(kPress))
            .AddTransition(calm, "Pop", Animator::IfTrue(kPop));
    }
    for (const char* passing : {"Press", "Display", "Pop"})
        animator.AddTransition(passing, "Rest", Animator::WhenFinished());
    animator.AddTransition("Rest", "Idle", Animator::IfTrue(kIdle))
        .AddTransition("Idle", "Rest", Animator::IfTrue(kIdleStop));
    return manager;
}

void ButtonAniManager::Init() {
    // If the button was hidden during a press, the clip's end event may not have come, so the bool
    // is cleared here.
    SetPressAniEnd();
    if (default_ani) m_Animator.SetBool(kIdle, true);
    if (button_diplay) m_Animator.SetBool(kDisplay, true);
    const GameManager* game = GameManager::FindInstance();
    // Once m_specialPopchk is set, the button wiggles instead of calling for attention. Without a
    // game manager it does neither on this account.
    if (game != nullptr && button_pop) m_Animator.SetBool(game->m_specialPopchk ? kIdle : kPop, true);
}

void ButtonAniManager::SetPressAni() {
    m_Animator.SetBool(kPress, true);
}

void ButtonAniManager::SetPressAniEnd() {
    m_Animator.SetBool(kPress, false);
}

void ButtonAniManager::ButtonDisplayEnd() {
    m_Animator.SetBool(kDisplay, false);
}

void ButtonAniManager::EndButtonPop() {
    m_Animator.SetBool(kPop, false);
    // With the flags changed over, Init starts the wiggle rather than another pop, now and on
    // later showings.
    default_ani = true;
    button_pop = false;
    Init();
}

}  // namespace snackvolt
