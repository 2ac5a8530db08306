#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/SoftwareCanvas.h"

namespace snackvolt {
namespace {

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

bool IsWhole(Vec2 pixels) {
    return std::floor(pixels.x) == pixels.x && std::floor(pixels.y) == pixels.y;
}

/// True when the graphic paints every pixel that anything in the view may reach, so that none of what lies
/// behind it shows.
bool HidesView(const Placement& placement, const Screen& screen) {
    const auto* cover = dynamic_cast<const SpriteRenderer*>(placement.component);
    if (cover == nullptr || !cover->opaque || !cover->sprite || cover->blend != Blend::Normal ||
        cover->color.a * placement.opacity < 1 || cover->fillAmount < 1 ||
        cover->sizing != SpriteRenderer::Sizing::Stretch)
        return false;
    // Turned, it would leave corners.
    if (placement.toScreen.xAxis.y != 0 || placement.toScreen.yAxis.x != 0) return false;
    // Everything is cut to the view, but a pixel that its edge crosses shows some of what lies behind.
    const Rect view = screen.DesignArea();
    if (!IsWhole(screen.ToPixels(view.min)) || !IsWhole(screen.ToPixels(view.max))) return false;
    const Vec2 shown = cover->Size();
    const Rect area{-cover->pivot * shown, (1.0f - cover->pivot) * shown};
    return Covers(placement.clip, view) && Covers(BoundsAfter(placement.toScreen, area), view);
}

}  // namespace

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
    std::size_t cover = m_BackToFront.size();
    while (cover > 0 && !HidesView(*m_BackToFront[cover - 1], screen))
        --cover;
    for (std::size_t index = 0; index < m_BackToFront.size(); ++index) {
        const Placement& placement = *m_BackToFront[index];
        // Letters behind a cover would be laid out and rasterised for nothing, as a stage's popup under a
        // reward screen. Sprites are still drawn, which keeps their pages in the cache for when it goes.
        if (index + 1 < cover && dynamic_cast<const Label*>(placement.component) != nullptr) continue;
        painter.Paint(static_cast<const Graphic&>(*placement.component), placement);
    }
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
