#pragma once

#include "core/stage/Stage.h"

/// The measures of the grid.
namespace snackvolt::MatchDefine {

inline constexpr int MaxX = Stage::kSide;
inline constexpr int MaxY = Stage::kSide;
inline constexpr int MaxColor = kColorCount;
inline constexpr int kCellCount = Stage::kCellCount;

/// A cell in world units.
inline constexpr float BoardWidth = 0.72f;
inline constexpr float BoardHeight = 0.72f;
/// A cell in design units, as MatchCamera shows it.
inline constexpr float kCellSize = 70.3f;
/// Design units for each world unit of the game field.
inline constexpr float kZoom = kCellSize / BoardWidth;

}  // namespace snackvolt::MatchDefine
