#pragma once

#include "engine/Screen.h"
#include "platform/Canvas.h"

namespace snackvolt {

/// Takes what a window would and draws nothing, so that only the game's own share of a frame is timed.
class BlindCanvas final : public Canvas {
public:
    Vec2 Size() const override { return kDesignSize; }
    std::unique_ptr<Texture> CreateTexture(Image) override { return std::make_unique<BlindTexture>(); }
    void BeginFrame() override {}
    void DrawTriangles(const Texture&, std::span<const CanvasVertex>) override {}
    void EndFrame() override {}

private:
    struct BlindTexture final : Texture {
        void UpdateRows(const Image&, int, int) override {}
    };
};

}  // namespace snackvolt
