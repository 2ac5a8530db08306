#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

namespace snackvolt {

/// A state machine that plays one clip at a time, steered by named bools and triggers.
///
/// Whenever it is enabled it starts again in its first state, posed at once; when it is disabled every
/// parameter is cleared. It takes at most one transition a frame, and costs nothing once its clip has ended.
class Animator final : public Component {
public:
    /// What a transition waits for.
    struct Condition {
        enum class Kind { True, False, Trigger, Finished };
        Kind kind;
        std::string parameter;
    };
    static Condition IfTrue(std::string name) { return {Condition::Kind::True, std::move(name)}; }
    static Condition IfFalse(std::string name) { return {Condition::Kind::False, std::move(name)}; }
    /// The transition uses the trigger up.
    static Condition OnTrigger(std::string name) { return {Condition::Kind::Trigger, std::move(name)}; }
    static Condition WhenFinished() { return {Condition::Kind::Finished, {}}; }

    /// As the source of a transition: every state. A bool doesn't restart the state it leads to; a trigger
    /// does.
    static constexpr std::string_view kAnyState = "*";

    bool ignoreTimeScale = false;
    float speed = 1;

    Animator& AddState(std::string name, AnimationClip clip);
    /// Both states must have been added. Of two transitions that could be taken, the earlier wins.
    Animator& AddTransition(std::string_view from, std::string_view to, Condition condition);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Starts a state from its beginning.
    void Play(std::string_view state);
    const std::string& StateName() const { return m_States.at(m_State).name; }
    float StateLength() const { return m_States.at(m_State).clip.Length(); }
    /// The clip has reached its end, or a looping one its first end.
    bool IsFinished() const { return m_Finished; }

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        int from;
        int to;
        Condition condition;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    int IndexOf(std::string_view state) const;
    void Enter(int state);
    bool IsDue(const Transition& transition) const;
    const Transition* DueTransition() const;
    void AdvanceClip(float seconds);

    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    std::vector<std::string> m_SetParameters;
    int m_State = 0;
    float m_Time = 0;
    std::size_t m_NextEvent = 0;
    unsigned m_Plays = 0;
    bool m_Finished = false;
};

}  // namespace snackvolt
