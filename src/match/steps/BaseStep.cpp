#include "match/steps/BaseStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

bool IsAtRest(const Board& cell) {
    return cell.IsItemExist() && !cell.m_DropAnim && !cell.m_ItemBrusting;
}

void FireIfFed(Panel& ring) {
    Board& cell = *ring.m_Board;
    if (!cell.TakesPieceWithout(ring)) return;
    for (int index = 0; index < std::ssize(cell.Drops()); ++index) {
        Board* source = cell.Drops()[index];
        // A piece that its cage holds can't drop into the ring.
        if (source == nullptr || !source->IsItemExist() || !source->IsNowItemDrop()) continue;
        if (!source->Holds(ItemType::Normal)) continue;
        if (source->m_Item->m_Color != ring.m_Color) continue;

        cell.SeleteDropIndex(index);
        return ring.Brust(source, [&cell](bool, Panel* fired) {
            cell.m_IsRingBoard = false;
            std::erase(*Board::m_ListRingPanel, fired);
        });
    }
}

}  // namespace

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance()), MissionMgr(MissionManager::Instance()) {}

bool BaseStep::SpecialItmeStep_Before() {
    if (*isItemStep) return false;
    MatchMgr.SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr.SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    for (Panel* arrival : *Board::m_ListFoodArvPanel) {
        Board& cell = *arrival->m_Board;
        if (!IsAtRest(cell) || !IsFood(cell.m_Item->m_ItemType)) continue;
        arrival->AddAction();
        cell.Take();
    }
}

void BaseStep::CheckRing() {
    // Once bonus time is skipped no piece can drop into a ring.
    if (MatchMgr.m_SkipAnim) return;
    // From the end, for a ring that fires leaves the list.
    const PanelList& rings = *Board::m_ListRingPanel;
    for (std::size_t index = rings.size(); index-- > 0;)
        FireIfFed(*rings[index]);
}

}  // namespace snackvolt
