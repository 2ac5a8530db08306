#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The kinds of piece. The abilities rely on the order of Butterfly to Rainbow.
enum class ItemType {
    None = -1,
    Normal = 0,  ///< A plain coloured piece.
    Butterfly = 1,
    Line_X = 2,  ///< Bursts its row.
    Line_Y = 3,  ///< Bursts its column.
    Line_C = 4,  ///< The cross piece.
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,  ///< No piece: marks the end of the kinds that matches make.
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    VurevAzu = 35,  ///< The eater.
    Ghost = 36,     ///< The owl.
    Key = 40,       ///< Opens bottle cages.
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2,
    Misson_Food3,
    Misson_Food4,
    Misson_Food5,
    Misson_Food6,
};
SNACKVOLT_ENUM_MEMBERS(ItemType, None, Normal, Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow,
                       CondItem_Last, Donut, Spiral, JellyBear, TimeBomb, Mystery, Chameleon, VurevAzu, Ghost,
                       Key, BonusCross, BonusBomb, Misson_Food1, Misson_Food2, Misson_Food3, Misson_Food4,
                       Misson_Food5, Misson_Food6)

constexpr bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

}  // namespace snackvolt
