/*
 * Ties each cell to its eight neighbours, resets it for a stage and answers questions about lines,
 * squares and the direction of fall. All cells must exist before they are linked, and linking must
 * come before Init, which looks up the source cells. Init fills two parallel lists, directions and
 * sources, and one index selects the current entry of both for the drop queries. The last queries
 * turn this round and find the cells that take their pieces from this one.
 */
#include "match/board/Board.h"

#include <algorithm>

#include "engine/Random.h"
#include "match/MatchManager.h"

namespace snackvolt {
namespace {

/// The step to each neighbour, in the order of SQR_DIR.
constexpr Point kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

/// What a drop direction means on the grid.
struct DropGeometry {
    SQR_DIR source;
    SQR_DIR left;  ///< From the source to DropLeft.
    Vec2 towardsSource;
};

/// In the order of DROP_DIR.
constexpr DropGeometry kDropGeometry[] = {
    {SQR_DIR::TOP, SQR_DIR::LEFT, {0, 1}},     {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, {0, -1}},
    {SQR_DIR::LEFT, SQR_DIR::BOTTOM, {-1, 0}}, {SQR_DIR::RIGHT, SQR_DIR::TOP, {1, 0}},
    {SQR_DIR::NONE, SQR_DIR::NONE, {0, 1}},
};

constexpr float kWarpDepth = 0.02f;

const DropGeometry& GeometryOf(DROP_DIR dir) {
    // Init removes DROP_DIR::List from a cell's directions before any lookup, because the table
    // has no row for it.
    return kDropGeometry[static_cast<int>(dir)];
}

}  // namespace

// Cells are numbered row by row: x = 3, y = 2 gives 3 + 2 * MaxX.
Board::Board(MatchManager& match, int x, int y)
    : X(x), Y(y), Index(x + MatchDefine::MaxX * y), MatchMgr(match) {}

// The slot for SQR_DIR::NONE has no step and stays null, so a cell whose direction is
// DROP_DIR::NONE has no source.
void Board::LinkNeighbours() {
    for (std::size_t dir = 0; dir < std::size(kSteps); ++dir)
        m_Neighbours[dir] = MatchMgr.GetBoard(X + kSteps[dir].x, Y + kSteps[dir].y);
}

void Board::Init(const Stage& stage) {
    m_CSD = &stage;

    m_DropDirs = stage.DropDirs.at(Index);
    // List is a mark among the directions, not a direction, so it is taken out before the empty
    // test and the count below.
    isListDrop = std::erase(m_DropDirs, DROP_DIR::List) > 0;
    if (m_DropDirs.empty()) m_DropDirs.push_back(DROP_DIR::U);
    m_SeveralDropDirs = m_DropDirs.size() > 1;
    m_Drops.clear();
    for (const DROP_DIR dir : m_DropDirs)
        m_Drops.push_back(Neighbour(dir));
    // Needs both lists filled, so it follows the loop.
    SeleteDropIndex(0);
    Side_Dir = Random::Rules().CoinFlip() ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;

    // Rows are counted downwards while the y axis points up, hence the minus sign.
    Object().localPosition = {MatchDefine::BoardWidth * X, -MatchDefine::BoardHeight * Y, 0};
    Object().SetScale(1);

    ItemDestroy();
    PanelDestroy();
    CoveyerItem = nullptr;
    m_FoodArrive = nullptr;
    m_WarpInBoard = m_WarpOutBoard = nullptr;
    m_IsWarpInBoard = m_IsWarpOutBoard = false;
    m_IsConveyerBeltBoard = m_IsCreatorEmpty = m_IsCakeBoard = m_IsJamBoard = m_IsRingBoard = false;

    m_NextItemType = ItemType::None;
    m_isMatchBrust = m_ItemBrusting = m_PanelBrusting = m_MatchingCheck = m_SkipAnim = m_SpawnHeld = false;
    m_PanelBrusting_Ctn = 0;
    m_BrustScore = 0;
    m_ItemScoreDelay = m_PanelScoreDelay = ScoreShowing = false;
}

Board* Board::Neighbour(DROP_DIR dir) const {
    return Neighbour(GeometryOf(dir).source);
}

BoardList Board::GetBoardDir(SQR_DIR dir, int rimit) {
    BoardList cells;
    for (Board* cell = this; cell != nullptr; cell = cell->Neighbour(dir)) {
        cells.push_back(cell);
        // The size is at least 1 here, so a limit of 0 is never met and the line runs to the edge.
        // A limit of 3 gives this cell and two beyond it.
        if (std::ssize(cells) == rimit) break;
    }
    return cells;
}

BoardList Board::GetBoardAround(int range, bool onlyboundary) const {
    return CellsWithin(X - range, Y - range, 2 * range + 1, onlyboundary);
}

BoardList Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    // A range of 1 gives a side of 4, from X - 1 to X + 2: the 2 x 2 block with one cell around
    // it.
    return CellsWithin(X - range, Y - range, 2 * range + 2, onlyboundary);
}

