/*
 * Turns the board and the open goals into numbers, one entry for each cell, from which a single
 * move can be judged. The constructor does all the work: it marks the wanted goals, weighs each
 * cell's piece and panels, adds the ways of falling food, and lastly lets good cells lend a little
 * worth to their neighbours. That order is needed, because each pass adds to what the one before
 * it left. Afterwards the public queries only read the results, so the object describes the board
 * as it stood at construction.
 */
#include "harness/bot/CellWorths.h"

#include <algorithm>
#include <ranges>

#include "harness/StagePlayer.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

constexpr float kPlainPiece = 1;
constexpr float kPieceForScore = 2.5f;
// Also the worth of a stele cover whose stele is not yet located, and the threshold above which a
// cell lends worth to its neighbours, so a change here shifts all three.
constexpr float kWantedColor = 6;
/// One of anything else that a goal counts.
constexpr float kGoalUnit = 12;
/// One of something that there is little of.
constexpr float kRareGoalUnit = 25;
/// A layer of something that is merely in the way.
constexpr float kHindrance = 4;
/// A blocker is also worth this share of what it covers.
constexpr float kCoveredShare = 0.5f;
/// Bursts near a goal bring new pieces to it, so a cell takes this share of its best neighbour's worth.
constexpr float kNearbyShare = 0.12f;

/// A time bomb that shows 1 is worth this, and one that shows n an nth squared of it.
constexpr float kLastTick = 400;

constexpr float kFoodStep = 9;
/// Moving food sideways takes a swap of its own, which is about as hard as this many steps of falling.
constexpr int kStepsInSideMove = 10;
// Stands for "no way found", and caps the search too: a way of this length or more is never
// recorded.
constexpr int kFarFromArrival = 200;
constexpr int kStirRange = 2;
constexpr float kStirring = 3;

struct SpecialWorth {
    ItemType type;
    MissionKind goal;
    float worth;
};

// Both directions of line share one goal, so a pair goal doesn't care which way a line shoots. A
// piece with no goal of its own can't be half of a wanted pair.
constexpr SpecialWorth kSpecials[] = {
    {ItemType::Butterfly, MissionKind::None, 9}, {ItemType::Line_X, MissionKind::Line, 12},
    {ItemType::Line_Y, MissionKind::Line, 12},   {ItemType::Line_C, MissionKind::Cross, 14},
    {ItemType::Bomb, MissionKind::Bomb, 15},     {ItemType::Rainbow, MissionKind::Rainbow, 32},
    {ItemType::Ghost, MissionKind::None, 20},
};

struct PairGoal {
    MissionKind goal;
    MissionKind first;
    MissionKind second;
};

constexpr PairGoal kPairGoals[] = {
    {MissionKind::Line_Line, MissionKind::Line, MissionKind::Line},
    {MissionKind::Cross_Line, MissionKind::Cross, MissionKind::Line},
    {MissionKind::Cross_Cross, MissionKind::Cross, MissionKind::Cross},
    {MissionKind::Bomb_Line, MissionKind::Bomb, MissionKind::Line},
    {MissionKind::Bomb_Cross, MissionKind::Bomb, MissionKind::Cross},
    {MissionKind::Bomb_Bomb, MissionKind::Bomb, MissionKind::Bomb},
    {MissionKind::Rainbow_Line, MissionKind::Rainbow, MissionKind::Line},
    {MissionKind::Rainbow_Cross, MissionKind::Rainbow, MissionKind::Cross},
    {MissionKind::Rainbow_Bomb, MissionKind::Rainbow, MissionKind::Bomb},
    {MissionKind::Rainbow_Rainbow, MissionKind::Rainbow, MissionKind::Rainbow},
};
constexpr float kHalfOfWantedPair = 45;
constexpr float kWantedPair = 250;

const SpecialWorth* FindSpecial(ItemType type) {
    const auto found = std::ranges::find(kSpecials, type, &SpecialWorth::type);
    return found != std::end(kSpecials) ? found : nullptr;
}

