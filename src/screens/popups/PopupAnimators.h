#pragma once

#include "engine/Action.h"
#include "engine/Component.h"

namespace snackvolt {

class AnimationClip;
class Animator;

/// Base of the components that play a popup in and out. The end of a way out takes the popup off the stack.
/// Only the first way out that is asked for is taken, and from then on the popup's buttons are covered.
class PopupAnimator : public Component {
public:
    Animator* ani = nullptr;

    bool IsClosing() const { return m_Closing; }

protected:
    /// Adds the body and an animator that starts by playing it in.
    GameObject& AddBody(AnimationClip (*wayIn)(GameObject&));
    /// Adds a way out, taken when `parameter` is set.
    void AddWayOut(const char* parameter, AnimationClip clip, Action ending);
    /// False when the popup is hidden or on its way out already.
    bool StartClosing(const char* parameter);
    void FinishClosing(const char* parameter);

private:
    void OnDisable() override;

    GameObject* m_Cover = nullptr;
    bool m_Closing = false;
};

/// What becomes of the stage when a popup over it has closed towards the world map.
enum class StageExit {
    Stay,      ///< Nothing: the popup just closes.
    WorldMap,  ///< The stage ends and the map is shown.
    NextStage  ///< The route moves on, and its next stage starts at once.
};

/// Animates a full popup, whose closing can leave or restart the stage.
class Parent_Pop final : public PopupAnimator {
public:
    /// Returns the popup's body, under which its layout goes.
    static GameObject& AddTo(GameObject& popup);

    /// Closes towards the world map. `exit` only counts on the stage screen.
    void MoveToBottom(StageExit exit = StageExit::Stay);
    /// Closes towards the stage, and then starts one if a restart, a replay or a mission was chosen.
    void ComeBackGame();
    void Vib_Start();
    void Vib_End();

    void Popup_pop_WorldMap();
    void Popup_pop_Game();

private:
    StageExit m_Exit = StageExit::Stay;
};

/// Animates a popup that lies over a screen or another popup.
class Child_Pop final : public PopupAnimator {
public:
    /// Returns the popup's body, under which its layout goes.
    static GameObject& AddTo(GameObject& popup);

    void MoveToTop();
    void Popup_pop();
};

/// Animates a popup that drops in over the board and falls on past it.
class Banner_Pop final : public PopupAnimator {
public:
    /// Returns the popup's body, under which its layout goes. An `ending` takes the place of Popup_pop at the
    /// end of the fall, and calls it itself.
    static GameObject& AddTo(GameObject& popup, Action ending = {});

    void MoveToBottom();
    void Popup_pop();
};

}  // namespace snackvolt
