#pragma once

#include "engine/Routine.h"

namespace snackvolt {

class Label;

/// Counts the last `amount` of the player's gold onto a counter, in enlarged figures, and ends on the real
/// total at `restingSize`. The counter must outlive the routine.
Routine Co_CountUpGold(Label* counter, int amount, float restingSize);

/// The size of the figures while they count.
inline constexpr float kCountingGoldSize = 40;

}  // namespace snackvolt
