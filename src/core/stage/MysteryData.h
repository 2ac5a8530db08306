#pragma once

#include <array>

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The rows of the mystery box's weight table.
enum class MysterySettingType {
    Mystery_Basic,
    Mystery_Easy,
    Mystery_Normal,
    Mystery_Hard,
    Mystery_Candy,
    Mystery_Special,
    Mystery_Icecream,
    Mystery_IceCreamCreator,
    Mystery_Bear,
    Mystery_Last_Test,
};
SNACKVOLT_ENUM_MEMBERS(MysterySettingType, Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard,
                       Mystery_Candy, Mystery_Special, Mystery_Icecream, Mystery_IceCreamCreator,
                       Mystery_Bear, Mystery_Last_Test)

/// What a mystery box can turn into: the columns of its weight table.
enum class MysteryItemType {
    Normal,
    Line,
    Bomb,
    XLine,
    Rainbow,
    Normal_Ice,
    Line_Ice,
    Bomb_Ice,
    XLine_Ice,
    Rainbow_Ice,
    Bread1,
    Bread2,
    Bread3,
    Bread4,
    Bread5,
    IceCream,
    JellyBear,
    Spiral,
    TimeBomb,
    Normal_Lolly,
    Chameleon,
    Last,  ///< The number of outcomes.
};
SNACKVOLT_ENUM_MEMBERS(MysteryItemType, Normal, Line, Bomb, XLine, Rainbow, Normal_Ice, Line_Ice, Bomb_Ice,
                       XLine_Ice, Rainbow_Ice, Bread1, Bread2, Bread3, Bread4, Bread5, IceCream, JellyBear,
                       Spiral, TimeBomb, Normal_Lolly, Chameleon, Last)

/// True for the outcomes that leave a piece and no panel.
constexpr bool IsPieceOutcome(MysteryItemType outcome) {
    using enum MysteryItemType;
    return outcome <= Rainbow || outcome == JellyBear || outcome == Spiral || outcome == TimeBomb ||
           outcome == Chameleon;
}

/// The weights of what a burst mystery box turns into.
struct MysteryData {
    static constexpr int kRows = static_cast<int>(MysterySettingType::Mystery_Last_Test) + 1;
    static constexpr int kColumns = static_cast<int>(MysteryItemType::Last);

    std::array<std::array<int, kColumns>, kRows> List_Prob{};
    std::array<int, kRows> total{};          ///< The sum of each row, after InitTotal.
    std::array<int, kRows> totalonlyItem{};  ///< The sum of each row's piece outcomes, after InitTotal.

    void InitTotal();
};

}  // namespace snackvolt
