#include "match/steps/ClearStep.h"

#include "match/MatchManager.h"

namespace snackvolt {

void ClearStep::Step_Play() {
    if (m_Celebrated || MatchMgr.m_MatchState != MatchState::Playing) return;
    m_Celebrated = true;
    MatchMgr.SetMatchState(MatchState::BonusTime);
}

// A stage that was won while it was paused goes on when the pause ends.
void ClearStep::Step_Process() {
    Step_Play();
}

}  // namespace snackvolt
