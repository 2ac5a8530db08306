/*
 * Queues each new value with its start time and writes its text only when its own swell and settle
 * are over. Pop fills the queue and starts the animation, Animate drains it, and Show empties it
 * and stops the animation.
 */
#include "screens/hud/PoppingNumber.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Label.h"

namespace snackvolt {

PoppingNumber& PoppingNumber::AddTo(Label& label, Shape shape) {
    return label.Object().Add<PoppingNumber>(label, shape);
}

void PoppingNumber::Pop(int value) {
    // A second value at the same moment replaces the first, so only the last one of a frame is
    // ever shown.
    if (!m_Changes.empty() && m_Changes.back().begun == Time::Now()) m_Changes.pop_back();
    m_Changes.push_back({Time::Now(), value});
    // The swell starts from the current scale, so a pop that interrupts another does not make the
    // number jump.
    m_StartScale = Object().localScale.x;
    SetAnimating(true);
}

void PoppingNumber::Show(int value) {
    m_Changes.clear();
    label.text = std::to_string(value);
    Object().SetScale(1);
    SetAnimating(false);
}

void PoppingNumber::Animate() {
    const auto [scale, swellSeconds, settleSeconds] = m_Shape;
    const double endedIfBegunBy = Time::Now() - (swellSeconds + settleSeconds) + Time::kTolerance;
    if (m_Changes.back().begun <= endedIfBegunBy) {
        Show(m_Changes.back().value);
        return;
    }
    // The newest change is known to be unfinished here, so this stops before the queue runs empty.
    while (m_Changes.front().begun <= endedIfBegunBy) {
        label.text = std::to_string(m_Changes.front().value);
        m_Changes.erase(m_Changes.begin());
    }

    const auto age = static_cast<float>(Time::Now() - m_Changes.back().begun);
    const float swollen = Lerp(m_StartScale, scale, Eased(Ease::OutQuad, age / swellSeconds));
    Object().SetScale(Lerp(swollen, 1.0f, Eased(Ease::OutQuad, (age - swellSeconds) / settleSeconds)));
}

}  // namespace snackvolt
