#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"
#include "platform/SoftwareCanvas.h"

namespace snackvolt {

Renderer::Renderer(Canvas& canvas, Surround surround)
    : m_Canvas(canvas), m_Surround(std::move(surround)), m_Textures(canvas) {}

bool Renderer::DrawFrame() {
    BuildDrawList();
    const bool glyphsChanged = UploadGlyphs();
    const bool changed = m_Invalid || glyphsChanged || m_ShownSize != m_Canvas.Size() || m_List != m_Shown;

    if (changed) m_Canvas.BeginFrame();
    for (const DrawList::Batch& batch : m_List.Batches()) {
        // Asked for even at rest, which keeps it in the cache.
        const Texture& texture = TextureOf(*batch.page);
        if (changed) m_Canvas.DrawTriangles(texture, batch.vertices);
    }
    if (changed) {
        m_Canvas.EndFrame();
        m_Shown = m_List;
        m_ShownSize = m_Canvas.Size();
        m_Invalid = false;
        ++m_FramesDrawn;
    }
    m_Textures.EndFrame();
    return changed;
}

const DrawList& Renderer::BuildDrawList() {
    SortPlacements();
    PaintScene();
    // The glyph atlas fills up with letters that are long gone. It grows only if one frame needs more room.
    if (m_Glyphs.IsFull()) {
        m_Glyphs.Clear();
        PaintScene();
    }
    while (m_Glyphs.IsFull() && m_Glyphs.Grow())
        PaintScene();
    return m_List;
}

Renderer::Statistics Renderer::GetStatistics() const {
    return {static_cast<int>(m_List.Batches().size()), m_List.VertexCount(), m_FramesDrawn,
            m_Textures.Bytes()};
}

void Renderer::SortPlacements() {
    Engine& engine = Engine::Current();
    CollectPlacements(engine.World(), Component::Role::Graphic, engine.GetScreen().DesignArea(),
                      m_Placements);
    m_BackToFront.clear();
    for (const Placement& placement : m_Placements)
        m_BackToFront.push_back(&placement);
    std::ranges::stable_sort(
        m_BackToFront, [](const Placement* one, const Placement* other) { return one->IsBehind(*other); });
}

void Renderer::PaintScene() {
    const Screen screen{Engine::Current().GetScreen().designSize, m_Canvas.Size()};
    m_PixelsPerUnit = screen.PixelsPerUnit();
    m_List.Clear();
    if (m_PixelsPerUnit <= 0) return;

    Painter painter{m_List, m_Glyphs, screen};
    m_Surround.Paint(painter, screen);
    for (const Placement* placement : m_BackToFront)
        painter.Paint(static_cast<const Graphic&>(*placement->component), *placement);
}

bool Renderer::UploadGlyphs() {
    const std::optional<GlyphAtlas::Rows> rows = m_Glyphs.TakeChangedRows();
    if (!rows) return false;

    const Image& pixels = m_Glyphs.Pixels();
    if (pixels.Width() == m_GlyphTextureSide) {
        m_GlyphTexture->UpdateRows(pixels, rows->first, rows->end);
    } else {
        m_GlyphTexture = m_Canvas.CreateTexture(pixels);
        m_GlyphTextureSide = pixels.Width();
    }
    return true;
}

const Texture& Renderer::TextureOf(const AtlasPage& page) {
    return &page == &m_Glyphs.Page() ? *m_GlyphTexture : m_Textures.Use(page, m_PixelsPerUnit);
}

Image CaptureScreen(Vec2 pixelSize) {
    // Kept, so that later captures find their textures read already.
    static SoftwareCanvas canvas{pixelSize};
    static Renderer renderer{canvas};
    canvas.Resize(pixelSize);
    renderer.DrawFrame();
    return canvas.Picture();
}

}  // namespace snackvolt
