#include "match/steps/TimeBombStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {

// The other obstacles still get their move; the Mission step then fails the stage.
void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;

    for (const Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->Holds(ItemType::TimeBomb) || cell->m_Item->m_Value > 0) continue;
        MissionMgr.IsTimeBombOver = true;
        MissionMgr.TimeBombOver = cell->m_Item;
        break;
    }
    MatchMgr.SetStep(StepType::IceCream);
}

}  // namespace snackvolt
