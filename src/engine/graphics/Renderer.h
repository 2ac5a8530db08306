#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Surround.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/GlyphAtlas.h"

namespace snackvolt {

/// Draws the current engine's scene on a canvas, with the design area centred and as large as fits.
/// It only reads the scene and keeps nothing of it, so it may outlive an engine, but not its canvas.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;  ///< Of the last list that was built, like the vertices.
        int vertices = 0;
        int framesDrawn = 0;
        std::size_t textureBytes = 0;
    };

    explicit Renderer(Canvas& canvas, Surround surround = {});

    /// Draws the scene unless it looks just as it did the last time. True when it drew.
    bool DrawFrame();
    /// Makes the next frame draw whatever it shows, as after the window was uncovered.
    void Invalidate() { m_Invalid = true; }

    /// The part of a frame that needs no canvas work. The list lasts until the next is built.
    const DrawList& BuildDrawList();
    Statistics GetStatistics() const;

private:
    void SortPlacements();
    void PaintScene();
    bool UploadGlyphs();
    const Texture& TextureOf(const AtlasPage& page);

    Canvas& m_Canvas;
    Surround m_Surround;
    TextureCache m_Textures;
    GlyphAtlas m_Glyphs;
    std::unique_ptr<Texture> m_GlyphTexture;
    int m_GlyphTextureSide = 0;

    std::vector<Placement> m_Placements;
    std::vector<const Placement*> m_BackToFront;
    DrawList m_List;
    DrawList m_Shown;
    Vec2 m_ShownSize{};
    float m_PixelsPerUnit = 1;
    int m_FramesDrawn = 0;
    bool m_Invalid = true;
};

/// The current engine's scene as a window of that many pixels would show it. It needs no window.
Image CaptureScreen(Vec2 pixelSize);

}  // namespace snackvolt
