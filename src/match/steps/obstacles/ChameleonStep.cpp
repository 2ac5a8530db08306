#include "match/steps/obstacles/ChameleonStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/pieces/obstacles/ChameleonItem.h"

namespace snackvolt {
namespace {

/// The first frame is the look that it has already.
constexpr int kSkippedFrames = 1;
/// Before the new colour, and after it.
constexpr float kPause = 0.05f;

Routine Co_Change(ChameleonItem* chameleon) {
    const TurnHold hold = MatchManager::Instance().HoldTurn();
    chameleon->Animation_Change(kSkippedFrames);
    co_await Seconds{chameleon->GetAnimTime(kSkippedFrames) + kPause};
    chameleon->SetColorRandomOther();
    co_await Seconds{kPause};
    chameleon->m_Board->m_MatchingCheck = true;
}

}  // namespace

void ChameleonStep::Step_Play() {
    if (Item::Count(ItemType::Chameleon) == 0) return HandOver();
    for (const Board* cell : MatchMgr.m_ListBoard) {
        if (cell->Holds(ItemType::Chameleon))
            cell->m_Item->StartRoutine(Co_Change(static_cast<ChameleonItem*>(cell->m_Item)));
    }
}

}  // namespace snackvolt