// None covers two cases: a type that isn't in the table, and a special piece that no goal counts.
MissionKind GoalOf(ItemType type) {
    const SpecialWorth* special = FindSpecial(type);
    return special != nullptr ? special->goal : MissionKind::None;
}

/// A player knows where a stele lies only once a part of it is uncovered.
bool IsOverKnownStele(const Board& cell) {
    // Cells over the same stele share one Panel object, so comparing pointers tells whether some
    // cell has this very stele as its topmost panel.
    const Panel* stele = cell.GetPanel(PanelType::Stele);
    return stele != nullptr && std::ranges::any_of(AllCells(), [stele](const Board* part) {
               return !part->Panels().empty() && part->Panels().back() == stele;
           });
}

/// The steps from each cell to the nearest food arrival.
Stage::PerCell<int> MeasureWaysToArrival() {
    auto distances = Stage::Filled<Stage::kCellCount>(kFarFromArrival);
    BoardList open;
    // Takes a distance only if it is strictly shorter, which is what makes the search end. A cell
    // that improves is queued again, so the result holds although the queue isn't sorted and steps
    // cost 1 or 10.
    const auto reach = [&](Board* cell, int distance) {
        if (cell == nullptr || cell->IsPanelFixed() || distance >= distances[cell->Index]) return;
        distances[cell->Index] = distance;
        open.push_back(cell);
    };

    for (const Panel* arrival : *Board::m_ListFoodArvPanel)
        reach(arrival->m_Board, 0);
    // Goes by index because reach() appends to the list while it is being walked, which would
    // invalidate iterators.
    for (std::size_t next = 0; next < open.size(); ++next) {
        const Board& cell = *open[next];
        const int distance = distances[cell.Index];
        // The search runs backwards, from an arrival to the cells that feed it. Three falls above
        // an arrival gives 3; right beside one gives 10.
        reach(cell.GetDropBoard(), distance + 1);
        for (const SQR_DIR side : kSides)
            reach(cell.Neighbour(side), distance + kStepsInSideMove);
    }
    return distances;
}

}  // namespace

CellWorths::CellWorths() : m_MovesLeft(MatchManager::Instance().m_CSD.limit_Move) {
    // Must come before any weighing, since IfWanted reads these flags. None is never marked, so a
    // piece without a goal falls back to its ordinary worth.
    for (const MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
        if (goal.count > 0 && goal.kind != MissionKind::None) m_Wanted[static_cast<int>(goal.kind)] = true;
    }
    for (const Board* cell : AllCells())
        WeighCell(*cell);
    WeighFood();
    WeighSurroundings();
}

const CellWorths::Cell& CellWorths::Of(const Board& cell) const {
    return m_Cells[cell.Index];
}

float CellWorths::OfOwning(ItemType type) const {
    const SpecialWorth* special = FindSpecial(type);
    // After the last move there is no using it.
    if (special == nullptr || m_MovesLeft <= 1) return 0;
    // With goals for bombs and for a bomb with a line, a bomb comes to 15 + 25 + 45 = 85; with
    // neither it is 15.
    return special->worth + IfWanted(special->goal, kRareGoalUnit, 0) +
           (IsWantedForPair(type) ? kHalfOfWantedPair : 0);
}

float CellWorths::OfPair(ItemType first, ItemType second) const {
    // Sorting the halves on both sides makes the order of the swap irrelevant. The braces matter:
    // they make minmax return values, not references to temporaries that are already gone.
    const auto halves = std::minmax({GoalOf(first), GoalOf(second)});
    for (const PairGoal& pair : kPairGoals) {
        if (IsWanted(pair.goal) && halves == std::minmax({pair.first, pair.second})) return kWantedPair;
    }
    return 0;
}

bool CellWorths::IsWantedForPair(ItemType type) const {
    const MissionKind half = GoalOf(type);
    return std::ranges::any_of(kPairGoals, [this, half](const PairGoal& pair) {
        return IsWanted(pair.goal) && (pair.first == half || pair.second == half);
    });
}

