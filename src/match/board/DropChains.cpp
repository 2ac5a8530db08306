#include "match/board/DropChains.h"

#include <algorithm>
#include <optional>

#include "match/MatchDefine.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

void AddOnce(BoardList& list, Board* cell) {
    if (std::ranges::count(list, cell) == 0) list.push_back(cell);
}

bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirs, DROP_DIR dir) {
    return std::ranges::count(dirs, dir) > 0;
}

/// The column that runs through `cell` goes on into `next`, which has one direction.
bool LeadsInto(const Board& cell, const Board& next) {
    const bool sameWay = next.Drop_Dir() == cell.Drop_Dir();
    return next.Drop() == &cell && !(next.m_IsWarpOutBoard && !sameWay) && !(cell.m_IsWarpInBoard && sameWay);
}

/// Follows falling columns down to their ends. Each cell is worked out once, so a column that runs in a
/// circle ends where it meets itself.
class ChainEnds {
public:
    const BoardList& FindListDropBoards(Board& cell) {
        std::optional<BoardList>& known = m_Ends[cell.Index];
        if (!known) {
            known = BoardList{&cell};
            if (BoardList ends = Follow(cell); !ends.empty()) known = std::move(ends);
        }
        return *known;
    }

    void AddEndsOf(Board& cell, BoardList& ends) {
        for (Board* end : FindListDropBoards(cell))
            AddOnce(ends, end);
    }

private:
    BoardList Follow(Board& cell) {
        BoardList ends;
        for (Board* next : cell.GravityNeighbours()) {
            if (next == nullptr || next->IsPanelFixed()) continue;
            if (next->HasSeveralDropDirs()) {
                if (IsCheckSameDirection(next->PossibleDrop_Dirs(), cell.Drop_Dir())) AddOnce(ends, &cell);
            } else if (LeadsInto(cell, *next)) {
                // A warp exit fills from its entrance, so the fill doesn't climb from it to this cell.
                if (next->m_IsWarpOutBoard) AddOnce(ends, &cell);
                AddEndsOf(*next, ends);
            }
        }
        if (cell.m_WarpOutBoard != nullptr && !cell.m_WarpOutBoard->IsPanelFixed())
            AddEndsOf(*cell.m_WarpOutBoard, ends);
        return ends;
    }

    std::array<std::optional<BoardList>, MatchDefine::kCellCount> m_Ends;
};

BoardList GetBoardDropStartSetting(const BoardList& cells) {
    BoardList starts;
    ChainEnds chains;
    for (Board* cell : cells) {
        if (cell->IsPanelFixed()) continue;
        if (cell->HasSeveralDropDirs()) starts.push_back(cell);

        const Board* source = cell->Drop();
        if (source == nullptr || source->IsPanelFixed() || source->HasSeveralDropDirs())
            chains.AddEndsOf(*cell, starts);
    }
    return starts;
}

}  // namespace

BoardList FindDropStarts(const BoardList& cells) {
    BoardList marked;
    std::ranges::copy_if(cells, std::back_inserter(marked), &Board::isListDrop);
    return marked.empty() ? GetBoardDropStartSetting(cells) : marked;
}

BoardList FindDropHeads(const BoardList& cells) {
    const auto givesNothing = [](const Board* source) {
        return source == nullptr || source->m_IsCreatorEmpty;
    };
    BoardList heads;
    for (Board* cell : cells) {
        if (std::ranges::all_of(cell->Drops(), givesNothing)) heads.push_back(cell);
    }
    return heads;
}

}  // namespace snackvolt
