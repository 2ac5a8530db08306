/*
 * Leaves the work to the manager by putting it into the Shuffling state.
 */
#include "match/steps/ShufflingStep.h"

#include "match/MatchManager.h"

namespace snackvolt {

void ShufflingStep::Step_Play() {
    MatchMgr.SetMatchState(MatchState::Shuffling);
}

}  // namespace snackvolt
