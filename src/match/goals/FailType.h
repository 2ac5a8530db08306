#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// Why a stage was lost.
enum class FailType {
    None,
    Limit_Move,
    TimeBombOver,
    ShufflingOver,  ///< No shuffle made the board playable.
};
SNACKVOLT_ENUM_MEMBERS(FailType, None, Limit_Move, TimeBombOver, ShufflingOver)

/// The offers to go on with a lost stage, as the continue popup and MissionManager::ContinueBonus number
/// them.
namespace ContinueType {

inline constexpr int kMoves = 0;
inline constexpr int kMovesAndBomb = 1;
inline constexpr int kMovesBombAndRainbow = 2;
inline constexpr int kTimeBomb = 5;
inline constexpr int kMovesAndTimeBomb = 6;

}  // namespace ContinueType
}  // namespace snackvolt
