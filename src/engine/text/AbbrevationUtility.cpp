#include "rewards/effects/AbbrevationUtility.h"

#include <cmath>

#include <fmt/core.h>

namespace snackvolt::AbbrevationUtility {
namespace {

struct Abbrevation {
    double threshold;
    char suffix;
};
constexpr Abbrevation abbrevations[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

}  // namespace

std::string AbbreviateNumber(float number) {
    for (const auto& [threshold, suffix] : abbrevations) {
        if (std::abs(number) < threshold) continue;
        // Halves round up, as people expect: 1225 is 1.23K.
        const double hundredths = std::round(number * 100.0 / threshold);
        return fmt::format("{:.2f}{}", hundredths / 100, suffix);
    }
    return fmt::format("{}", number);
}

}  // namespace snackvolt::AbbrevationUtility
