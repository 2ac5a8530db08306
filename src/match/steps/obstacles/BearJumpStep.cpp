/*
 * Moves each jelly bear up one cell, or lets it go. Step_Play lists the bears, then applies one
 * action to all of them: LetBearGo once the goal is met, otherwise Climb. A climb runs as a
 * routine that holds the turn, so the inherited Step_Process hands over after the last jump.
 */
#include "match/steps/obstacles/BearJumpStep.h"

#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/pieces/obstacles/JellyBearItem.h"

namespace snackvolt {
namespace {

constexpr float kJumpTime = 0.5f;
constexpr float kJumpDepth = -0.3f;

void LetBearGo(Board& cell) {
    cell.GenItem(ItemType::Normal, cell.m_Item->m_Color);
    SoundManager::Instance().PlayEffect("bear_goal");
}

Routine JellyBearJump(Board* from, Board* to) {
    const TurnHold hold = MatchManager::Instance().HoldTurn();
    SoundManager::Instance().PlayEffect("bear_jump");
    auto& bear = static_cast<JellyBearItem&>(*from->m_Item);
    // The board changes before the animation, so from here on `from` holds the piece that is
    // coming down and `to` holds the bear.
    from->ExchangeItem(*to);

    bear.playAnim();
    bear.Object().localPosition.z = kJumpDepth;
    LocalMoveXYTo(from->m_Item->Object(), from->GetLocalPos(), kJumpTime).SetEase(Ease::OutQuart);
    const Tween jump = LocalMoveXYTo(bear.Object(), to->GetLocalPos(), kJumpTime).SetEase(Ease::InOutBack);
    while (jump.IsActive())
        co_await NextFrame{};

    // Sets the depth too, which the tween over x and y leaves at kJumpDepth.
    bear.Object().localPosition = to->GetLocalPos();
    // Marked while the hold still lasts, so the turn can't move on before the Mission step has
    // something to find.
    from->m_MatchingCheck = to->m_MatchingCheck = true;
}

void Climb(Board& cell) {
    if (!cell.IsPanelItemDrop()) return;

    Board* above = cell.GetDropBoard();
    if (above == nullptr || cell.m_IsWarpOutBoard) {
        // A belt will bring it back.
        if (!cell.m_IsConveyerBeltBoard) LetBearGo(cell);
    } else if (above->IsNowItemDrop() && !above->Holds(ItemType::JellyBear)) {
        // A bear below another bear stays where it is for this move.
        cell.StartRoutine(JellyBearJump(&cell, above));
    }
}

}  // namespace

bool IsBearGoalMet() {
    return MatchManager::Instance().m_CSD.isBearMission &&
           MissionManager::Instance().GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

void BearJumpStep::Step_Play() {
    if (Item::Count(ItemType::JellyBear) == 0) return HandOver();

    // Listed first, so that a bear that climbs into a later cell isn't met there again.
    BoardList Bears = MatchMgr.m_ListBoard;
    std::erase_if(Bears, [](const Board* cell) { return !cell->Holds(ItemType::JellyBear); });

    const auto move = IsBearGoalMet() ? LetBearGo : Climb;
    for (Board* cell : Bears)
        move(*cell);
}

}  // namespace snackvolt
