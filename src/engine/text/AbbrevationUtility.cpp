#include "engine/text/AbbrevationUtility.h"

#include <cmath>

#include <fmt/core.h>

namespace snackvolt::AbbrevationUtility {
namespace {

/// Below this a number is written whole, which still fits a counter.
constexpr double kFirstAbbreviated = 100'000;

struct Abbrevation {
    double threshold;
    char suffix;
};
constexpr Abbrevation abbrevations[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

}  // namespace

std::string AbbreviateNumber(double number) {
    if (!(std::abs(number) >= kFirstAbbreviated)) return fmt::format("{}", number);
    for (std::size_t index = 0; index < std::size(abbrevations); ++index) {
        const auto [threshold, suffix] = abbrevations[index];
        if (std::abs(number) < threshold) continue;
        // Halves round up, as people expect: 1250 is 1.3K. 999,960 is 1M, not 1000K.
        const double tenths = std::round(number * 10 / threshold);
        if (std::abs(tenths) >= 10'000 && index > 0)
            return fmt::format("{}{}", tenths / 10'000, abbrevations[index - 1].suffix);
        return fmt::format("{}{}", tenths / 10, suffix);
    }
    return fmt::format("{}", number);
}

}  // namespace snackvolt::AbbrevationUtility
