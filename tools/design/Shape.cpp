/*
 * Draws the outline of a board as a set of cells, mirrored about the middle column, and picks
 * parts out of such a set. DrawShape takes a motif from DrawMotif and may cut one or two accents
 * into it; both describe the left half alone and leave the mirroring to Symmetric. The choices
 * come from the Random passed in, so the order of the calls to it is part of the result. Rim,
 * Middle, Rows and Floors use no chance and return only cells that the shape has. Row 0 is the top
 * one.
 */
#include "design/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace snackvolt {
namespace {

constexpr int kSide = Stage::kSide;
constexpr int kMiddle = kSide / 2;

/// Fills the cells for which `inside(x, y)` holds, looking at the left half and mirroring it.
template <class Inside>
CellSet Symmetric(Inside inside) {
    CellSet cells;
    for (int y = 0; y < kSide; ++y) {
        // The middle column is included and, on an odd side, mirrors onto itself; inside is never
        // asked about an x beyond it.
        for (int x = 0; x <= kMiddle; ++x) {
            if (!inside(x, y)) continue;
            cells.set(CellOf(x, y));
            cells.set(CellOf(kSide - 1 - x, y));
        }
    }
    return cells;
}

/// How far a column of the left half lies from the middle one.
int FromMiddle(int x) {
    return std::abs(x - kMiddle);
}

}  // namespace

// The cell in the same row on the other side. On a side of 9, column 1 gives 7, and column 4 gives
// itself.
int Twin(int cell) {
    return CellOf(kSide - 1 - cell % kSide, cell / kSide);
}

namespace {

/// Cuts a small figure out of the outline's edge, the same on both sides, so that boards of one motif differ:
/// a notch in the sides, a bite out of two corners, a dent in the top or the bottom edge, or a shorter board.
CellSet Accent(CellSet shape, Random& random) {
    // This can only take cells away; where the shape already has a gap, nothing changes.
    const auto cut = [&](auto inside) { return shape & ~Symmetric(inside); };
    switch (random.Range(0, 7)) {
        case 0: {
            const int top = random.Range(1, 7), height = random.Range(1, 4), width = random.Range(1, 3);
            return cut([=](int x, int y) { return x < width && y >= top && y < top + height; });
        }
        case 1: {
            const int size = random.Range(1, 3);
            const bool top = random.CoinFlip();
            // A stepped triangle: at the top left, size 2 removes (0, 0), (1, 0) and (0, 1), and
            // the mirror does the same on the right.
            return cut([=](int x, int y) { return x + (top ? y : kSide - 1 - y) < size; });
        }
        case 2: {
            const int half = random.Range(0, 3);
            const int depth = random.Range(1, 3);
            return cut([=](int x, int y) { return FromMiddle(x) <= half && y >= kSide - depth; });
        }
        case 3: {
            const int half = random.Range(0, 2);
            return cut([=](int x, int y) { return FromMiddle(x) <= half && y == 0; });
        }
        case 4: {
            const bool top = random.CoinFlip();
            return cut([=](int, int y) { return y == (top ? 0 : kSide - 1); });
        }
        case 5: {
            // Two pillars of gaps standing on the floor.
            const int column = random.Range(1, 3), height = random.Range(1, 3);
            return cut([=](int x, int y) { return x == column && y >= kSide - height; });
        }
        default: return shape;
    }
}

}  // namespace

CellSet DrawShape(ShapeKind kind, Random& random) {
    CellSet shape = DrawMotif(kind, random);
    // Most boards take an accent, and a few two, so long as the board stays roomy enough.
    constexpr std::size_t kFewestCells = 60;
    // The second accent gets its chance only if the first did, even when the first was then
    // refused for leaving too few cells.
    for (int accent = 0; accent < 2 && random.Range(0, 10) < (accent == 0 ? 8 : 3); ++accent) {
        const CellSet accented = Accent(shape, random);
        if (accented.count() >= kFewestCells) shape = accented;
    }
    return shape;
}

