#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/SoftwareCanvas.h"

namespace snackvolt {
namespace {

/// How often the pages of what a cover hides are asked for; the cache keeps them far longer.
constexpr int kFramesBetweenWarmings = 30;
/// The drawn frames over which the back of the list must stay the same before it is drawn as a backdrop.
constexpr int kFramesBeforeBackdrop = 30;
/// As the number of parts at the back that the backdrop holds: it holds every part that stands still.
constexpr std::size_t kHeldStillParts = std::numeric_limits<std::size_t>::max();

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
    if (++m_FramesSinceDrift >= kFramesPerDrift) {
        m_FramesSinceDrift = 0;
        m_Drift.Renew();
    }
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
    // When nothing has changed but what drifts, which is held, the drawing that was due passes with nothing
    // to draw, and the frames up to the next may be skipped.
    const bool driftWaits = m_Damage.IsEmpty() && m_Drift.Lags();
    if (driftWaits && isDue) m_FramesSinceDrawing = 0;
    m_OnlyAmbientChanged = (!m_Damage.IsEmpty() && m_Damage.IsAmbient()) || driftWaits;
    if (changed) {
        m_FramesSinceDrawing = 0;
        m_Canvas.BeginFrame();
        FollowSteadyBack(isNewPicture);
        m_PixelsDrawn = 0;
        for (const PixelArea& area : m_Damage.Areas()) {
            if (m_BackdropParts > 0 || m_HoldsStillParts)
                m_Canvas.StartAreaOnBackdrop(area);
            else
                m_Canvas.StartArea(area);
            DrawParts(area, /*inBackdrop=*/false);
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

int Renderer::FramesThatMaySkip() const {
    if (!m_OnlyAmbientChanged || m_Invalid || m_ShownSize != m_Canvas.Size() || !m_Canvas.HoldsPicture())
        return 0;
    return std::max(0, kFramesPerAmbientDrawing - 1 - m_FramesSinceDrawing);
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
    CollectPlacements(engine.World(), Component::Role::Graphic, engine.GetScreen().DesignArea(), m_Placements,
                      m_SlowsDrift ? &m_Drift : nullptr);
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
// picture, lets go of it. When for a while nothing has changed but what moves only for looks, as on a map at
// rest, the backdrop takes in every other part too, but those that something moving lies under.
void Renderer::FollowSteadyBack(bool isNewPicture) {
    const bool calm = !isNewPicture && m_Damage.KeepsAllButAmbient();
    m_CalmFrames = calm ? m_CalmFrames + 1 : 0;
    if (m_HoldsStillParts) {
        if (calm && MarkStillParts(false)) return;
        // Something that moves far would otherwise have the backdrop drawn again at every drawing.
        m_CalmFrames = 0;
        m_HoldsStillParts = false;
        // It held every part, of which those at the back that stayed as they were now make the backdrop.
        m_BackdropParts = kHeldStillParts;
    }
    if (m_CalmFrames >= kFramesBeforeBackdrop) {
        MarkStillParts(true);
        m_HoldsStillParts = true;
        m_BackdropParts = 0;
        DrawBackdrop();
        return;
    }
    FollowSteadyPrefix(isNewPicture);
}

// When a part of the backdrop changes, as when a piece that lay still falls, those behind it have stayed as
// they were for as long as the backdrop has, so the backdrop is drawn again at once with them alone. Without
// it, the cascade that follows would draw its areas from the landscape up until the back had been steady
// again for a while.
void Renderer::FollowSteadyPrefix(bool isNewPicture) {
    const std::size_t held = m_BackdropParts;
    const std::size_t steady = isNewPicture ? 0 : m_Damage.SharedBack();
    const bool shrinks = steady < m_BackdropParts;
    if (shrinks) {
        m_BackdropParts = steady;
        m_FramesWatched = 0;
    }
    m_SteadyParts = m_FramesWatched == 0 ? steady : std::min(m_SteadyParts, steady);
    const bool isDue = ++m_FramesWatched >= kFramesBeforeBackdrop;
    if (isDue) m_FramesWatched = 0;
    const bool grows = isDue && m_SteadyParts > m_BackdropParts;
    if (grows) m_BackdropParts = m_SteadyParts;
    m_Drawn.clear();
    for (const DrawList::Batch& batch : m_List.Batches())
        m_Drawn.resize(m_Drawn.size() + batch.parts.size(), 1);
    std::fill_n(m_Drawn.begin(), std::min(m_BackdropParts, m_Drawn.size()), 0);
    if (!grows && (!shrinks || m_BackdropParts == 0)) return;
    if (held > 0 && held != kHeldStillParts)
        UpdateBackdrop(held);
    else
        DrawBackdrop();
}

// A part may come from the backdrop only if nothing that the areas draw lies under it, for they draw over the
// backdrop. What moves is given some room, so that it may sway a while before the backdrop must be drawn
// again.
bool Renderer::MarkStillParts(bool anew) {
    constexpr int kRoomToMove = 16;
    const glm::ivec2 size{m_Canvas.Size()};
    const auto meets = [](const PixelArea& one, const PixelArea& other) {
        return !one.IsEmpty() && !other.IsEmpty() && one.min.x < other.max.x && other.min.x < one.max.x &&
               one.min.y < other.max.y && other.min.y < one.max.y;
    };
    if (anew) m_StillInBackdrop.clear();
    m_Drawn.clear();
    m_Movers.clear();
    std::size_t still = 0;
    for (const DrawList::Batch& batch : m_List.Batches()) {
        for (const DrawList::Part& part : batch.parts) {
            PixelArea area = PixelArea::Around(part.bounds, size);
            const bool under =
                std::ranges::any_of(m_Movers, [&](const PixelArea& mover) { return meets(mover, area); });
            bool drawn = part.ambient;
            if (!part.ambient && anew) {
                drawn = under;
                m_StillInBackdrop.push_back(!under);
            } else if (!part.ambient) {
                if (still >= m_StillInBackdrop.size()) return false;
                drawn = !m_StillInBackdrop[still++];
                if (!drawn && under) return false;
            }
            m_Drawn.push_back(drawn);
            if (drawn && !area.IsEmpty()) {
                if (part.ambient && anew) area = {area.min - kRoomToMove, area.max + kRoomToMove};
                m_Movers.push_back(area);
            }
        }
    }
    return anew || still == m_StillInBackdrop.size();
}

void Renderer::DrawBackdrop() {
    ++m_BackdropsDrawn;
    m_Canvas.BeginBackdrop();
    DrawParts({{0, 0}, glm::ivec2{m_Canvas.Size()}}, /*inBackdrop=*/true);
    m_Canvas.EndBackdrop();
}

// The backdrop held the first `held` parts of the list shown, and is to hold the first m_BackdropParts of
// this list, with which they agree as far as the fewer of the two. So it is drawn again only where the parts
// beyond that lie: a piece that falls costs its own cell, not the landscape's every pixel.
void Renderer::UpdateBackdrop(std::size_t held) {
    const std::size_t same = std::min(held, m_BackdropParts);
    m_BackdropDamage.Reset(glm::ivec2{m_Canvas.Size()});
    const auto addBeyondSame = [this, same](const DrawList& list, std::size_t end) {
        std::size_t index = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const DrawList::Part& part : batch.parts) {
                if (index >= same && index < end) m_BackdropDamage.Add(part.bounds);
                ++index;
            }
        }
    };
    addBeyondSame(m_Shown, held);
    addBeyondSame(m_List, m_BackdropParts);
    ++m_BackdropsDrawn;
    for (const PixelArea& area : m_BackdropDamage.Areas()) {
        m_Canvas.StartBackdropArea(area);
        DrawParts(area, /*inBackdrop=*/true);
    }
    m_Canvas.EndBackdrop();
}

// Of each batch, only the parts that reach into the area.
void Renderer::DrawParts(const PixelArea& area, bool inBackdrop) {
    std::size_t index = 0;
    for (const DrawList::Batch& batch : m_List.Batches()) {
        const std::size_t end = index + batch.parts.size();
        if (!area.Overlaps(batch.bounds)) {
            index = end;
            continue;
        }
        m_InArea.clear();
        for (const DrawList::Part& part : batch.parts) {
            if ((m_Drawn[index++] == 0) != inBackdrop || !area.Overlaps(part.bounds)) continue;
            const std::span<const CanvasVertex> vertices = batch.VerticesOf(part);
            m_InArea.insert(m_InArea.end(), vertices.begin(), vertices.end());
        }
        if (!m_InArea.empty()) m_Canvas.DrawTriangles(TextureOf(*batch.page), m_InArea);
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
