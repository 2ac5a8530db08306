#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

/// A sprite that can be rubbed away. What is left of it is kept on a fine grid, and drawn as the opacity of
/// that grid's corners, so it needs no texture of its own and works headless.
class ScratchCover final : public Graphic {
public:
    ScratchCover(Sprite sprite, Vec2 size);

    /// Rubs along a line of the object's own space with a round, soft-edged brush. True when that took some
    /// away.
    bool Erase(Vec2 from, Vec2 to, float radius);
    /// Makes all of it whole (1) or gone (0).
    void FillWith(float opacity);
    /// From 0 to 1.
    float ErasedFraction() const;

    void Draw(Painter& painter) const override;

private:
    int EndOfRun(int column, int row, const NineSlice& slices) const;
    /// Of the cells of a row from `column` up to `end`.
    void DrawRun(Painter& painter, const NineSlice& slices, int row, int column, int end) const;
    Vec2 PointAt(int column, int row) const;
    float OpacityAt(int column, int row) const { return m_Opacities[row * (m_Columns + 1) + column]; }

    Sprite m_Sprite;
    Rect m_Area;
    int m_Columns;
    int m_Rows;
    std::vector<float> m_Opacities;
};

}  // namespace snackvolt
