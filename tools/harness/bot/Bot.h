#pragma once

#include <cstdint>
#include <optional>

#include "engine/Random.h"
#include "harness/StagePlayer.h"

namespace snackvolt {

/// Plays the running stage as a sensible person would: it looks at the board, weighs every move by what it
/// would do for the goals, and makes about the best one through the pointer. It doesn't know what will fall,
/// uses no booster, and leaves the game's random numbers alone.
class Bot {
public:
    explicit Bot(std::uint64_t seed);

    /// The swap that it would make now; nothing when there is none.
    std::optional<Swap> ChooseSwap();
    /// Sends a full VurevAzu off, which costs no move, or else swaps; after a long run of jumps it swaps if
    /// it can. The board must be waiting for a move, and has only begun to answer. Throws PlayError when
    /// there is no move or the game doesn't take it.
    void Move();

private:
    std::optional<Swap> ChooseJump();

    Random m_Random;
    int m_JumpsInARow = 0;
};

}  // namespace snackvolt