float CellWorths::IfWanted(MissionKind kind, float wanted, float otherwise) const {
    return IsWanted(kind) ? wanted : otherwise;
}

float CellWorths::OfPiece(const Item& piece) const {
    const float plain = IfWanted(MissionKind::Score, kPieceForScore, kPlainPiece);
    switch (piece.m_ItemType) {
        // The cast works only as long as each colour has the same number as the goal that counts
        // it.
        case ItemType::Normal: return IfWanted(static_cast<MissionKind>(piece.m_Color), kWantedColor, plain);
        case ItemType::Donut: return IfWanted(MissionKind::Donut, kGoalUnit, kHindrance);
        case ItemType::Spiral: return IfWanted(MissionKind::Spiral, kGoalUnit, kHindrance);
        case ItemType::JellyBear: return IfWanted(MissionKind::Bear, kRareGoalUnit, plain);
        // A key matters only while there are bottles on the board.
        case ItemType::Key: return Board::m_ListBottlePanel->empty() ? plain : kRareGoalUnit;
        case ItemType::TimeBomb: {
            // The lower bound of 1 keeps the division below defined when the counter shows 0.
            const auto ticks = static_cast<float>(std::max(piece.m_Value, 1));
            // A bomb that shows 2 gives 4 + 400 / 4 = 104, one that shows 10 only 8. One that
            // shows more than the moves left can't run out in time and is no danger.
            const float danger = piece.m_Value <= m_MovesLeft ? kHindrance + kLastTick / (ticks * ticks) : 0;
            return danger + IfWanted(MissionKind::TimeBomb, kRareGoalUnit, plain);
        }
        default: return IfWanted(GoalOf(piece.m_ItemType), kRareGoalUnit, plain);
    }
}

float CellWorths::OfPanel(const Panel& panel, const Board& cell) const {
    // A panel that can't burst, or has no layers left, gives nothing for a hit.
    if (!panel.Has(PanelFlag::PanelBrust) || panel.Defence <= 0) return 0;
    switch (panel.m_PanelType) {
        case PanelType::Wafer_floor: return IfWanted(MissionKind::Wafer, kGoalUnit, kPlainPiece);
        case PanelType::Stele_Hide:
            return IfWanted(MissionKind::Stele, IsOverKnownStele(cell) ? kRareGoalUnit : kWantedColor, 0);
        case PanelType::Bread_Block: return IfWanted(MissionKind::Bread, kGoalUnit, kHindrance);
        case PanelType::Lolly_Cage: return IfWanted(MissionKind::LollyCage, kGoalUnit, kHindrance);
        case PanelType::Ice_Cage: return IfWanted(MissionKind::IceCage, kGoalUnit, kHindrance);
        case PanelType::Cracker: return IfWanted(MissionKind::Cracker, kGoalUnit, kHindrance);
        case PanelType::S_Tree: return IfWanted(MissionKind::S_Tree, kGoalUnit, kHindrance);
        // A hit also keeps it from spreading.
        case PanelType::IceCream_Block:
            return kHindrance + IfWanted(MissionKind::IceCream, kGoalUnit, kHindrance);
        default: return kHindrance;
    }
}

