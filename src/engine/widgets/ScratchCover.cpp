#include "engine/widgets/ScratchCover.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>

#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Painter.h"

namespace snackvolt {
namespace {

constexpr float kCellSide = 6;
/// Each square of so many cells a side is a part of the draw list, so that rubbing draws the picture again
/// around the brush alone.
constexpr int kCellsPerPart = 8;
/// The width of the brush's soft edge. It spans two cells, which hides the grid.
constexpr float kSoftEdge = 2 * kCellSide;

int CellsAlong(float length) {
    return std::max(1, static_cast<int>(std::ceil(length / kCellSide)));
}

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const float along = from == to ? 0 : Clamp01(glm::dot(point - from, line) / glm::dot(line, line));
    return Length(point - Lerp(from, to, along));
}

}  // namespace

ScratchCover::ScratchCover(Sprite sprite, Vec2 size)
    : m_Sprite(sprite),
      m_Area(Rect::Centred({}, size)),
      m_Columns(CellsAlong(size.x)),
      m_Rows(CellsAlong(size.y)) {
    FillWith(1);
}

bool ScratchCover::Erase(Vec2 from, Vec2 to, float radius) {
    bool erased = false;
    auto opacity = m_Opacities.begin();
    for (int row = 0; row <= m_Rows; ++row) {
        for (int column = 0; column <= m_Columns; ++column, ++opacity) {
            const float left =
                Clamp01((DistanceToLine(PointAt(column, row), from, to) - radius) / kSoftEdge + 0.5f);
            erased = erased || left < *opacity;
            *opacity = std::min(*opacity, left);
        }
    }
    return erased;
}

void ScratchCover::FillWith(float opacity) {
    m_Opacities.assign(static_cast<std::size_t>(m_Columns + 1) * (m_Rows + 1), opacity);
}

float ScratchCover::ErasedFraction() const {
    return 1 - std::accumulate(m_Opacities.begin(), m_Opacities.end(), 0.0f) / m_Opacities.size();
}

// Square by square, each a part of its own. The squares cover cells of their own, so the order changes
// nothing in the picture.
void ScratchCover::Draw(Painter& painter) const {
    if (!m_Sprite) return;
    const NineSlice slices{*m_Sprite.Info(), m_Area};
    for (int top = 0; top < m_Rows; top += kCellsPerPart) {
        for (int left = 0; left < m_Columns; left += kCellsPerPart) {
            for (int row = top; row < std::min(top + kCellsPerPart, m_Rows); ++row) {
                for (int column = left, end = 0; column < std::min(left + kCellsPerPart, m_Columns);
                     column = end) {
                    end = EndOfRun(column, row, slices);
                    DrawRun(painter, slices, row, column, end);
                }
            }
            painter.EndPart();
        }
    }
}

void ScratchCover::DrawRun(Painter& painter, const NineSlice& slices, int row, int column, int end) const {
    const float opacities[] = {OpacityAt(column, row), OpacityAt(end, row), OpacityAt(end, row + 1),
                               OpacityAt(column, row + 1)};
    if (std::ranges::max(opacities) == 0) return;

    const Rect cell{PointAt(column, row), PointAt(end, row + 1)};
    Polygon shape{cell, slices.ShareAt(cell.min), slices.ShareAt(cell.max)};
    for (std::size_t corner = 0; corner < std::size(opacities); ++corner)
        shape.Corners()[corner].color.a = opacities[corner];
    painter.Draw(m_Sprite, shape);
}

// Untouched cells are drawn as one strip, as far as the sprite stretches evenly under them, within their
// square.
int ScratchCover::EndOfRun(int column, int row, const NineSlice& slices) const {
    const auto isUntouched = [&](int edge) {
        const float x = PointAt(edge, row).x;
        return OpacityAt(edge, row) == 1 && OpacityAt(edge, row + 1) == 1 && x >= slices.positions[1].x &&
               x <= slices.positions[2].x;
    };
    int end = column + 1;
    if (!isUntouched(column) || !isUntouched(end)) return end;
    const int square = (column / kCellsPerPart + 1) * kCellsPerPart;
    while (end < std::min(m_Columns, square) && isUntouched(end + 1))
        ++end;
    return end;
}

Vec2 ScratchCover::PointAt(int column, int row) const {
    return m_Area.min + m_Area.Size() * Vec2{column, row} / Vec2{m_Columns, m_Rows};
}

}  // namespace snackvolt
