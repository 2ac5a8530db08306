/*
 * Paint sets up the transform, clip, colour and blend for one graphic, then lets it draw. Each
 * shape is moved to pixels, cut to the clip and split into triangles, which gather until the page
 * changes or the graphic ends a part. Flush then passes them to the draw list with their bounds.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/SpriteCatalog.h"
#include "engine/text/GlyphAtlas.h"

namespace snackvolt {
namespace {

/// Anything fainter rounds to nothing.
constexpr float kFaintest = 0.5f / 255;

// Adding a half rounds to the nearest byte, as the cast alone would cut the fraction off.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

}  // namespace

Painter::Painter(DrawList& list, GlyphAtlas& glyphs, const Screen& screen)
    : m_List(list),
      m_Glyphs(glyphs),
      m_DesignToPixels(Affine::Of(screen.ToPixels({}), 0, Vec2{1, -1} * screen.PixelsPerUnit())),
      m_Page(&glyphs.Page()) {}

void Painter::Paint(const Graphic& graphic, const Placement& placement) {
    const Vec2 room = placement.clip.Size();
    // This tests the graphic's own colour, so a graphic at alpha 0 draws nothing, whatever colours
    // it would set in Draw.
    if (graphic.color.a * placement.opacity < kFaintest || room.x <= 0 || room.y <= 0) return;
    if (placement.toScreen.Determinant() == 0) return;

    m_ToPixels = m_DesignToPixels * placement.toScreen;
    // The clip is in the design area, not in the graphic's space, so it skips the placement's
    // transform.
    m_Clip = BoundsAfter(m_DesignToPixels, placement.clip);
    m_Zoom = placement.zoom;
    m_Opacity = placement.opacity;
    m_Ambient = placement.ambient;
    // SetColor multiplies by m_Opacity, which must be set by now.
    SetColor(graphic.color);
    SetBlend(graphic.blend);
    graphic.Draw(*this);
    Flush();
}

float Painter::PixelsPerUnit() const {
    // The longer axis decides, so a graphic stretched to 1.5 pixels a unit across and 3 in height
    // counts as 3.
    return std::max(Length(m_ToPixels.xAxis), Length(m_ToPixels.yAxis));
}

bool Painter::IsInView(Rect area) const {
    return BoundsAfter(m_ToPixels, area).Overlaps(m_Clip);
}

void Painter::Draw(const AtlasPage& page, Polygon shape) {
    Append(page, shape);
}

void Painter::Draw(Sprite sprite, Polygon shape) {
    if (!sprite) return;
    for (Polygon::Corner& corner : shape.Corners())
        corner.uv = sprite.Info()->UvAt(corner.uv);
    Append(*sprite.Info()->page, shape);
}

// Every page has a white spot, so a fill goes with whatever was drawn before it and starts no batch.
void Painter::Fill(Polygon shape) {
    for (Polygon::Corner& corner : shape.Corners())
        corner.uv = m_Page->white;
    Append(*m_Page, shape);
}

void Painter::Append(const AtlasPage& page, Polygon& shape) {
    shape.Transform(m_ToPixels);
    if (!shape.Bounds().Overlaps(m_Clip)) return;
    shape.CutTo(m_Clip);
    const std::span<Polygon::Corner> corners = shape.Corners();
    if (corners.empty()) return;

    // What has gathered belongs to the old page, so it is flushed before m_Page changes.
    if (&page != m_Page) Flush();
    m_Page = &page;
    const Rect bounds = shape.Bounds();
    // Flush leaves the old bounds in place, so the first shape after it starts them afresh.
    if (m_Vertices.empty()) m_Bounds = bounds;
    m_Bounds = {glm::min(m_Bounds.min, bounds.min), glm::max(m_Bounds.max, bounds.max)};

    const Pixel firstColor = Blended(corners[0].color);
    const auto vertexAt = [&](const Polygon::Corner& corner) {
        const Pixel color = corner.color == corners[0].color ? firstColor : Blended(corner.color);
        return CanvasVertex{corner.position, color, corner.uv};
    };
    // The triangles fan out from the first corner, which needs a convex shape: four corners give
    // 0, 1, 2 and 0, 2, 3.
    const CanvasVertex hub = vertexAt(corners[0]);
    CanvasVertex previous = vertexAt(corners[1]);
    for (const Polygon::Corner& corner : corners.subspan(2)) {
        m_Vertices.push_back(hub);
        m_Vertices.push_back(previous);
        previous = vertexAt(corner);
        m_Vertices.push_back(previous);
    }
}

// A premultiplied colour that hides nothing of what lies behind it is added to it.
Pixel Painter::Blended(Color color) const {
    const Color tinted = color * m_Color;
    // White at alpha 0.5 becomes 128 in all four channels; additive blending keeps the colour and
    // sets alpha to 0.
    const float alpha = Clamp01(tinted.a);
    return {ToByte(tinted.r * alpha), ToByte(tinted.g * alpha), ToByte(tinted.b * alpha),
            ToByte(m_Blend == Blend::Additive ? 0 : alpha)};
}

void Painter::Flush() {
    if (!m_Vertices.empty()) m_List.Add(*m_Page, m_Vertices, m_Bounds, m_Ambient);
    m_Vertices.clear();
}

}  // namespace snackvolt
