#pragma once

#include <utility>

namespace snackvolt {

/// When a Resettable goes back to its first value.
enum class ResetOn { SceneEnd, GameEnd };

/// Links every SceneStatic into one list, so that the engine can reset them all.
class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    static void ResetAll(ResetOn moment) {
        for (Resettable* value = s_First; value != nullptr; value = value->m_Next) {
            if (value->m_Moment == moment) value->Reset();
        }
    }

protected:
    explicit Resettable(ResetOn moment) : m_Moment(moment), m_Next(std::exchange(s_First, this)) {}
    ~Resettable() = default;

private:
    virtual void Reset() = 0;

    static inline Resettable* s_First = nullptr;
    ResetOn m_Moment;
    Resettable* m_Next;
};

/// A static variable that goes back to its first value when the scene is torn down, so that one process can
/// run many games: `static inline SceneStatic<int> Count;`, then `++*Count`. Only for static storage.
template <class T, ResetOn kMoment = ResetOn::SceneEnd>
class SceneStatic final : Resettable {
public:
    SceneStatic() : SceneStatic(T{}) {}
    explicit SceneStatic(T first) : Resettable(kMoment), m_First(first), m_Value(std::move(first)) {}

    SceneStatic& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void Reset() override { m_Value = m_First; }

    T m_First;
    T m_Value;
};

/// The same for a value that lasts across scenes, until the engine is destroyed.
template <class T>
using GameStatic = SceneStatic<T, ResetOn::GameEnd>;

}  // namespace snackvolt
