/*
 * Checks a loaded or restored save for values the game never holds and names the first it meets.
 * Gold, stars, boosters and the star digits are tested by hand, the rest by walking kSavedFields
 * against kRanges. Nothing is corrected here.
 */
#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

#include "core/save/GameData.h"
#include "core/save/SavedFields.h"

namespace snackvolt {
namespace {

/// The highest day of a month, which HotTimeDay names.
constexpr int kLastDay = 31;

struct Range {
    // Must match the SavedField's name exactly, or the value falls back to the plain test for
    // negatives.
    std::string_view name;
    int lowest;
    int highest;
};

/// The plain values whose range isn't simply "none below nought".
constexpr Range kRanges[] = {
    {"CurrentPart", 0, static_cast<int>(GameData::kPartSizes.size()) - 1},
    {"RatePopupStage", -1, std::numeric_limits<int>::max()},
    {"Notification", 0, 1},
    {"HotTimeDay", 0, kLastDay},
};

// Both ends are allowed: HotTimeDay passes at 31 and fails at 32.
bool IsWithin(int value, std::string_view name) {
    const auto range = std::ranges::find(kRanges, name, &Range::name);
    if (range == std::end(kRanges)) return value >= 0;
    return value >= range->lowest && value <= range->highest;
}

}  // namespace

std::optional<std::string> GameData::OutOfRange() const {
    if (myGold < 0) return "MyGold";
    if (MyStar < 0) return "MyStar";
    if (std::ranges::any_of(MyItemCnt, [](int count) { return count < 0; })) return "MyItemCnt";
    const bool starsAreDigits = std::ranges::all_of(
        BestStartData, [](char digit) { return digit >= '0' && digit <= '0' + kMaxStars; });
    // An empty string passes, as for a player with no stages yet; 501 digits don't.
    if (!starsAreDigits || BestStartData.size() > static_cast<std::size_t>(kRouteLength))
        return "BestStartData";

    for (const SavedField& field : kSavedFields) {
        const bool inRange = std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), int GameData::*>) {
                    return IsWithin(this->*member, field.name);
                } else {
                    // A bool has no value out of range.
                    return true;
                }
            },
            field.member);
        if (!inRange) return std::string(field.name);
    }
    // Has to come after the loop, which has turned away a CurrentPart that would index past
    // kPartSizes. In part 0, stage 50 passes and 51 doesn't.
    if (CurrentStage > kPartSizes[static_cast<std::size_t>(CurrentPart)]) return "CurrentStage";
    return std::nullopt;
}

}  // namespace snackvolt
