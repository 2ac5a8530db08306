/*
 * Waits for the board to rest, then sets the step that StepType lists next.
 */
#include "match/steps/obstacles/ObstacleStep.h"

#include "match/MatchManager.h"

namespace snackvolt {

void ObstacleStep::Step_Process() {
    if (MatchMgr.IsBoardAtRest()) HandOver();
}

void ObstacleStep::HandOver() {
    MatchMgr.SetStep(Extensions::Next(MatchMgr.m_StepType));
}

}  // namespace snackvolt
