#pragma once

#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Surround.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/GlyphAtlas.h"

namespace snackvolt {

/// Draws the current engine's scene on a canvas, with the design area centred and as large as fits. A frame
/// draws again only the areas where its draw list differs from the one that the canvas shows.
/// It only reads the scene and keeps nothing of it, so it may outlive an engine, but not its canvas.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;  ///< Of the last list that was built, like the vertices.
        int vertices = 0;
        int framesDrawn = 0;
        long long pixelsDrawn = 0;  ///< Those that the last frame drawn made again.
        int backdropsDrawn = 0;
        std::size_t textureBytes = 0;
    };

    /// What moves only for looks is drawn ten times a second, at the pace of a drawn cartoon.
    static constexpr int kFramesPerAmbientDrawing = 6;
    /// What drifts, five: every other one.
    static constexpr int kFramesPerDrift = 2 * kFramesPerAmbientDrawing;

    explicit Renderer(Canvas& canvas, Surround surround = {});

    /// Draws what has changed in the scene since the last time, if anything. True when it drew.
    bool DrawFrame();
    /// True when nothing but what moves only for looks has changed in the frames since the last drawing, and
    /// its drawing is not due in the next frame. That frame may then be passed by with SkipFrame, which is
    /// cheaper, if the player did nothing: something else that changes in it is drawn a few frames later.
    bool MaySkipFrame() const { return FramesThatMaySkip() > 0; }
    /// How many of the frames to come may be skipped so, the next drawing being due in the one after.
    int FramesThatMaySkip() const;
    /// Counts frames towards the next drawing of what moves only for looks, without drawing.
    void SkipFrame(int frames = 1) {
        m_FramesSinceDrawing += frames;
        m_FramesSinceDrift += frames;
    }
    /// Makes the next frame draw every pixel, as after the window was uncovered.
    void Invalidate() { m_Invalid = true; }
    /// Draws what drifts at half the pace of the rest of what moves only for looks, as a window may. Without
    /// it, as for screenshots, every frame shows everything where it is.
    void SlowDrift() { m_SlowsDrift = true; }

    /// The part of a frame that needs no canvas work. The list lasts until the next is built.
    const DrawList& BuildDrawList();
    Statistics GetStatistics() const;

private:
    Screen CanvasScreen() const;
    void SortPlacements();
    void PaintScene();
    void KeepHiddenPagesWarm();
    void FollowSteadyBack(bool isNewPicture);
    void FollowSteadyPrefix(bool isNewPicture);
    /// Fills m_Drawn for a backdrop of the still parts, anew or for the one that the canvas holds. False
    /// when something that moves has come over a part of the one held.
    bool MarkStillParts(bool anew);
    void DrawBackdrop();
    void UpdateBackdrop(std::size_t held);
    /// Draws the parts that reach into the area, of those that m_Drawn puts in the backdrop or over it.
    void DrawParts(const PixelArea& area, bool inBackdrop);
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
    /// Of m_BackToFront, those that lie behind a cover over the whole view.
    std::size_t m_HiddenCount = 0;
    DrawList m_List;
    DrawList m_Shown;
    DrawList m_Hidden;
    Damage m_Damage;
    Damage m_BackdropDamage;
    std::vector<CanvasVertex> m_InArea;
    Vec2 m_ShownSize{};
    float m_PixelsPerUnit = 1;
    int m_FramesDrawn = 0;
    int m_FramesSinceDrawing = 0;
    bool m_SlowsDrift = false;
    DriftHold m_Drift;
    int m_FramesSinceDrift = 0;
    /// The last frame found nothing changed but what moves only for looks.
    bool m_OnlyAmbientChanged = false;
    int m_FramesToWarming = 0;
    /// How many parts of the list, from the back, the canvas's backdrop shows.
    std::size_t m_BackdropParts = 0;
    /// The fewest parts at the back that have stayed the same, in the frames drawn since the last look.
    std::size_t m_SteadyParts = 0;
    int m_FramesWatched = 0;
    /// Whether the backdrop holds, besides the steady back, every part that moves in no way and that nothing
    /// moving lies under: one for each part that moves in no way, in order.
    bool m_HoldsStillParts = false;
    std::vector<char> m_StillInBackdrop;
    /// Drawn frames in a row in which nothing changed but what moves only for looks.
    int m_CalmFrames = 0;
    /// Of the parts of the list, in order, those that the areas draw over the backdrop.
    std::vector<char> m_Drawn;
    std::vector<PixelArea> m_Movers;
    int m_BackdropsDrawn = 0;
    long long m_PixelsDrawn = 0;
    bool m_Invalid = true;
};

/// The current engine's scene as a window of that many pixels would show it. It needs no window.
Image CaptureScreen(Vec2 pixelSize);

}  // namespace snackvolt
