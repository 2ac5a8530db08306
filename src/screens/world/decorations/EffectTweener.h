#pragma once

#include "engine/Component.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

/// Grows and fades its object for as long as it is enabled. A MyTweenerActor is made of these.
class EffectTweener final : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    struct Pose {
        float scale = 1;
        float opacity = 1;
    };

    EffectTweener(Pose first, Pose last, float seconds, Style playStyle = Style::Once)
        : from(first), to(last), duration(seconds), style(playStyle) {}

    Pose from;
    Pose to;
    float duration;
    Style style;

    /// Goes back to the first pose and, if the tweener is live, plays from there.
    void Rewind();

private:
    void OnEnable() override { Rewind(); }
    void OnDisable() override { m_Tween.Kill(); }
    void Show(float progress);

    Tween m_Tween;
};

}  // namespace snackvolt
