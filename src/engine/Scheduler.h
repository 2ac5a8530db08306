#pragma once

#include <optional>
#include <queue>
#include <vector>

#include "engine/Routine.h"

namespace snackvolt {

class Component;

/// Runs the routines and timers of every component. Those due in one frame go on in the order in which they
/// began to wait. Owned by the Engine; game code reaches it through Component and the awaitables.
class Scheduler {
public:
    enum class Kind { Routine, Timer };

    static Scheduler& Current();

    RoutineId Start(Component& owner, Routine routine, Kind kind);
    bool IsRunning(RoutineId id) const;
    void Stop(RoutineId id);
    /// Without a kind, both kinds.
    void StopAll(Component& owner, std::optional<Kind> kind = {});

    /// Settles who is due in this frame, so that a wait begun from now on lasts at least until the next.
    void BeginFrame();
    void RunDue();
    void RunEndOfFrame();

private:
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct Seconds;
    friend struct RealSeconds;

    struct Task {
        Routine routine;
        Component* owner = nullptr;
        std::uint64_t serial = 0;  ///< 0 once it has been stopped.
        Kind kind = Kind::Routine;
        bool onStack = false;
    };

    struct Wait {
        RoutineId task;
        std::coroutine_handle<> innermost;
        std::uint64_t order;
        double until;

        bool operator>(const Wait& other) const { return until > other.until; }
    };
    using TimedWaits = std::priority_queue<Wait, std::vector<Wait>, std::greater<>>;

    Wait MakeWait(std::coroutine_handle<> innermost, double until = 0);
    void TakeDue(TimedWaits& waits, double now);
    void RunAll(std::vector<Wait>& waits);
    void Resume(RoutineId id, std::coroutine_handle<> innermost);
    void Free(std::uint32_t slot);

    std::vector<Task> m_Tasks;
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<Wait> m_NextFrame;
    std::vector<Wait> m_EndOfFrame;
    std::vector<Wait> m_Due;
    TimedWaits m_GameTime;
    TimedWaits m_RealTime;
    RoutineId m_Running;
    std::uint64_t m_Waits = 0;
};

}  // namespace snackvolt
