/*
 * Advances one clip a frame and switches states by conditions. Animate first takes the earliest
 * transition that is due, then moves the clip, poses it and runs the events passed. Enter is the
 * one way into a state and resets time, events and `m_Finished`. After a clip that doesn't loop
 * has ended, Animate switches itself off until SetBool or Enter turns it on again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Time.h"

namespace snackvolt {
namespace {

constexpr int kFromAnyState = -1;

}  // namespace

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    m_States.push_back({std::move(name), std::move(clip)});
    // OnEnable found nothing to enter if the animator was live before its first state was added.
    if (m_States.size() == 1 && IsLive()) Enter(0);
    return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, Condition condition) {
    m_Transitions.push_back(
        {from == kAnyState ? kFromAnyState : IndexOf(from), IndexOf(to), std::move(condition)});
    return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
    std::erase(m_SetParameters, name);
    if (value) m_SetParameters.emplace_back(name);
    // Wakes a finished animator, as the change may make a transition due.
    SetAnimating(!m_States.empty());
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::find(m_SetParameters, name) != m_SetParameters.end();
}

void Animator::Play(std::string_view state) {
    Enter(IndexOf(state));
}

void Animator::OnEnable() {
    if (!m_States.empty()) Enter(0);
}

void Animator::OnDisable() {
    m_SetParameters.clear();
}

void Animator::Animate() {
    if (const Transition* transition = DueTransition()) {
        if (transition->condition.kind == Condition::Kind::Trigger)
            ResetTrigger(transition->condition.parameter);
        Enter(transition->to);
    } else if (m_Finished && !m_States[m_State].clip.m_Looping) {
        SetAnimating(false);
        return;
    }
    AdvanceClip(speed * (ignoreTimeScale ? Time::kStep : Time::Delta()));
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(m_States, state, &State::name);
    if (found == m_States.end()) throw std::logic_error("The animator has no state " + std::string{state});
    return static_cast<int>(found - m_States.begin());
}

void Animator::Enter(int state) {
    m_State = state;
    m_Time = 0;
    m_NextEvent = 0;
    m_Finished = false;
    ++m_Plays;
    m_States[state].clip.Pose(0);
    SetAnimating(true);
}

bool Animator::IsDue(const Transition& transition) const {
    const Condition& condition = transition.condition;
    if (transition.from == kFromAnyState) {
        // Without this a bool that stays set would restart its state on every frame.
        if (transition.to == m_State && condition.kind != Condition::Kind::Trigger) return false;
    } else if (transition.from != m_State) {
        return false;
    }
    if (condition.kind == Condition::Kind::Finished) return m_Finished;
    // For False the comparison flips: an unset parameter gives false != true, which is due.
    return GetBool(condition.parameter) != (condition.kind == Condition::Kind::False);
}

const Animator::Transition* Animator::DueTransition() const {
    const auto due =
        std::ranges::find_if(m_Transitions, [this](const Transition& next) { return IsDue(next); });
    return due == m_Transitions.end() ? nullptr : &*due;
}

void Animator::AdvanceClip(float seconds) {
    const AnimationClip& clip = m_States[m_State].clip;
    m_Time += seconds;
    const bool atEnd = m_Time + Time::kTolerance >= clip.Length();
    // Ends on the exact last pose: a clip of 0.3 s at 0.29995 s is posed at 0.3.
    clip.Pose(atEnd ? clip.Length() : m_Time);

    const unsigned play = m_Plays;
    while (m_NextEvent < clip.m_Events.size() &&
           clip.m_Events[m_NextEvent].time <= m_Time + Time::kTolerance) {
        // The index moves on before the action runs, so a Play inside it can set it back to 0.
        clip.m_Events[m_NextEvent++].action();
        // An event may close the object or start another clip.
        if (!IsLive() || play != m_Plays) return;
    }
    if (!atEnd) return;

    m_Finished = true;
    if (clip.m_Looping) {
        // Keeps the overshoot: at 1.01 s a clip of 1 s goes on from 0.01 s.
        m_Time -= clip.Length();
        m_NextEvent = 0;
    }
}

}  // namespace snackvolt
