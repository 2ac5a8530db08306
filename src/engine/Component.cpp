/*
 * Takes a component through its life and keeps the engine's lists in step with it.
 * FollowActivation notices when enabled and active together change, and queues a component that
 * hasn't started; RunStart later starts it once. Routines and timers both run in the Scheduler,
 * under separate kinds, so stopping one leaves the other.
 */
#include "engine/Component.h"

#include "engine/ComponentList.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace snackvolt {
namespace {

Routine Co_Timer(double seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Before Awake only the flag changes, so OnEnable can't come ahead of Awake.
    if (m_Awake) FollowActivation();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Current().Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
    Scheduler::Current().StopAll(*this, Scheduler::Kind::Routine);
}

RoutineId Component::After(double seconds, Action action) {
    return Scheduler::Current().Start(*this, Co_Timer(seconds, std::move(action)), Scheduler::Kind::Timer);
}

void Component::CancelTimers() {
    Scheduler::Current().StopAll(*this, Scheduler::Kind::Timer);
}

void Component::SetUpdating(bool updating) {
    m_Updating = updating;
    UpdateListings();
}

void Component::SetAnimating(bool animating) {
    m_Animating = animating;
    UpdateListings();
}

void Component::WakeIfActive() {
    // The flag is set before Awake runs, so a nested call can't wake it twice.
    if (m_Object->IsActive() && !std::exchange(m_Awake, true)) Awake();
}

void Component::FollowActivation() {
    const bool live = m_Enabled && m_Object->IsActive();
    if (live == m_Live) return;
    m_Live = live;
    UpdateListings();
    if (!live) return OnDisable();
    if (!m_Started) Engine::Current().m_Starting.emplace_back(*this);
    OnEnable();
}

void Component::RunStart() {
    // A component switched off and on before its start is queued twice; the second entry ends
    // here.
    if (!m_Live || std::exchange(m_Started, true)) return;
    UpdateListings();
    Start();
}

void Component::UpdateListings() {
    const Engine& engine = Engine::Current();
    // Update waits for Start, but Animate doesn't.
    engine.m_Updating->SetMember(*this, m_Live && m_Started && m_Updating);
    engine.m_Animating->SetMember(*this, m_Live && m_Animating);
}

}  // namespace snackvolt
