#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The phase of a stage.
enum class MatchState {
    PrepareGame,  ///< Laid out, with the goal preview open.
    Playing,
    Shuffling,
    BonusTime,
    GameClear,
    GameFail,
    Pausing,  ///< A screen of the reward layer covers the stage.
};
SNACKVOLT_ENUM_MEMBERS(MatchState, PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail, Pausing)

/// What a press on the board does.
enum class TouchState {
    Switching,     ///< Begins a swap.
    CashItemUse,   ///< Spends the selected booster on the cell.
    VurevAzuDrop,  ///< Sends the selected VurevAzu to the cell, on release.
};
SNACKVOLT_ENUM_MEMBERS(TouchState, Switching, CashItemUse, VurevAzuDrop)

}  // namespace snackvolt
