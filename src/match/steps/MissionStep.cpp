/*
 * Chooses what follows a turn, and the order of the tests is the rule: cells still marked for
 * matching go first, so goals are judged once no cell is marked, and a clear wins over a fail.
 */
#include "match/steps/MissionStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {

void MissionStep::Step_Play() {
    isItemStep = false;

    if (std::ranges::any_of(MatchMgr.m_ListBoard, &Board::m_MatchingCheck)) {
        MatchMgr.SetStep(StepType::Matching);
    } else if (MissionMgr.CheckMissionClear()) {
        MatchMgr.SetStep(StepType::Clear);
    } else if (MissionMgr.CheckMissionFail()) {
        MissionMgr.MissionFailAnimation([this] { MatchMgr.SetStep(StepType::Fail); });
    } else {
        MatchMgr.SetStep(StepType::Wait);
    }
}

}  // namespace snackvolt
