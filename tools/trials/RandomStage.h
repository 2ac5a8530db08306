#pragma once

#include <cstdint>

#include "core/stage/Stage.h"

namespace snackvolt {

enum class StageMix {
    Anything,  ///< Any mix of panels, pieces, goals, drop directions, warps and belts.
    Specials,  ///< A fairly plain board that is crowded with special pieces.
};

/// A full board of plain pieces in five colours, with 20 moves and a score goal that is out of reach.
Stage PlainStage();

/// A stage that follows from the seed alone. The reader accepts it; it needn't make sense or be winnable.
Stage RandomStage(std::uint64_t seed, StageMix mix);

}  // namespace snackvolt
