#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The colour of a piece. RED to ORANGE have the numbers of the goal kinds that count them.
enum class ColorType {
    None = 0,
    RED,
    YELLOW,
    GREEN,
    BLUE,
    PURPLE,
    ORANGE,
    Rnd,  ///< Picked at random from the stage's colours.
};
SNACKVOLT_ENUM_MEMBERS(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd)

inline constexpr int kColorCount = 6;

}  // namespace snackvolt
