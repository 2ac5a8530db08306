/*
 * Drives scale and opacity from one progress value, so both reach their last pose together.
 */
#include "screens/world/decorations/EffectTweener.h"

#include "engine/GameObject.h"

namespace snackvolt {

void EffectTweener::Rewind() {
    m_Tween.Kill();
    Show(0);
    // The first pose is already set here, so a tweener that is not live rests in it without a
    // tween.
    if (!IsLive()) return;

    m_Tween = ValueTo(Object(), 0, 1, duration, [this](float progress) { Show(progress); });
    if (style != Style::Once)
        m_Tween.SetLoops(kLoopForever, style == Style::PingPong ? LoopType::Yoyo : LoopType::Restart);
}

void EffectTweener::Show(float progress) {
    Object().SetScale(Lerp(from.scale, to.scale, progress));
    Object().opacity = Lerp(from.opacity, to.opacity, progress);
}

}  // namespace snackvolt
