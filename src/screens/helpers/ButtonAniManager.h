#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Animator;

/// Brings a menu button to life: it can spring into view, call for attention, wiggle while idle and bounce
/// when pressed.
class ButtonAniManager final : public Component {
public:
    /// Adds the component with its animator. It scales and turns `object`, so a button on that same object
    /// should have a `heldScale` of 1. Setting the animator's "IDLE_STOP" ends the idle wiggle.
    static ButtonAniManager& AddTo(GameObject& object);

    explicit ButtonAniManager(Animator& animator) : m_Animator(animator) {}

    bool default_ani = false;    ///< Wiggles while idle.
    bool button_diplay = false;  ///< Springs into view.
    bool button_pop = false;     ///< Calls for attention, until the special notice has been seen.

    Animator& GetAnimator() const { return m_Animator; }

    void Init();
    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

private:
    void OnEnable() override { Init(); }

    Animator& m_Animator;
};

}  // namespace snackvolt
