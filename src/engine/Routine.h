#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace snackvolt {

/// Work that spans frames, written as a coroutine. It does nothing until it is handed to
/// Component::StartRoutine or awaited by another routine, which then waits for its end.
///
/// Write routines as member or free functions that take their arguments by value, never as capturing lambdas.
/// GCC 12 mishandles temporaries with destructors inside a co_await expression, so name those first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        m_Coroutine.promise().caller = caller;
        return m_Coroutine;
    }
    void await_resume() const {
        if (m_Coroutine.promise().failure) std::rethrow_exception(m_Coroutine.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

/// Names a started routine or timer. It stays safe to use after the end.
class RoutineId {
public:
    RoutineId() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    friend class Scheduler;
    RoutineId(std::uint32_t slot, std::uint64_t serial) : m_Slot(slot), m_Serial(serial) {}

    std::uint32_t m_Slot = 0;
    std::uint64_t m_Serial = 0;
};

/// `co_await NextFrame{}` goes on in the next frame, also while game time stands still.
struct NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const;
};

/// Goes on at the end of this frame, after the tweens; from there, at the end of the next.
struct EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const;
};

/// Goes on once that much game time has passed, and no sooner than the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double seconds) : duration(seconds) {}
    void await_suspend(std::coroutine_handle<> routine) const;

    double duration;
};

/// The same, whatever the time scale.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(double seconds) : duration(seconds) {}
    void await_suspend(std::coroutine_handle<> routine) const;

    double duration;
};

}  // namespace snackvolt
