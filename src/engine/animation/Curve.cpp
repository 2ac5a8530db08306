/*
 * Blends the keys on either side of a time by the later key's ease.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/Math.h"

namespace snackvolt {

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // The first key strictly later, so the division below never meets a span of 0.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return m_Keys.front().value;
    if (next == m_Keys.end()) return m_Keys.back().value;

    const Key& before = *(next - 1);
    const float fraction = (time - before.time) / (next->time - before.time);
    return Lerp(before.value, next->value, Eased(next->ease, fraction));
}

}  // namespace snackvolt
