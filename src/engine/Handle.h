#pragma once

#include <cstdint>
#include <utility>

namespace snackvolt {

/// A shared flag that says whether something is still alive. It outlives what it speaks for.
class LifeFlag {
public:
    LifeFlag() = default;
    LifeFlag(const LifeFlag& other) : m_State(other.m_State) {
        if (m_State != nullptr) ++m_State->holders;
    }
    LifeFlag(LifeFlag&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
    LifeFlag& operator=(LifeFlag other) noexcept {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~LifeFlag() {
        if (m_State != nullptr && --m_State->holders == 0) Free();
    }

    bool IsAlive() const { return m_State != nullptr && m_State->alive; }

private:
    friend class Tracked;
    struct State {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void Free();

    State* m_State = nullptr;
};

/// Base of everything that a Handle can point to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const LifeFlag& Life() const { return m_Life; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { m_Life.m_State->alive = false; }

private:
    LifeFlag m_Life;
};

/// A pointer that turns null when its object is destroyed. A deactivated or pooled object is still alive.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : m_Target(&target), m_Life(target.Life()) {}
    Handle(T* target) : m_Target(target), m_Life(target != nullptr ? target->Life() : LifeFlag{}) {}

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return m_Life.IsAlive(); }

private:
    T* m_Target = nullptr;
    LifeFlag m_Life;
};

}  // namespace snackvolt