void CellWorths::WeighCell(const Board& cell) {
    Cell& worth = m_Cells[cell.Index];
    if (cell.IsItemBrust()) worth.piece = OfPiece(*cell.m_Item);
    if (IsWanted(MissionKind::Jam) && !cell.m_IsJamBoard && cell.IsJamPanelPossible()) worth.jam = kGoalUnit;

    const Panel* top = nullptr;
    for (const Panel* panel : cell.Panels()) {
        if (panel->m_PanelType == PanelType::Jam) continue;
        top = panel;
        // Goes from the lowest panel to the topmost, halving what lies beneath at each layer. A
        // wanted wafer (12) under an unwanted bread block (4) gives 4 + 0.5 * 12 = 10.
        worth.place = OfPanel(*panel, cell) + kCoveredShare * worth.place;
    }
    // A topmost panel that can't burst keeps hits from all that it covers.
    if (top != nullptr && !top->Has(PanelFlag::PanelBrust)) worth.place = 0;
    // Here the panel holds the piece back, so the piece counts as something covered.
    if (worth.place > 0 && !cell.IsPanelItemBrust())
        worth.place += kCoveredShare * (worth.piece + IfWanted(MissionKind::Jam, kGoalUnit, 0));

    if (cell.IsNowItemBrust() && cell.IsItemArountBrust()) {
        // It shields the floor, and so covers that as a blocker does.
        worth.piece += kCoveredShare * std::exchange(worth.place, 0);
        worth.beside = worth.piece;
    } else if (top != nullptr && top->Has(PanelFlag::ArountBrust)) {
        worth.beside = worth.place;
        // A cracker answers only to a burst of its own colour.
        if (top->m_PanelType == PanelType::Cracker) worth.besideColor = top->m_Color;
    }
}

// Whatever bursts on the way of a food lets it down a step.
void CellWorths::WeighFood() {
    if (Item::Count(ItemType::Misson_Food1) == 0) return;

    const Stage::PerCell<int> distances = MeasureWaysToArrival();
    Stage::PerCell<const Board*> fallsTo{};
    for (const Board* cell : AllCells()) {
        m_Cells[cell->Index].foodDistance = distances[cell->Index];
        const Board* source = cell->GetDropBoard();
        // Turns the feeding relation round, keeping only falls that lead strictly nearer to an
        // arrival. That is also why the walk below can't run in a circle.
        if (source != nullptr && distances[cell->Index] < distances[source->Index])
            fallsTo[source->Index] = cell;
    }
    for (const Board* food : AllCells()) {
        if (!food->IsItemExist() || !IsFood(food->m_Item->m_ItemType)) continue;
        std::vector<const Board*> way{food};
        while (const Board* below = fallsTo[way.back()->Index])
            way.push_back(below);

        if (distances[way.back()->Index] == 0) {
            // The food's own cell is left out: a burst must happen beneath it to let it down.
            for (const Board* cell : way | std::views::drop(1))
                Favour(*cell, kFoodStep);
        } else {
            // It has to be swapped aside, and that takes other pieces round it.
            for (const Board* cell : food->GetBoardAround(kStirRange, /*onlyboundary=*/false))
                Favour(*cell, kStirring);
        }
    }
}

void CellWorths::Favour(const Board& cell, float extra) {
    Cell& worth = m_Cells[cell.Index];
    worth.place += extra;
    // Zero means that a burst next door doesn't touch the cell, so it has to stay zero.
    if (worth.beside > 0) worth.beside += extra;
}

void CellWorths::WeighSurroundings() {
    // The hits are all taken before any bonus is added; otherwise a bonus would spread on from
    // cell to cell and depend on the order of the walk.
    Stage::PerCell<float> hits{};
    for (const Board* cell : AllCells()) {
        const Cell& worth = Of(*cell);
        hits[cell->Index] = worth.place + (cell->IsNowItemBrust() ? worth.piece : 0);
        m_BestHit = std::max(m_BestHit, hits[cell->Index]);
    }
    for (const Board* cell : AllCells()) {
        float nearby = 0;
        for (const Board* neighbour : cell->GravityNeighbours()) {
            // Only the best neighbour counts, not the sum: next to hits of 25 and 12 a cell gains
            // 0.12 * 25 = 3.
            if (neighbour != nullptr && hits[neighbour->Index] > kWantedColor)
                nearby = std::max(nearby, hits[neighbour->Index]);
        }
        if (cell->IsNowItemBrust()) m_Cells[cell->Index].place += kNearbyShare * nearby;
    }
}

}  // namespace snackvolt
