/*
 * Fills the two margins that a window leaves on opposite sides of the design area, each with a
 * tiled pattern and then a trim along the edge, clipped to that margin.
 */
#include "engine/graphics/Surround.h"

#include <glm/common.hpp>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {
namespace {

/// A window that was rounded to whole pixels has no margin worth filling.
constexpr float kThinnestMarginPixels = 0.5f;

}  // namespace

void Surround::Paint(Painter& painter, const Screen& screen) const {
    const Vec2 window = screen.windowSize / screen.PixelsPerUnit();
    const Vec2 margin = (window - screen.designSize) / 2.0f;
    const int across = margin.x > margin.y ? 0 : 1;
    if (margin[across] * screen.PixelsPerUnit() < kThinnestMarginPixels) return;

    SpriteRenderer tiles{pattern, window};
    tiles.sizing = SpriteRenderer::Sizing::Tile;
    SpriteRenderer trim{edge};
    trim.size = {trim.sprite.Size().x, screen.designSize[1 - across]};
    trim.pivot.x = 0;

    for (const float side : {1.0f, -1.0f}) {
        Vec2 outward{};
        outward[across] = side;
        // Points the trim's own x axis outward: the left side is a half turn of the right one, and
        // top and bottom swap the axes.
        const Affine atEdge{outward, {outward.y, outward.x}, outward * screen.designSize / 2.0f};
        const float halfLength = trim.size->y / 2;
        // With a design area 1000 wide in a window of 1200, the right band runs from 500 to 600.
        const Rect band = BoundsAfter(atEdge, {{0, -halfLength}, {margin[across], halfLength}});
        painter.Paint(tiles, {.clip = band});
        painter.Paint(trim, {.toScreen = atEdge, .clip = band});
    }
}

}  // namespace snackvolt
