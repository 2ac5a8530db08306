/*
 * Keeps each routine in a slot of `m_Tasks` and its pending wait in one of four queues. An
 * awaitable files a wait for the routine in `m_Running`; BeginFrame gathers the due ones into
 * `m_Due`, RunDue resumes them, and RunEndOfFrame does the same for its own list. The three share
 * `m_Due`, so they must run in that order. Stopping a routine leaves its wait queued: the serial
 * in the wait no longer matches the slot, so RunAll passes over it.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace snackvolt {
namespace {

/// Counts on from game to game, so that an id kept from an earlier one names nothing.
std::uint64_t g_LastSerial = 0;

}  // namespace

Scheduler& Scheduler::Current() {
    return *Engine::Current().m_Scheduler;
}

// Runs the routine at once up to its first wait, so it may have ended already when the id is
// returned. An inactive owner starts nothing.
RoutineId Scheduler::Start(Component& owner, Routine routine, Kind kind) {
    if (!owner.Object().IsActive()) return {};
    if (m_FreeSlots.empty()) {
        m_FreeSlots.push_back(static_cast<std::uint32_t>(m_Tasks.size()));
        m_Tasks.emplace_back();
    }
    const RoutineId id{m_FreeSlots.back(), ++g_LastSerial};
    m_FreeSlots.pop_back();

    const Routine::Coroutine coroutine = routine.m_Coroutine;
    m_Tasks[id.m_Slot] = {std::move(routine), &owner, id.m_Serial, kind};
    owner.m_TaskSlots.push_back(id.m_Slot);
    Resume(id, coroutine);
    return id;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return id.m_Serial != 0 && id.m_Slot < m_Tasks.size() && m_Tasks[id.m_Slot].serial == id.m_Serial;
}

void Scheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Task& task = m_Tasks[id.m_Slot];
    task.serial = 0;
    std::erase(task.owner->m_TaskSlots, id.m_Slot);
    // A coroutine can't be destroyed while it is executing; Resume frees it when it next waits.
    if (!task.onStack) Free(id.m_Slot);
}

void Scheduler::StopAll(Component& owner, std::optional<Kind> kind) {
    // Backwards, because Stop erases the entry just visited from this list.
    for (std::size_t index = owner.m_TaskSlots.size(); index-- > 0;) {
        const std::uint32_t slot = owner.m_TaskSlots[index];
        if (!kind || m_Tasks[slot].kind == *kind) Stop({slot, m_Tasks[slot].serial});
    }
}

void Scheduler::BeginFrame() {
    // RunAll left `m_Due` empty, so the swap also empties `m_NextFrame` for waits begun during
    // this frame.
    m_Due.swap(m_NextFrame);
    const std::size_t untimed = m_Due.size();
    TakeDue(m_GameTime, Time::Now());
    TakeDue(m_RealTime, Time::RealNow());
    // Only the timed waits can break the order: they leave their queues by time, not by when they
    // began.
    if (m_Due.size() > untimed) std::ranges::sort(m_Due, {}, &Wait::order);
}

void Scheduler::RunDue() {
    RunAll(m_Due);
}

void Scheduler::RunEndOfFrame() {
    m_Due.swap(m_EndOfFrame);
    RunAll(m_Due);
}

Scheduler::Wait Scheduler::MakeWait(std::coroutine_handle<> innermost, double until) {
    return {m_Running, innermost, ++m_Waits, until};
}

void Scheduler::TakeDue(TimedWaits& waits, double now) {
    for (; !waits.empty() && waits.top().until <= now + Time::kTolerance; waits.pop())
        m_Due.push_back(waits.top());
}

void Scheduler::RunAll(std::vector<Wait>& waits) {
    for (const Wait& wait : waits) {
        if (IsRunning(wait.task)) Resume(wait.task, wait.innermost);
    }
    waits.clear();
}

void Scheduler::Resume(RoutineId id, std::coroutine_handle<> innermost) {
    const RoutineId interrupted = std::exchange(m_Running, id);
    m_Tasks[id.m_Slot].onStack = true;
    innermost.resume();
    m_Running = interrupted;

    // Looked up only now, as a routine that starts others can make `m_Tasks` grow and move.
    Task& task = m_Tasks[id.m_Slot];
    const Routine::Coroutine outermost = task.routine.m_Coroutine;
    const std::exception_ptr failure = outermost.promise().failure;
    // `onStack` is still set here, so Stop leaves the freeing to the line below, and it happens
    // once.
    if (outermost.done()) Stop(id);
    task.onStack = false;
    if (task.serial == 0) Free(id.m_Slot);
    if (failure) std::rethrow_exception(failure);
}

void Scheduler::Free(std::uint32_t slot) {
    // Moved out first, since destroying the coroutine on return can run destructors that use the
    // scheduler.
    const Routine ended = std::move(m_Tasks[slot].routine);
    m_FreeSlots.push_back(slot);
}

bool RoutineId::IsRunning() const {
    return Scheduler::Current().IsRunning(*this);
}

void RoutineId::Stop() const {
    Scheduler::Current().Stop(*this);
}

void NextFrame::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler& scheduler = Scheduler::Current();
    scheduler.m_NextFrame.push_back(scheduler.MakeWait(routine));
}

void EndOfFrame::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler& scheduler = Scheduler::Current();
    scheduler.m_EndOfFrame.push_back(scheduler.MakeWait(routine));
}

void Seconds::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler& scheduler = Scheduler::Current();
    scheduler.m_GameTime.push(scheduler.MakeWait(routine, Time::Now() + duration));
}

void RealSeconds::await_suspend(std::coroutine_handle<> routine) const {
    Scheduler& scheduler = Scheduler::Current();
    scheduler.m_RealTime.push(scheduler.MakeWait(routine, Time::RealNow() + duration));
}

}  // namespace snackvolt
