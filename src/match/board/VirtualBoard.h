#pragma once

#include <array>
#include <vector>

#include "match/MatchDefine.h"
#include "match/board/BoardList.h"
#include "match/board/SqrDir.h"

namespace snackvolt {

class Item;

/// A dry run of a fall: where the pieces would come to rest, and what would match there. No piece on the
/// board moves. It points at the board's pieces, so it is good for the frame in which it was reset.
class VirtualBoard {
public:
    /// A run of one colour.
    struct Run {
        BoardList cells;
        bool touchesJam = false;
    };

    VirtualBoard() { VirtualItemReset(); }
    ~VirtualBoard() { ReturnCreatedItems(); }
    VirtualBoard(const VirtualBoard&) = delete;
    VirtualBoard& operator=(const VirtualBoard&) = delete;

    /// What the dry run has in a cell. Set it to null to see what a burst would do.
    Item*& VirtualItem(const Board& cell);

    /// Starts again from the board as it is.
    void VirtualItemReset();
    /// Puts a piece of its own into a cell, such as the special piece that a match would leave.
    void VirtualCreateItem(Board& cell, ItemType type, ColorType color);
    /// Closes the gaps in the column that ends in `bottom`. Nothing spawns or slides in from the side.
    void VirtualMyGravityDropItemRow(Board& bottom);
    /// The run of `color` that would begin next to `from`.
    Run VirtualFindMatches_Dir_Recursive(const Board& from, ColorType color, SQR_DIR dir);

private:
    BoardList ColumnAbove(Board& bottom);
    void ReturnCreatedItems();

    std::array<Item*, MatchDefine::kCellCount> m_Items{};
    std::vector<Item*> VirtualCreateItems;
};

}  // namespace snackvolt
