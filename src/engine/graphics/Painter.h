#pragma once

#include <vector>

#include "engine/Screen.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Polygon.h"
#include "engine/graphics/Sprite.h"
#include "platform/Canvas.h"

namespace snackvolt {

class DrawList;
class GlyphAtlas;
struct AtlasPage;
struct Placement;

/// What a Graphic draws with. It takes shapes in the graphic's own space, in design units, and places, fades,
/// clips and batches them. The Renderer makes one for each frame.
class Painter {
public:
    Painter(DrawList& list, GlyphAtlas& glyphs, const Screen& screen);

    /// Has a graphic draw itself, in front of those before it.
    void Paint(const Graphic& graphic, const Placement& placement);

    /// Multiplies the colour of what follows. It starts as the graphic's colour.
    void SetColor(Color color) { m_Color = color.WithAlpha(color.a * m_Opacity); }
    /// It starts as the graphic's blend.
    void SetBlend(Blend blend) { m_Blend = blend; }

    /// Design units for each unit of the object's positions.
    float Zoom() const { return m_Zoom; }
    /// Pixels for each design unit of the graphic, as it is scaled now.
    float PixelsPerUnit() const;
    /// False when nothing inside the rectangle could be seen.
    bool IsInView(Rect area) const;
    GlyphAtlas& Glyphs() const { return m_Glyphs; }

    /// Draws a shape with a page's texture.
    void Draw(const AtlasPage& page, Polygon shape);
    /// Draws a shape whose texture coordinates run over a sprite, from (0, 0) at its bottom left to (1, 1).
    void Draw(Sprite sprite, Polygon shape);
    /// Draws a shape in its colours alone.
    void Fill(Polygon shape);
    /// Ends the part of the draw list that the graphic has drawn so far. A frame draws again where a part has
    /// changed, so a graphic of many small shapes that change a few at a time draws them in parts of nearby
    /// shapes.
    void EndPart() { Flush(); }

private:
    void Append(const AtlasPage& page, Polygon& shape);
    Pixel Blended(Color color) const;
    void Flush();

    DrawList& m_List;
    GlyphAtlas& m_Glyphs;
    Affine m_DesignToPixels;

    Affine m_ToPixels;
    Rect m_Clip;  ///< In pixels.
    float m_Zoom = 1;
    float m_Opacity = 1;
    bool m_Ambient = false;
    Color m_Color;
    Blend m_Blend = Blend::Normal;

    // What the graphic has drawn with its present page, which is batched as a whole.
    const AtlasPage* m_Page;
    std::vector<CanvasVertex> m_Vertices;
    Rect m_Bounds;
};

}  // namespace snackvolt
