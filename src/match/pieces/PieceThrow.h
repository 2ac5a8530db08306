#pragma once

#include "engine/animation/Tween.h"

namespace snackvolt {

class Board;
class Item;

/// The arc of a thrown piece. It is seen from above, so the piece swells on its way up and shrinks on its way
/// down.
struct PieceThrow {
    float seconds;
    float peakScale;
    float endScale = 1;

    /// Lifts the piece over the others and sends it to `target`. It belongs to no other cell for that.
    Tween Start(Item& piece, const Board& target) const;
};

}  // namespace snackvolt
