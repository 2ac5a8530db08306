// Finding the runs and squares around a cell.

#include <algorithm>

#include "match/board/Board.h"

namespace snackvolt {
namespace {

using enum SQR_DIR;

/// With the cell itself, this many make a line.
constexpr int kFewestInLine = 2;

/// The three other cells of each square that a cell belongs to, in the order they are tried.
constexpr std::array<SQR_DIR, 3> kSquares[] = {
    {TOP, LEFT, TOPLEFT}, {TOP, RIGHT, TOPRIGHT}, {BOTTOM, LEFT, BOTTOMLEFT}, {BOTTOM, RIGHT, BOTTOMRIGHT}};

// Gives the first square in table order whose three other cells all match, or null. The cell must
// hold a piece, as its color is read unchecked.
const std::array<SQR_DIR, 3>* FindSquare(const Board& cell) {
    const auto matches = [&cell](SQR_DIR dir) { return cell.CheckColorMatch(cell.m_Item->m_Color, dir); };
    for (const auto& square : kSquares) {
        if (std::ranges::all_of(square, matches)) return &square;
    }
    return nullptr;
}

}  // namespace

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    const Board* neighbour = Neighbour(dir);
    return neighbour != nullptr && neighbour->IsMatchOf(color);
}

// Counts matching neighbours in one direction without the cell itself. The step to the next cell
// is safe because CheckColorMatch has just ruled out a null neighbour.
int Board::RunLength(ColorType color, SQR_DIR dir) const {
    int length = 0;
    for (const Board* cell = this; cell->CheckColorMatch(color, dir); cell = cell->Neighbour(dir))
        ++length;
    return length;
}

// Walks like RunLength but appends the cells, leaving what the list already holds.
void Board::FindMatches_Dir_Recursive(ColorType color, BoardList& countedItem, SQR_DIR dir) const {
    for (const Board* cell = this; cell->CheckColorMatch(color, dir); cell = cell->Neighbour(dir))
        countedItem.push_back(cell->Neighbour(dir));
}

// Appends the runs on both sides, if together they have at least `fewest` cells.
void Board::FindMatchesInLine(BoardList& list, SQR_DIR first, int fewest) const {
    const auto before = std::ssize(list);
    FindMatches_Dir_Recursive(m_Item->m_Color, list, first);
    FindMatches_Dir_Recursive(m_Item->m_Color, list, Opposite(first));
    // Cuts back only what this call added. With fewest at 2, one match to the left and none to the
    // right is dropped, while one on each side stays.
    if (std::ssize(list) - before < fewest) list.resize(before);
}

void Board::FindMatchesHorizontal(BoardList& listx) const {
    listx.clear();
    FindMatchesInLine(listx, LEFT, kFewestInLine);
}

void Board::FindMatchesVertical(BoardList& listy) const {
    listy.clear();
    FindMatchesInLine(listy, TOP, kFewestInLine);
}

// The list stays empty without a square, and the cell itself is never in it.
void Board::FindMatchesSquare(BoardList& listsquare) const {
    listsquare.clear();
    if (const auto* square = FindSquare(*this)) {
        for (const SQR_DIR dir : *square)
            listsquare.push_back(Neighbour(dir));
    }
}

// The result refers to MatchItemList, which the next call on this cell overwrites.
const BoardList& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (!IsItemMatch()) return MatchItemList;

    FindMatchesInLine(MatchItemList, LEFT, matches);
    FindMatchesInLine(MatchItemList, TOP, matches);
    if (const auto* square = FindSquare(*this)) {
        for (const SQR_DIR dir : *square) {
            // A square shares its side cells with the runs. If the row already gave LEFT, only the
            // other two are added.
            if (std::ranges::count(MatchItemList, Neighbour(dir)) == 0)
                MatchItemList.push_back(Neighbour(dir));
        }
    }
    return MatchItemList;
}

// Answers from counts alone, without filling a list.
bool Board::FormsMatch() const {
    if (!IsItemMatch()) return false;
    const ColorType color = m_Item->m_Color;
    // One match on each side gives 2, which with this cell makes a line of three.
    const int inRow = RunLength(color, LEFT) + RunLength(color, RIGHT);
    const int inColumn = RunLength(color, TOP) + RunLength(color, BOTTOM);
    if (inRow >= kFewestInLine || inColumn >= kFewestInLine) return true;
    // Every square needs a neighbour in the row and one in the column, so the search is skipped
    // when either is lacking.
    return inRow > 0 && inColumn > 0 && FindSquare(*this) != nullptr;
}

}  // namespace snackvolt
