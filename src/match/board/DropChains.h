#pragma once

#include "match/board/BoardList.h"

namespace snackvolt {

/// The cells from which each frame's fill climbs: those that the stage marks or, when it marks none, the
/// lower end of every falling column and each cell with several directions.
BoardList FindDropStarts(const BoardList& cells);

/// The cells that no other cell feeds, where the gravity arrows begin.
BoardList FindDropHeads(const BoardList& cells);

}  // namespace snackvolt
