#pragma once

#include <array>

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The rows of the item tree's weight table.
enum class S_TreeSettingType {
    Basic,
    Easy,
    Normal,
    Hard,
    Last_Test,
};
SNACKVOLT_ENUM_MEMBERS(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test)

/// What an item tree can leave: the columns of its weight table.
enum class S_TreeItemType {
    Normal,
    Line_X,
    Line_Y,
    Line_C,
    Bomb,
    Rainbow,
    Donut,
    Spiral,
    JellyBear,
    TimeBomb,
    Mystery,
    Chameleon,
    VurevAzu,
    Ghost,
    Key,
    Last,  ///< The number of outcomes.
};
SNACKVOLT_ENUM_MEMBERS(S_TreeItemType, Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow, Donut, Spiral,
                       JellyBear, TimeBomb, Mystery, Chameleon, VurevAzu, Ghost, Key, Last)

/// The weights of the piece that a cleared item tree leaves.
struct S_TreeData {
    static constexpr int kRows = static_cast<int>(S_TreeSettingType::Last_Test) + 1;
    static constexpr int kColumns = static_cast<int>(S_TreeItemType::Last);

    std::array<std::array<int, kColumns>, kRows> List_Prob{};
    std::array<int, kRows> total{};  ///< The sum of each row, after InitTotal.

    void InitTotal();
};

}  // namespace snackvolt
