/*
 * Holds one piece pointer per cell and plays gravity on those pointers alone. VirtualItemReset
 * fills them from the board; after that the caller changes slots, closes up columns and asks for
 * runs of a colour. Only the pieces made by VirtualCreateItem belong to the dry run, and they are
 * destroyed at the next reset or with the object.
 */
#include "match/board/VirtualBoard.h"

#include <algorithm>

#include "match/MatchManager.h"
#include "match/board/Board.h"

namespace snackvolt {

Item*& VirtualBoard::VirtualItem(const Board& cell) {
    return m_Items[cell.Index];
}

void VirtualBoard::VirtualItemReset() {
    ReturnCreatedItems();
    for (const Board* cell : MatchManager::Instance().m_ListBoard)
        VirtualItem(*cell) = cell->m_Item;
}

void VirtualBoard::VirtualCreateItem(Board& cell, ItemType type, ColorType color) {
    VirtualItem(cell) = VirtualCreateItems.emplace_back(cell.CreateItem(type, color));
}

void VirtualBoard::ReturnCreatedItems() {
    for (Item* piece : std::exchange(VirtualCreateItems, {}))
        piece->Destroy();
}

// Bottom first, through warps, up to the first cell that nothing could fall out of.
BoardList VirtualBoard::ColumnAbove(Board& bottom) {
    BoardList column;
    for (Board* cell = &bottom; cell != nullptr; cell = cell->RealDrop()) {
        if (cell->m_DefaultPanel == nullptr || !cell->IsPanelItemDrop() ||
            std::ranges::count(column, cell) > 0)
            break;
        column.push_back(cell);
        // A piece in a cell with several directions ends the column, but its cell still belongs to
        // it.
        if (cell->HasSeveralDropDirs() && VirtualItem(*cell) != nullptr) break;
    }
    return column;
}

void VirtualBoard::VirtualMyGravityDropItemRow(Board& bottom) {
    const BoardList column = ColumnAbove(bottom);
    // Bottom first, a column of A, gap, B becomes A, B, gap. lowestFree moves up only when a piece
    // settles, so it never overtakes `cell`.
    auto lowestFree = column.begin();
    for (auto cell = column.begin(); cell != column.end(); ++cell) {
        Item* piece = std::exchange(VirtualItem(**cell), nullptr);
        if (piece == nullptr) continue;
        const bool passesArrival =
            std::any_of(lowestFree, cell + 1, [](Board* on) { return on->m_FoodArrive != nullptr; });
        // Food that meets an arrival cell on its way leaves the dry run, and its place stays free
        // for the next piece.
        if (!IsFood(piece->m_ItemType) || !passesArrival) VirtualItem(**lowestFree++) = piece;
    }
}

VirtualBoard::Run VirtualBoard::VirtualFindMatches_Dir_Recursive(const Board& from, ColorType color,
                                                                 SQR_DIR dir) {
    Run run;
    for (Board* cell = from.Neighbour(dir); cell != nullptr; cell = cell->Neighbour(dir)) {
        const Item* piece = VirtualItem(*cell);
        if (piece == nullptr || !piece->Match || piece->m_Color != color || !cell->IsPanelItemMatch()) break;
        run.cells.push_back(cell);
        run.touchesJam |= cell->m_IsJamBoard;
    }
    return run;
}

}  // namespace snackvolt
