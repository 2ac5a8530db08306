#pragma once

#include "match/steps/MatchShape.h"

namespace snackvolt {

/// Shows the pieces of a match being eaten by a hungry VurevAzu among them, or else drawn together into `bd`
/// if the shape makes a special piece. Copies fly; the pieces themselves then burst unseen and without
/// points.
void PlayGathering(const Board& bd, const BoardList& match, const MatchShape& shape);

}  // namespace snackvolt
