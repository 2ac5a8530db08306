#include "match/steps/MatchingStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/steps/MatchGathering.h"

namespace snackvolt {
namespace {

/// The cell that gets the special piece: the one that made the match if it can, and null if none can.
Board* FindHost(Board& bd, const BoardList& match) {
    // Where nothing else gives way, as among VurevAzus, the new piece would make the same match for ever.
    if (std::ranges::count_if(match, &Board::IsNowBoardBrust) < 2) return nullptr;
    if (bd.IsNowItemBrust() && !bd.IsItemHaveNextItem()) return &bd;
    const auto host = std::ranges::find_if(match, &Board::IsNowItemBrust);
    return host != match.end() ? *host : nullptr;
}

}  // namespace

void MatchingStep::Step_Init() {
    ticTok = ticTok2 = true;
}

void MatchingStep::Step_Process() {
    if (MatchMgr.SpecialEffect) return;

    CheckFood();
    Drop();
    const bool matched = CheckMatchCondition();
    CheckRing();

    if (matched) {
        MatchMgr.ComboPlus(/*sound=*/true);
        MissionMgr.SequenceInit();
    }
    if (MatchMgr.IsBoardAtRest()) EndCascade();
}

void MatchingStep::Drop() {
    const BoardList& starts = MatchMgr.m_ListDropStart;
    const int count = static_cast<int>(starts.size());
    for (int visit = 0; visit < count; ++visit) {
        int index = visit;
        if (ticTok) {
            const int partner = std::exchange(ticTok2, !ticTok2) ? visit + 1 : visit - 1;
            if (partner >= 0 && partner < count) index = partner;
        }
        starts[index]->GravityDropItemRow();
    }
    ticTok = !ticTok;
}

bool MatchingStep::CheckMatchCondition() {
    m_Candidates.clear();
    for (Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->m_MatchingCheck) continue;
        cell->m_MatchingCheck =
            !cell->m_DropAnim && !cell->m_ItemBrusting && cell->IsNowItemMatch() && cell->FormsMatch();
        if (cell->m_MatchingCheck) m_Candidates.push_back(cell);
    }
    if (m_Candidates.empty()) return false;

    // A match unmarks its cells, so the larger shape wins. Every candidate fits some shape, so no mark is
    // left.
    for (const MatchShape& shape : MatchShape::All()) {
        for (Board* cell : m_Candidates) {
            if (!cell->m_MatchingCheck) continue;
            m_Around.Find(*cell);
            if (shape.fits(m_Around)) Accept(*cell, shape);
        }
    }
    MatchMgr.MatchBrust(MatchMgr.m_ListBoard);
    return true;
}

void MatchingStep::Accept(Board& bd, const MatchShape& shape) {
    const bool square = shape.special == ItemType::Butterfly;
    m_Match = square ? m_Around.square : m_Around.list_x;
    m_Match.push_back(&bd);
    if (!square) m_Match.insert(m_Match.end(), m_Around.list_y.begin(), m_Around.list_y.end());

    PlayGathering(bd, m_Match, shape);
    if (shape.special != ItemType::None) {
        if (Board* host = FindHost(bd, m_Match)) host->m_NextItemType = shape.special;
    }

    const bool touchesJam = std::ranges::any_of(m_Match, &Board::m_IsJamBoard);
    for (Board* cell : m_Match) {
        cell->m_MatchingCheck = false;
        cell->m_isMatchBrust = true;
        if (touchesJam) cell->JamPanelCreate();
    }
}

void MatchingStep::EndCascade() {
    for (const Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->IsItemExist()) continue;
        cell->m_Item->m_WarpPassCount = 0;
        cell->m_Item->m_ItemDrop.ForgetTrail();
    }
    MatchMgr.ComboText();
    MatchMgr.SetStep(StepType::TimeBomb);
}

}  // namespace snackvolt