CellSet DrawMotif(ShapeKind kind, Random& random) {
    switch (kind) {
        case ShapeKind::Full: return Symmetric([](int, int) { return true; });
        case ShapeKind::CutCorners: {
            const int cut = random.Range(1, 4);
            const bool bottomToo = random.CoinFlip();
            return Symmetric([=](int x, int y) {
                const int fromTop = y, fromBottom = kSide - 1 - y;
                if (x + fromTop < cut) return false;
                return !bottomToo || x + fromBottom >= cut;
            });
        }
        case ShapeKind::Octagon: {
            const int cut = random.Range(2, 4);
            return Symmetric([=](int x, int y) { return x + y >= cut && x + (kSide - 1 - y) >= cut; });
        }
        case ShapeKind::Hourglass: {
            const int waist = random.Range(1, 3);
            return Symmetric([=](int x, int y) {
                const int fromMiddleRow = std::abs(y - kMiddle);
                // With waist 2 the middle row loses three cells on each side, the rows next to it
                // two, and the rows after those one.
                return x >= waist - fromMiddleRow + 1 || fromMiddleRow >= waist + 1;
            });
        }
        case ShapeKind::Plus: {
            const int arm = random.Range(1, 3);  // Half the width of an arm, beyond the middle cell.
            const int corner = random.Range(1, 3);
            return Symmetric([=](int x, int y) {
                // On an odd side, arm 1 makes arms five cells wide: the middle and two on either
                // side.
                const bool inArm = FromMiddle(x) <= arm + 1 || std::abs(y - kMiddle) <= arm + 1;
                return inArm || (x >= corner && y >= corner && y <= kSide - 1 - corner);
            });
        }
        case ShapeKind::Chambers: {
            const int wallRow = random.Range(3, 6);
            const bool middleWall = random.CoinFlip();
            return Symmetric([=](int x, int y) {
                // Columns 1, 4 and so on stay open as doors in the wall.
                if (y == wallRow && x % 3 != 1) return false;
                return !(middleWall && x == kMiddle && y > wallRow);
            });
        }
        case ShapeKind::Moat: {
            const int island = random.Range(1, 3);
            return Symmetric([=](int x, int y) {
                const int ring = std::max(FromMiddle(x), std::abs(y - kMiddle));
                // Rings are square. Island 1 keeps a block of 3 by 3 and clears the ring of 16
                // cells at distance 2, but for four bridges on the middle row and column.
                return ring != island + 1 || (x == kMiddle || y == kMiddle);
            });
        }
        case ShapeKind::Funnel: {
            const int neck = random.Range(1, 3);
            const bool upward = random.CoinFlip();
            return Symmetric([=](int x, int y) {
                const int depth = upward ? kSide - 1 - y : y;
                // Depth counts from the wide end, and rows 0 to 3 keep the full width. With neck
                // 2, each later row loses one more cell on either side; the upper bound of the
                // clamp always leaves the middle column and its neighbours.
                return FromMiddle(x) <= kMiddle - std::clamp((depth - 3) * neck / 2, 0, kMiddle - 1);
            });
        }
        case ShapeKind::Comb: {
            const int teeth = random.Range(2, 5);
            const bool fromTop = random.CoinFlip();
            return Symmetric([=](int x, int y) {
                const int reach = fromTop ? y : kSide - 1 - y;
                // Cuts the odd columns from one edge, but keeps the middle column whole where its
                // number is odd.
                return !(x % 2 == 1 && reach < teeth && x != kMiddle);
            });
        }
        case ShapeKind::Arch: {
            const int opening = random.Range(1, 3);
            const int height = random.Range(2, 4);
            return Symmetric([=](int x, int y) {
                const bool underArch = FromMiddle(x) < opening && y >= kSide - height;
                const bool shoulder = (x == 0) && y < 2;
                return !underArch && !shoulder;
            });
        }
        case ShapeKind::Windows: {
            const int inset = random.Range(1, 3);
            return Symmetric([=](int x, int y) {
                const bool windowColumn = x == inset || x == inset + 1;
                const bool windowRow =
                    (y == inset || y == inset + 1) || (y == kSide - 2 - inset || y == kSide - 1 - inset);
                // Where inset + 1 is the middle column, that column stays and parts the left
                // window from the right.
                return !(windowColumn && windowRow && x < kMiddle);
            });
        }
        case ShapeKind::Steps: {
            const int tread = random.Range(1, 3);
            // With tread 2 on a side of 9, column 0 loses two cells at the top, and columns 1 and
            // 2 lose one. The second test keeps the columns around the middle at full height.
            return Symmetric([=](int x, int y) { return y >= (kMiddle - x) / tread || x >= kMiddle - 1; });
        }
        case ShapeKind::Count: break;
    }
    // Count is no motif, and gives the full board.
    return Symmetric([](int, int) { return true; });
}

CellSet Rim(const CellSet& shape) {
    CellSet rim;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        if (!shape[cell]) continue;
        const int x = cell % kSide, y = cell / kSide;
        // The border tests come first because they end the evaluation before a neighbour outside
        // the board, or in the next row, is looked up. Diagonal neighbours do not count.
        const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1 || !shape[cell - 1] ||
                          !shape[cell + 1] || !shape[cell - kSide] || !shape[cell + kSide];
        rim.set(cell, edge);
    }
    return rim;
}

// A diamond around the board's middle cell, measured in steps along rows and columns: radius 1
// gives at most five cells.
CellSet Middle(const CellSet& shape, float radius) {
    CellSet middle;
    for (int cell = 0; cell < Stage::kCellCount; ++cell) {
        const float dx = static_cast<float>(cell % kSide - kMiddle);
        const float dy = static_cast<float>(cell / kSide - kMiddle);
        middle.set(cell, shape[cell] && std::abs(dx) + std::abs(dy) <= radius);
    }
    return middle;
}

// Both bounds are included; a top below the bottom gives an empty set.
CellSet Rows(const CellSet& shape, int top, int bottom) {
    CellSet rows;
    for (int cell = 0; cell < Stage::kCellCount; ++cell)
        rows.set(cell, shape[cell] && cell / kSide >= top && cell / kSide <= bottom);
    return rows;
}

// The lowest cell of each column, whatever gaps lie above it. A column without cells adds none.
CellSet Floors(const CellSet& shape) {
    CellSet floors;
    for (int x = 0; x < kSide; ++x) {
        for (int y = kSide - 1; y >= 0; --y) {
            if (!shape[CellOf(x, y)]) continue;
            floors.set(CellOf(x, y));
            break;
        }
    }
    return floors;
}

}  // namespace snackvolt
