#include "match/steps/obstacles/BearSpawnStep.h"

#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/steps/obstacles/BearJumpStep.h"

namespace snackvolt {
namespace {

constexpr float kGrowTime = 0.5f;

/// A bear must not defuse a bomb that has run out, nor take food that its goal could never get back.
bool CanTakeBear(const Board& cell) {
    if (!cell.IsItemExist() || cell.Holds(ItemType::JellyBear) || IsFood(cell.m_Item->m_ItemType))
        return false;
    return !cell.Holds(ItemType::TimeBomb) || cell.m_Item->m_Value > 0;
}

bool HoldsPrize(const Board& cell) {
    return cell.IsItemExist() && cell.m_Item->m_ItemType >= ItemType::Line_X &&
           cell.m_Item->m_ItemType <= ItemType::Rainbow;
}

/// The starts are tried in a random order, and only the last may cost the player a special piece.
Board* DrawStart() {
    PanelList starts = *Board::m_ListBearStartPanel;
    Random::Rules().Shuffle(starts);
    for (const Panel* start : starts) {
        Board& cell = *start->m_Board;
        if (CanTakeBear(cell) && (start == starts.back() || !HoldsPrize(cell))) return &cell;
    }
    return nullptr;
}

void SpawnBear(Board& cell) {
    GameObject& bear = cell.GenItem(ItemType::JellyBear, ColorType::Rnd)->Object();
    SoundManager::Instance().PlayEffect("bear_jump");
    bear.SetScale(0);
    ScaleTo(bear, 1, kGrowTime).SetEase(Ease::OutBack);
    cell.After(kGrowTime,
               [&cell, hold = MatchManager::Instance().HoldTurn()] { cell.m_MatchingCheck = true; });
}

}  // namespace

void BearSpawnStep::Step_Play() {
    if (!IsDue()) return HandOver();
    if (Board* cell = DrawStart()) SpawnBear(*cell);
}

bool BearSpawnStep::IsDue() {
    const Stage& stage = MatchMgr.m_CSD;
    if (Board::m_ListBearStartPanel->empty() || IsBearGoalMet()) return false;
    if (Item::Count(ItemType::JellyBear) >= stage.Bear_MaxExist) return false;
    if (++Bear_Interval < stage.Bear_Interval) return false;
    Bear_Interval = 0;
    return true;
}

}  // namespace snackvolt
