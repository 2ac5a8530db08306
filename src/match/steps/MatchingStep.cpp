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
    if (MatchMgr.IsBoardAtRest() && !MatchMgr.FillRunawayGaps()) EndCascade();
}

void MatchingStep::Drop() {
    const BoardList& starts = MatchMgr.m_ListDropStart;
    const int count = static_cast<int>(starts.size());
    // In most frames everything is bursting or in the air, and the long walks would find nothing to fill.
    const bool hasGaps =
        std::ranges::any_of(MatchMgr.m_ListBoard, [](const Board* cell) { return cell->IsNowItemEmpty(); });
    for (int visit = 0; visit < count; ++visit) {
        int index = visit;
        if (ticTok) {
            const int partner = std::exchange(ticTok2, !ticTok2) ? visit + 1 : visit - 1;
            if (partner >= 0 && partner < count) index = partner;
        }
        if (hasGaps) starts[index]->GravityDropItemRow();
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

    // A match unmarks its cells, so the larger shape wins.
    for (const MatchShape& shape : MatchShape::All()) {
        for (Board* cell : m_Candidates) {
            if (!cell->m_MatchingCheck) continue;
            m_Around.Find(*cell);
            if (shape.fits(m_Around)) Accept(*cell, shape);
        }
    }
    for (Board* cell : m_Candidates)
        cell->m_MatchingCheck = false;
    if (m_Matched.empty()) return false;
    MatchMgr.MatchBrust(MatchMgr.m_ListBoard);

    // A piece that outlasts its match, as a VurevAzu does, may be part of another that the shape left out.
    if (std::ranges::any_of(m_Matched, &Board::IsBusy)) {
        for (Board* cell : m_Matched)
            cell->m_MatchingCheck = !cell->IsBusy();
    }
    m_Matched.clear();
    return true;
}

void MatchingStep::Accept(Board& bd, const MatchShape& shape) {
    const bool square = shape.special == ItemType::Butterfly;
    m_Match = square ? m_Around.square : m_Around.list_x;
    m_Match.push_back(&bd);
    if (!square) m_Match.insert(m_Match.end(), m_Around.list_y.begin(), m_Around.list_y.end());
    // VurevAzus alone burst nothing, and must not hide a smaller shape that would.
    if (std::ranges::all_of(m_Match, [](Board* cell) { return cell->m_Item->AsEater() != nullptr; })) return;

    PlayGathering(bd, m_Match, shape);
    if (shape.special != ItemType::None) {
        if (Board* host = FindHost(bd, m_Match)) host->m_NextItemType = shape.special;
    }

    const bool touchesJam = std::ranges::any_of(m_Match, &Board::m_IsJamBoard);
    for (Board* cell : m_Match) {
        cell->m_MatchingCheck = false;
        cell->m_isMatchBrust = true;
        m_Matched.push_back(cell);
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
