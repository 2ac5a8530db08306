#pragma once

#include <bitset>
#include <vector>

#include "core/stage/Stage.h"
#include "engine/Random.h"

namespace snackvolt {

/// A set of cells of the board, indexed as a stage indexes them.
using CellSet = std::bitset<Stage::kCellCount>;

inline int CellOf(int x, int y) {
    return x + Stage::kSide * y;
}

/// The outlines that a generated board can take. Each is symmetric about the middle column, and is drawn
/// with a few sizes of its own, so that no two stages need share one.
enum class ShapeKind {
    Full,
    CutCorners,
    Octagon,
    Hourglass,
    Plus,
    Chambers,
    Moat,
    Funnel,
    Comb,
    Arch,
    Windows,
    Steps,
    Count,
};

/// The playable cells of a board of that kind, with or without an accent cut out of its edge.
CellSet DrawShape(ShapeKind kind, Random& random);
/// The same without the accent.
CellSet DrawMotif(ShapeKind kind, Random& random);

/// The playable cells that touch a gap or the edge of the board.
CellSet Rim(const CellSet& shape);
/// The cells no farther than `radius` from the centre of the board, by the measure of the kind.
CellSet Middle(const CellSet& shape, float radius);
/// The rows from `top` to `bottom`.
CellSet Rows(const CellSet& shape, int top, int bottom);
/// The lowest playable cell of each column.
CellSet Floors(const CellSet& shape);
/// The cells that mirror one another across the middle column: a cell's twin is `8 - x`.
int Twin(int cell);

}  // namespace snackvolt
