/*
 * Works out where a sprite lies round its object's origin, drops it if it is empty or out of view,
 * and splits it into patches by its sizing. Each patch then takes the same path: corners cut if
 * the sprite is round, cut again to the filled share, and handed to the Painter. The cuts are
 * measured on the whole area, so neighbouring patches are cut along one line.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteCatalog.h"

namespace snackvolt {
namespace {

/// Draws the rectangles that one renderer's sprite is made of, cut to the share that is filled.
class PatchPainter {
public:
    PatchPainter(const SpriteRenderer& renderer, Rect area, Painter& painter)
        : m_Renderer(renderer), m_Area(area), m_Painter(painter) {}

    void DrawSliced() {
        const NineSlice slices{*m_Renderer.sprite.Info(), m_Area};
        const auto& at = slices.positions;
        const auto& share = slices.shares;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (at[column + 1].x <= at[column].x || at[row + 1].y <= at[row].y) continue;
                Draw({{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                      {share[column].x, share[row].y},
                      {share[column + 1].x, share[row + 1].y}});
            }
        }
    }

    void DrawTiled() {
        const Vec2 tile = m_Renderer.sprite.Size();
        // Rounded up: an area 250 wide with tiles of 100 gets three columns, and the last is cut
        // to 50 and shows the left half of the sprite.
        const Vec2 counts = glm::ceil(m_Area.Size() / tile);
        for (int row = 0; row < counts.y; ++row) {
            for (int column = 0; column < counts.x; ++column) {
                const Vec2 from = m_Area.min + tile * Vec2{column, row};
                const Vec2 to = glm::min(m_Area.min + tile * Vec2{column + 1, row + 1}, m_Area.max);
                Draw({{from, to}, {0, 0}, (to - from) / tile});
            }
        }
    }

    void Draw(Polygon patch) {
        using Fill = SpriteRenderer::Fill;
        if (m_Renderer.round) CutCorners(patch);
        const float amount = m_Renderer.fillAmount;
        if (amount < 1) {
            if (m_Renderer.fill == Fill::Clockwise) return DrawSector(patch, amount * 360);
            // From the left, a quarter of an area from -100 to 100 keeps what lies left of -50.
            patch.Cut(Lerp(m_Area.min, m_Area.max, amount),
                      m_Renderer.fill == Fill::FromLeft ? Vec2{-1, 0} : Vec2{0, -1});
        }
        m_Painter.Draw(m_Renderer.sprite, patch);
    }

private:
    // Along the diagonals, just outside the circle, with room for the filter to reach a texel and a half in.
    void CutCorners(Polygon& patch) const {
        const SpriteInfo& info = *m_Renderer.sprite.Info();
        const Vec2 texels = glm::abs(info.uvTopRight - info.uvBottomLeft) * info.page->size;
        const Vec2 size = m_Area.Size();
        // The stretch may differ by axis; the larger one leaves room enough on both.
        const float texel = std::max(size.x / texels.x, size.y / texels.y);
        // An area of 100 by 100 that shows 50 by 50 texels is cut 53 from its centre, while its
        // corners lie about 71 away.
        const float reach = std::min(size.x, size.y) / 2 + 1.5f * texel;
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            const Vec2 outward = corner / std::sqrt(2.0f);
            patch.Cut(m_Area.Centre() + outward * reach, -outward);
        }
    }

    // From twelve o'clock, a half at a time, since a wider sector isn't convex.
    void DrawSector(const Polygon& patch, float degrees) {
        constexpr float kHalfTurn = 180;
        for (float from = 0; from < degrees; from += kHalfTurn) {
            Polygon half = patch;
            half.Cut(m_Area.Centre(), {from == 0 ? 1 : -1, 0});
            // At 270 degrees the right half stays whole, and the left half is cut down to its
            // lower part.
            if (degrees < from + kHalfTurn) half.Cut(m_Area.Centre(), -Direction(-degrees));
            m_Painter.Draw(m_Renderer.sprite, half);
        }
    }

    const SpriteRenderer& m_Renderer;
    Rect m_Area;
    Painter& m_Painter;
};

}  // namespace

void SpriteRenderer::Draw(Painter& painter) const {
    Vec2 shown = Size();
    // The patches dereference the sprite's info without a test, so an empty sprite has to stop
    // here.
    if (!sprite || fillAmount <= 0 || shown.x <= 0 || shown.y <= 0) return;
    if (sizing == Sizing::Fit) {
        const Vec2 ratio = shown / sprite.Size();
        // 200 by 100 into 100 by 100 has the ratios 0.5 and 1, and the smaller one gives 100 by
        // 50.
        shown = sprite.Size() * std::min(ratio.x, ratio.y);
    }
    const Rect area{-pivot * shown, (1.0f - pivot) * shown};
    if (!painter.IsInView(area)) return;

    PatchPainter patches{*this, area, painter};
    switch (sizing) {
        case Sizing::Stretch: return patches.DrawSliced();
        case Sizing::Fit: return patches.Draw({area, {0, 0}, {1, 1}});
        case Sizing::Tile: return patches.DrawTiled();
    }
}

}  // namespace snackvolt
