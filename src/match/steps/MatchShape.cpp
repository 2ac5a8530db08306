/*
 * Classifies a match by the cells that agree with one centre cell, and names the special piece and
 * sound for each shape. Several tests overlap, so the order of the table decides: the first shape
 * that fits should be taken.
 */
#include "match/steps/MatchShape.h"

#include "match/board/Board.h"

namespace snackvolt {
namespace {

bool IsFiveInLine(const CellMatches& around) {
    // The centre isn't in the lists, so four others make a line of five.
    return around.list_x.size() >= 4 || around.list_y.size() >= 4;
}

bool IsRowAndColumn(const CellMatches& around) {
    return !around.list_x.empty() && !around.list_y.empty();
}

/// An L: the row and the column both end in the cell. A list holds one side's run and then the other's.
bool IsCorner(const CellMatches& around) {
    if (!IsRowAndColumn(around)) return false;
    const Board& cell = *around.cell;
    // With the cell at X 3, a row list of 2, 1 lies on one side and can form a corner. A list of
    // 2, 4 straddles the cell, so the match falls through to IsRowAndColumn.
    return (around.list_x.front()->X < cell.X) == (around.list_x.back()->X < cell.X) &&
           (around.list_y.front()->Y < cell.Y) == (around.list_y.back()->Y < cell.Y);
}

bool IsFourInColumn(const CellMatches& around) {
    // Four in a column leave a piece that clears a row, and four in a row one that clears a
    // column.
    return around.list_y.size() >= 3;
}

bool IsFourInRow(const CellMatches& around) {
    return around.list_x.size() >= 3;
}

bool IsSquare(const CellMatches& around) {
    return !around.square.empty();
}

bool IsThreeInLine(const CellMatches& around) {
    return !around.list_x.empty() || !around.list_y.empty();
}

// clang-format off
constexpr MatchShape kShapes[] = {
    {IsFiveInLine,   ItemType::Rainbow,   "5m"},
    {IsCorner,       ItemType::Bomb,      "6m"},
    {IsRowAndColumn, ItemType::Line_C,    "6m"},
    {IsFourInColumn, ItemType::Line_X,    "4m"},
    {IsFourInRow,    ItemType::Line_Y,    "4m"},
    {IsSquare,       ItemType::Butterfly, "4m"},
    {IsThreeInLine,  ItemType::None},
};
// clang-format on

}  // namespace

void CellMatches::Find(const Board& centre) {
    // Just the address is kept, so the centre must outlive its use here.
    cell = &centre;
    centre.FindMatchesHorizontal(list_x);
    centre.FindMatchesVertical(list_y);
    centre.FindMatchesSquare(square);
}

std::span<const MatchShape> MatchShape::All() {
    return kShapes;
}

}  // namespace snackvolt
