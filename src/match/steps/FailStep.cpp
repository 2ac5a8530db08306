/*
 * Moves the match to GameFail, unless it is already there.
 */
#include "match/steps/FailStep.h"

#include "match/MatchManager.h"

namespace snackvolt {

void FailStep::Step_Play() {
    if (MatchMgr.m_MatchState != MatchState::GameFail) MatchMgr.SetMatchState(MatchState::GameFail);
}

}  // namespace snackvolt
