#pragma once

#include <span>
#include <string_view>

#include "core/stage/ItemType.h"
#include "match/board/BoardList.h"

namespace snackvolt {

/// The cells that match one cell, without that cell itself. A list that is too short to count is empty.
struct CellMatches {
    const Board* cell = nullptr;
    BoardList list_x;  ///< Its row.
    BoardList list_y;  ///< Its column.
    BoardList square;

    /// Looks around another cell, keeping the lists' memory.
    void Find(const Board& centre);
};

/// A shape that a match can have, and what it leaves behind.
struct MatchShape {
    bool (*fits)(const CellMatches& around);
    ItemType special;
    std::string_view sound;  ///< As the special piece forms.

    /// The most valuable first, which is the order in which they are looked for.
    static std::span<const MatchShape> All();
};

}  // namespace snackvolt
