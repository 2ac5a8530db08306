/*
 * Derives the curved eases from the "in" form of their family, so a family is one function in
 * `kEaseIn`. Out mirrors it in time and value; InOut plays it at half size and then its mirror.
 */
#include "engine/animation/Ease.h"

#include "engine/Math.h"

namespace snackvolt {
namespace {

// A row of parabolas, read backwards from the landing. At t = 0.5, `back` is 0.5, which falls in
// the second hop: 0.25 - 7.5625 * 0.0455 squared = 0.234.
float InBounce(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    struct Hop {
        float end, peak, height;
    };
    constexpr Hop kHops[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}};
    const float back = 1 - t;
    for (const Hop& hop : kHops) {
        const float offset = back - hop.peak / kSpan;
        if (back <= hop.end / kSpan) return hop.height - kSteepness * offset * offset;
    }
    return 0;
}

/// The "in" form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // Returns exact ends, where InExpo would give 2^-10 at 0, and keeps Linear, which has no
    // family, out of the table.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    enum Form { In, Out, InOut, FormCount };
    // OutQuad comes to 4: 4 / 3 = 1 picks the square, and 4 % 3 = 1 picks Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = kEaseIn[index / FormCount];
    switch (index % FormCount) {
        case In: return easeIn(t);
        case Out: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace snackvolt
