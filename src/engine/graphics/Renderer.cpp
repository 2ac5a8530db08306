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

/// How often the pages of what a cover hides are asked for; the cache keeps them far longer.
constexpr int kFramesBetweenWarmings = 30;
/// Twelve drawings a second.
constexpr int kFramesPerAmbientDrawing = 5;
/// The drawn frames over which the back of the list must stay the same before it is drawn as a backdrop.
constexpr int kFramesBeforeBackdrop = 30;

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
    const bool glyphsMoved = UploadGlyphs();
    const Vec2 size = m_Canvas.Size();
    const bool isNewPicture = m_Invalid || glyphsMoved || m_ShownSize != size || !m_Canvas.HoldsPicture();
    m_Damage.Reset(glm::ivec2{size});
    if (isNewPicture)
        m_Damage.AddWhole();
    else
        m_Damage.AddChanges(m_Shown, m_List);

    // Asked for even at rest, which keeps them in the cache.
    for (const DrawList::Batch& batch : m_List.Batches())
        TextureOf(*batch.page);
    KeepHiddenPagesWarm();

    // What moves only for looks is drawn at the pace of a drawn cartoon, which nobody who isn't watching it
    // closely tells from the full one. So it costs a fraction, and anything else draws it along at once.
    const bool isDue = !m_Damage.IsAmbient() || ++m_FramesSinceDrawing >= kFramesPerAmbientDrawing;
    const bool changed = !m_Damage.IsEmpty() && isDue;
    if (changed) {
        m_FramesSinceDrawing = 0;
        m_Canvas.BeginFrame();
        FollowSteadyBack(isNewPicture);
        m_PixelsDrawn = 0;
        for (const PixelArea& area : m_Damage.Areas()) {
            if (m_BackdropParts > 0)
                m_Canvas.StartAreaOnBackdrop(area);
            else
                m_Canvas.StartArea(area);
            DrawParts(area, m_BackdropParts);
            m_PixelsDrawn += area.Pixels();
        }
        m_Canvas.EndFrame();
        m_Shown = m_List;
        m_ShownSize = size;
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
    // Either way the letters move, and what shows them is drawn again.
    if (m_Glyphs.IsFull()) {
        m_Glyphs.Clear();
        m_Invalid = true;
        PaintScene();
    }
    while (m_Glyphs.IsFull() && m_Glyphs.Grow())
        PaintScene();
    return m_List;
}

Renderer::Statistics Renderer::GetStatistics() const {
    return {static_cast<int>(m_List.Batches().size()),
            m_List.VertexCount(),
            m_FramesDrawn,
            m_PixelsDrawn,
            m_BackdropsDrawn,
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

Screen Renderer::CanvasScreen() const {
    return {Engine::Current().GetScreen().designSize, m_Canvas.Size()};
}

void Renderer::PaintScene() {
    const Screen screen = CanvasScreen();
    m_PixelsPerUnit = screen.PixelsPerUnit();
    m_List.Clear();
    m_HiddenCount = 0;
    if (m_PixelsPerUnit <= 0) return;

    Painter painter{m_List, m_Glyphs, screen};
    m_Surround.Paint(painter, screen);
    for (std::size_t cover = m_BackToFront.size(); cover > 0; --cover) {
        if (HidesView(*m_BackToFront[cover - 1], screen)) {
            m_HiddenCount = cover - 1;
            break;
        }
    }
    for (std::size_t index = m_HiddenCount; index < m_BackToFront.size(); ++index) {
        const Placement& placement = *m_BackToFront[index];
        painter.Paint(static_cast<const Graphic&>(*placement.component), placement);
    }
}

// What a cover hides is not drawn, such as a stage under a reward screen's landscape, but its pages are kept
// for when the cover goes. So now and then its sprites are painted into a list that is never drawn, which
// says what pages they use. Letters would be laid out and rasterised for nothing.
void Renderer::KeepHiddenPagesWarm() {
    if (m_HiddenCount == 0) {
        m_FramesToWarming = 0;
        return;
    }
    if (m_FramesToWarming-- > 0) return;
    m_FramesToWarming = kFramesBetweenWarmings;

    m_Hidden.Clear();
    Painter painter{m_Hidden, m_Glyphs, CanvasScreen()};
    for (std::size_t index = 0; index < m_HiddenCount; ++index) {
        const Placement& placement = *m_BackToFront[index];
        if (dynamic_cast<const Label*>(placement.component) == nullptr)
            painter.Paint(static_cast<const Graphic&>(*placement.component), placement);
    }
    for (const DrawList::Batch& batch : m_Hidden.Batches())
        TextureOf(*batch.page);
}

// What moves lies mostly in front of a landscape and panels that stay as they are, which would be drawn again
// under every area. So once the parts at the back of the list have stayed the same for a while, they are
// drawn into the canvas's backdrop, and the areas start from that. A part of it that changes, or a new
// picture, lets go of it.
void Renderer::FollowSteadyBack(bool isNewPicture) {
    const std::size_t steady = isNewPicture ? 0 : m_Damage.SharedBack();
    if (steady < m_BackdropParts) m_BackdropParts = 0;
    m_SteadyParts = m_FramesWatched == 0 ? steady : std::min(m_SteadyParts, steady);
    if (++m_FramesWatched < kFramesBeforeBackdrop) return;
    m_FramesWatched = 0;
    if (m_SteadyParts <= m_BackdropParts) return;

    m_BackdropParts = m_SteadyParts;
    ++m_BackdropsDrawn;
    m_Canvas.BeginBackdrop();
    std::size_t first = 0;
    for (const DrawList::Batch& batch : m_List.Batches()) {
        const std::size_t count = std::min(batch.parts.size(), m_BackdropParts - first);
        if (count == 0) break;
        const DrawList::Part& last = batch.parts[count - 1];
        m_Canvas.DrawTriangles(TextureOf(*batch.page),
                               std::span{batch.vertices}.first(last.first + last.count));
        first += count;
    }
    m_Canvas.EndBackdrop();
}

// Of each batch, only the parts that reach into the area.
void Renderer::DrawParts(const PixelArea& area, std::size_t first) {
    std::size_t index = 0;
    for (const DrawList::Batch& batch : m_List.Batches()) {
        const std::size_t end = index + batch.parts.size();
        if (end <= first || !area.Overlaps(batch.bounds)) {
            index = end;
            continue;
        }
        m_InArea.clear();
        for (const DrawList::Part& part : batch.parts) {
            if (index++ < first || !area.Overlaps(part.bounds)) continue;
            const std::span<const CanvasVertex> vertices = batch.VerticesOf(part);
            m_InArea.insert(m_InArea.end(), vertices.begin(), vertices.end());
        }
        m_Canvas.DrawTriangles(TextureOf(*batch.page), m_InArea);
    }
}

// New letters go where no letter was, so only a texture of another size changes what is shown.
bool Renderer::UploadGlyphs() {
    const std::optional<GlyphAtlas::Rows> rows = m_Glyphs.TakeChangedRows();
    if (!rows) return false;

    const Image& pixels = m_Glyphs.Pixels();
    if (pixels.Width() == m_GlyphTextureSide) {
        m_GlyphTexture->UpdateRows(pixels, rows->first, rows->end);
        return false;
    }
    m_GlyphTexture = m_Canvas.CreateTexture(pixels);
    m_GlyphTextureSide = pixels.Width();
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
    renderer.Invalidate();
    renderer.DrawFrame();
    return canvas.Picture();
}

}  // namespace snackvolt
