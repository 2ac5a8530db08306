/*
 * Collects tracks and events through calls that return the clip, so they chain. Each property
 * method wraps a setter that holds the object by reference and passes it to Drive; the Animator
 * then calls Pose and runs the events itself.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace snackvolt {

AnimationClip& AnimationClip::Looping() {
    // A clip of length 0 can't loop: taking its length off the time would leave it at its end on
    // every frame.
    m_Looping = m_Length > 0;
    return *this;
}

AnimationClip& AnimationClip::X(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.localPosition.x = value; });
}

AnimationClip& AnimationClip::Y(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.localPosition.y = value; });
}

AnimationClip& AnimationClip::Scale(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.SetScale(value); });
}

AnimationClip& AnimationClip::ScaleX(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.localScale.x = value; });
}

AnimationClip& AnimationClip::ScaleY(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.localScale.y = value; });
}

AnimationClip& AnimationClip::Rotation(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.localRotation = value; });
}

AnimationClip& AnimationClip::Opacity(GameObject& object, Curve curve) {
    return Drive(std::move(curve), [&object](float value) { object.opacity = value; });
}

AnimationClip& AnimationClip::Drive(Curve curve, std::function<void(float)> set) {
    m_Tracks.push_back({std::move(curve), std::move(set)});
    return *this;
}

AnimationClip& AnimationClip::EventAt(float time, Action action) {
    // Goes after events of equal time, so these run in the order they were added; the Animator
    // relies on the sorting.
    const auto later = std::ranges::upper_bound(m_Events, time, {}, &TimedEvent::time);
    m_Events.insert(later, {time, std::move(action)});
    return *this;
}

// Tracks are applied in order of adding, so the later of two on one value wins.
void AnimationClip::Pose(float time) const {
    for (const Track& track : m_Tracks)
        track.set(track.curve.Evaluate(time));
}

}  // namespace snackvolt
