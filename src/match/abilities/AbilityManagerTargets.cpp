// Where a butterfly flies.

#include <algorithm>

#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

/// The goals that are served by bursting a piece.
constexpr std::pair<MissionKind, ItemType> kPieceGoals[] = {
    {MissionKind::Donut, ItemType::Donut},    {MissionKind::Spiral, ItemType::Spiral},
    {MissionKind::Bottle, ItemType::Key},     {MissionKind::TimeBomb, ItemType::TimeBomb},
    {MissionKind::Bear, ItemType::JellyBear},
};

/// The goals that are served by hitting a blocker.
constexpr std::pair<MissionKind, PanelType> kBlockerGoals[] = {
    {MissionKind::Bread, PanelType::Bread_Block},       {MissionKind::IceCage, PanelType::Ice_Cage},
    {MissionKind::Cracker, PanelType::Cracker},         {MissionKind::S_Tree, PanelType::S_Tree},
    {MissionKind::IceCream, PanelType::IceCream_Block},
};

/// The parts of a cake, and the way to each from the top left one.
constexpr std::pair<PanelType, SQR_DIR> kCakeParts[] = {
    {PanelType::Cake_A, SQR_DIR::NONE},
    {PanelType::Cake_B, SQR_DIR::RIGHT},
    {PanelType::Cake_C, SQR_DIR::BOTTOM},
    {PanelType::Cake_D, SQR_DIR::BOTTOMRIGHT},
};
// The Defence of a part that has no more to give, though its panel may still be on the stack.
constexpr int kSpentCakePart = -1;

const BoardList& Cells() {
    return MatchManager::Instance().m_ListBoard;
}

// Null when the step leaves the grid.
Board* Step(Board& from, SQR_DIR dir) {
    return dir == SQR_DIR::NONE ? &from : from.Neighbour(dir);
}

bool Has(const Board& cell, PanelType type) {
    return cell.GetPanel(type) != nullptr;
}

// ---- The cells of one goal ----

bool IsColorGoal(MissionKind kind) {
    // Relies on the order of MissionKind: the colours must form one unbroken run, with the same
    // values as in ColorType, because HasGoalPiece casts one to the other.
    return kind >= MissionKind::Red && kind <= MissionKind::Orange;
}

