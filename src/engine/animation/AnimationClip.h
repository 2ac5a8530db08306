#pragma once

#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/animation/Curve.h"

namespace snackvolt {

class GameObject;

/// A key-framed animation with events, played by an Animator:
///
///     AnimationClip{0.3f}.Scale(frame, {{0, 1}, {0.3f, 0, Ease::InBack}}).EventAtEnd([&pop] { pop.Close();
///     })
///
/// What it moves must live as long as the animator, which holds for the animator's own object and its
/// children.
class AnimationClip {
public:
    explicit AnimationClip(float seconds = 0) : m_Length(seconds) {}

    AnimationClip& Looping();

    // These set local values.
    AnimationClip& X(GameObject& object, Curve curve);
    AnimationClip& Y(GameObject& object, Curve curve);
    AnimationClip& Scale(GameObject& object, Curve curve);
    AnimationClip& ScaleX(GameObject& object, Curve curve);
    AnimationClip& ScaleY(GameObject& object, Curve curve);
    AnimationClip& Rotation(GameObject& object, Curve curve);
    AnimationClip& Opacity(GameObject& object, Curve curve);
    /// Any other value.
    AnimationClip& Drive(Curve curve, std::function<void(float)> set);

    AnimationClip& EventAt(float time, Action action);
    AnimationClip& EventAtEnd(Action action) { return EventAt(m_Length, std::move(action)); }

    float Length() const { return m_Length; }

private:
    friend class Animator;
    struct Track {
        Curve curve;
        std::function<void(float)> set;
    };
    struct TimedEvent {
        float time;
        Action action;
    };

    void Pose(float time) const;

    float m_Length;
    bool m_Looping = false;
    std::vector<Track> m_Tracks;
    std::vector<TimedEvent> m_Events;  ///< In order of time.
};

}  // namespace snackvolt
