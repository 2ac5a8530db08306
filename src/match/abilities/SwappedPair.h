#pragma once

#include "core/stage/ColorType.h"
#include "engine/Action.h"

namespace snackvolt {

class Board;
class Item;

/// Two pieces that the player has swapped into each other, noted at the moment they meet. Each is still in
/// its own cell, though the dragged one is drawn over the other.
struct SwappedPair {
    /// Reads the gesture. `leading` is the one of its two pieces that has accepted the other.
    SwappedPair(const Item& leading, Action onComplete);

    /// Uses both pieces up, without the abilities that they have alone.
    void Spend() const;

    Board* dragged;
    /// The cell that was dragged onto, from which the ability spreads.
    Board* centre;
    // The same two cells by their part in the pair.
    Board* leader;
    Board* partner;
    ColorType leaderColor;
    ColorType partnerColor;
    /// Ends the leader's burst. The table of pairs says whether the ability is the one to call it.
    Action complete;
};

}  // namespace snackvolt
