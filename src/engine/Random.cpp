/*
 * Holds the two global streams and derives their ranges and fractions from one 64-bit step.
 */
#include "engine/Random.h"

namespace snackvolt {
namespace {

Random g_Rules;
Random g_Looks;

}  // namespace

Random& Random::Rules() {
    return g_Rules;
}

Random& Random::Looks() {
    return g_Looks;
}

void Random::SeedStreams(std::uint64_t seed) {
    // One seed always yields the same pair of streams, as long as Rules draws first.
    Random seeds{seed};
    g_Rules = Random{seeds.Next()};
    g_Looks = Random{seeds.Next()};
}

std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the difference can overflow an int. Range(3, 7) has span 4 and gives 3
    // to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

}  // namespace snackvolt
