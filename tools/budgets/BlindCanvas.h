#pragma once

#include "engine/Screen.h"
#include "platform/Canvas.h"

namespace snackvolt {

/// Takes what a window would and draws nothing, so that only the game's own share of a frame is timed.
class BlindCanvas final : public Canvas {
public:
    Vec2 Size() const override { return kDesignSize; }
    std::unique_ptr<Texture> CreateTexture(Image) override { return std::make_unique<BlindTexture>(); }
    bool HoldsPicture() const override { return m_HasShown; }
    void BeginFrame() override {}
    void StartArea(const PixelArea&) override {}
    void StartAreaOnBackdrop(const PixelArea&) override {}
    void BeginBackdrop() override {}
    void StartBackdropArea(const PixelArea&) override {}
    void EndBackdrop() override {}
    void DrawTriangles(const Texture&, std::span<const CanvasVertex>) override {}
    void EndFrame() override { m_HasShown = true; }

private:
    struct BlindTexture final : Texture {
        void UpdateRows(const Image&, int, int) override {}
    };

    bool m_HasShown = false;
};

}  // namespace snackvolt