bool IsFoodGoal(MissionKind kind) {
    // Also a range test, so a kind placed between these two in the enum would count as food.
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

bool HasGoalPiece(const Board& cell, MissionKind kind) {
    // IsNowItemBrust implies that there is a piece, which the lines below dereference without
    // asking again.
    if (!cell.IsNowItemBrust() || Has(cell, PanelType::Bottle_Cage)) return false;
    // A colour goal accepts ordinary pieces alone, so a red bomb is no target for a red goal.
    if (IsColorGoal(kind))
        return cell.Holds(ItemType::Normal) && cell.m_Item->m_Color == static_cast<ColorType>(kind);
    return std::ranges::count(kPieceGoals, std::pair{kind, cell.m_Item->m_ItemType}) > 0;
}

/// Jam would spread to the cell, or a hit would bring that nearer.
bool WantsJam(const Board& cell) {
    if (cell.IsPanelNeverMission() || Has(cell, PanelType::Jam)) return false;
    if (cell.Panels().empty()) return true;
    // The stack is listed bottom first, so the front panel is the one nearest the floor.
    const Panel& lowest = *cell.Panels().front();
    return lowest.Has(PanelFlag::PanelBrust) && lowest.Defence >= 1;
}

bool HasGoalPanel(const Board& cell, MissionKind kind) {
    if (cell.m_ItemBrusting || cell.m_PanelBrusting) return false;
    // Jam and LollyCage are decided before the Bottle_Cage test below, so that test doesn't apply
    // to them.
    if (kind == MissionKind::Jam) return WantsJam(cell);
    if (kind == MissionKind::LollyCage) return Has(cell, PanelType::Lolly_Cage);

    if (Has(cell, PanelType::Bottle_Cage)) return false;
    if (kind == MissionKind::Stele) return Has(cell, PanelType::Stele) && Has(cell, PanelType::Stele_Hide);
    if (kind == MissionKind::Wafer)
        return Has(cell, PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy() &&
               !Has(cell, PanelType::Ring);
    // Looks at the whole stack, not just the top, so a blocker under another panel makes the cell
    // a target too.
    return std::ranges::any_of(cell.Panels(), [kind](const Panel* panel) {
        return std::ranges::count(kBlockerGoals, std::pair{kind, panel->m_PanelType}) > 0;
    });
}

/// The top left part of the cake that covers the cell, or null.
const Panel* CakeOver(Board& cell) {
    for (const auto& [part, dir] : kCakeParts) {
        // The way back to the top left part is the opposite of the way out: from Cake_D, which
        // lies BOTTOMRIGHT, it is TOPLEFT. That cell must exist, as it is dereferenced at once.
        if (Has(cell, part)) return Step(cell, Opposite(dir))->GetPanel(PanelType::Cake_A);
    }
    return nullptr;
}

/// Food can't be burst, so the butterfly clears its way.
void AddCellsUnderFood(const Board& cell, BoardList& list) {
    if (!cell.IsItemExist() || !IsFood(cell.m_Item->m_ItemType)) return;
    if (Has(cell, PanelType::Bottle_Cage) || Has(cell, PanelType::Lolly_Cage)) return;

    // These are the cells that the food could fall into, so whatever can be burst there is in its
    // way.
    for (Board* below : cell.DropReference()) {
        if (!below->IsNowBoardBrust()) continue;
        if (const Panel* cake = CakeOver(*below)) {
            // All that remains of the cake is offered, not just the part below the food. Two foods
            // above one cake add its cells twice, which gives them more entries in the final pick.
            AbilityManager::GetRemainCakeBoard(*cake, list);
        } else {
            list.push_back(below);
        }
    }
}

// ---- The tiers, most helpful first ----

const std::vector<MissionInfo>& Goals() {
    return MissionManager::Instance().List_MsInfo_PC;
}

bool HasGoal(MissionKind kind) {
    // Asks only whether the stage lists the goal, whatever its count; isOpen below also wants some
    // of it left.
    return std::ranges::count(Goals(), kind, &MissionInfo::kind) > 0;
}

/// The goals that are hardest to reach by matching. Only the first of them that applies is looked at.
MissionKind UrgentGoal(bool isJam) {
    const auto isOpen = [](MissionKind kind) {
        return std::ranges::any_of(Goals(),
                                   [kind](const auto& goal) { return goal.kind == kind && goal.count > 0; });
    };
    if (HasGoal(MissionKind::Stele)) return MissionKind::Stele;
    if (isOpen(MissionKind::Wafer)) return MissionKind::Wafer;
    if (isJam && isOpen(MissionKind::Jam)) return MissionKind::Jam;
    for (const MissionInfo& goal : Goals()) {
        // Among several open food goals, the one listed first wins.
        if (IsFoodGoal(goal.kind) && goal.count > 0) return goal.kind;
    }
    return MissionKind::None;
}

void AddOtherGoals(BoardList& list) {
    for (const auto& [type, kind, count] : Goals()) {
        // These kinds belong to UrgentGoal, whose choice has already been tried, so they are left
        // out here even if another of them was chosen.
        const bool urgent = kind == MissionKind::Stele || kind == MissionKind::Wafer ||
                            kind == MissionKind::Jam || IsFoodGoal(kind);
        // All the other open goals share one tier, and a cell that serves two of them is listed
        // twice.
        if (!urgent && count > 0) AbilityManager::GetMissionTargetBoards(kind, list);
    }
}

void AddKeys(BoardList& list) {
    // When Bottle is a goal, AddOtherGoals has already offered the keys for as long as any were
    // needed.
    if (!HasGoal(MissionKind::Bottle)) AbilityManager::GetMissionTargetBoards(MissionKind::Bottle, list);
}

void AddBreakablePanels(BoardList& list) {
    for (Board* cell : Cells()) {
        if (cell->m_ItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
        if (!cell->m_IsCakeBoard) {
            // A cell outside a cake stands for itself. A cake is added only from its Cake_A cell,
            // so four intact parts give four entries rather than a set for each part.
            list.push_back(cell);
        } else if (const Panel* cake = cell->GetPanel(PanelType::Cake_A)) {
            AbilityManager::GetRemainCakeBoard(*cake, list);
        }
    }
}

void AddAnyPieces(BoardList& list) {
    std::ranges::copy_if(Cells(), std::back_inserter(list), &Board::IsNowItemBrust);
}

/// The cells of a match burst one by one, so those after the butterfly's own still look untouched.
bool AnyWorthAFlight(BoardList& list) {
    // This changes the list as well as testing it, so a tier made up only of cells from the
    // bursting match counts as empty and the next one gets its turn.
    std::erase_if(list, [](const Board* cell) { return cell->m_isMatchBrust; });
    return !list.empty();
}

}  // namespace

// Null when no tier offers a cell, so the caller must be ready for a butterfly without a target.
Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    BoardList candidates;
    GetMissionTargetBoards(UrgentGoal(isJam), candidates);
    // The tiers are tried in this order, and each adds cells only if the list is still empty. If
    // the urgent goal gives two cells, all four calls are skipped and the pick is between those
    // two.
    for (const auto addTier : {AddOtherGoals, AddKeys, AddBreakablePanels, AddAnyPieces}) {
        if (!AnyWorthAFlight(candidates)) addTier(candidates);
    }
    // The last tier hasn't been filtered yet, so the list is checked once more before the pick.
    return AnyWorthAFlight(candidates) ? Random::Rules().Pick(candidates) : nullptr;
}

// Appends without clearing the list, which lets AddOtherGoals gather several goals into one.
void AbilityManager::GetMissionTargetBoards(MissionKind mskind, BoardList& list) {
    for (Board* cell : Cells()) {
        if (IsFoodGoal(mskind)) {
            AddCellsUnderFood(*cell, list);
        } else if (HasGoalPiece(*cell, mskind) || HasGoalPanel(*cell, mskind)) {
            list.push_back(cell);
        }
    }
}

// The directions in kCakeParts count from the top left part, so the panel must be Cake_A.
void AbilityManager::GetRemainCakeBoard(const Panel& CakePanel_A, BoardList& list) {
    for (const auto& [type, dir] : kCakeParts) {
        // The cell is used without a null test, so the whole cake must lie on the grid.
        Board* cell = Step(*CakePanel_A.m_Board, dir);
        const Panel* part = cell->GetPanel(type);
        // A part may be missing from its stack or be spent; neither is worth a hit.
        if (part != nullptr && part->Defence != kSpentCakePart) list.push_back(cell);
    }
}

}  // namespace snackvolt