BoardList Board::CellsWithin(int left, int top, int side, bool onlyboundary) const {
    const int right = left + side - 1;
    const int bottom = top + side - 1;
    BoardList cells;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The outline is that of the full square, even where it leaves the grid. Around a
            // corner cell, a range of 1 with onlyboundary gives three cells.
            const bool onBoundary = x == left || x == right || y == top || y == bottom;
            Board* cell = MatchMgr.GetBoard(x, y);
            if (cell != nullptr && (onBoundary || !onlyboundary)) cells.push_back(cell);
        }
    }
    return cells;
}

void Board::SeleteDropIndex(int index) {
    // The checked access throws on a bad index before m_Drop is read, so direction and source
    // change together.
    m_DropDir = m_DropDirs.at(index);
    m_Drop = m_Drops[index];
}

Board* Board::DropLeft() const {
    // With the source at the top this is the top left cell. It is null without a source or off the
    // grid.
    return m_Drop != nullptr ? m_Drop->Neighbour(GeometryOf(m_DropDir).left) : nullptr;
}

Board* Board::DropRight() const {
    return m_Drop != nullptr ? m_Drop->Neighbour(Opposite(GeometryOf(m_DropDir).left)) : nullptr;
}

Vec3 Board::GetDropVector() const {
    return {GeometryOf(m_DropDir).towardsSource, 0};
}

Vec3 Board::GetWarpDropVector() const {
    return {-GeometryOf(m_DropDir).towardsSource * MatchDefine::BoardWidth, kWarpDepth};
}

bool Board::Feeds(const Board* neighbour) const {
    if (neighbour == nullptr) return false;
    // The current source is the quick test. A neighbour with several directions is also fed by
    // sources that it hasn't selected at the moment.
    return neighbour->m_Drop == this ||
           (neighbour->m_SeveralDropDirs && std::ranges::count(neighbour->m_Drops, this) > 0);
}

BoardList Board::DropReference() const {
    BoardList cells;
    // A fixed cell lets no piece through, so it feeds nothing. GravityReference has no such test.
    if (IsPanelFixed()) return cells;
    for (Board* neighbour : GravityNeighbours()) {
        if (Feeds(neighbour) && !neighbour->IsPanelFixed()) cells.push_back(neighbour);
    }
    return cells;
}

BoardList Board::GravityReference() const {
    BoardList cells;
    for (Board* neighbour : GravityNeighbours()) {
        if (Feeds(neighbour) && !neighbour->m_IsCreatorEmpty) cells.push_back(neighbour);
    }
    return cells;
}

bool Board::FeedsOccupiedCell() const {
    return std::ranges::any_of(GravityNeighbours(), [this](const Board* neighbour) {
        return Feeds(neighbour) && neighbour->IsItemExist();
    });
}

}  // namespace snackvolt
