#pragma once

#include "platform/Canvas.h"

namespace snackvolt {

/// Draws into an image with the processor alone, by the same rules as a graphics card. SDL's own software
/// renderer won't do: it snaps to whole pixels, doesn't filter, and can't blend premultiplied colours.
class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(Vec2 size) { Resize(size); }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// A new size starts a new picture.
    void Resize(Vec2 size);
    /// What has been drawn, opaque.
    const Image& Picture() const { return m_Picture; }

    Vec2 Size() const override { return {m_Picture.Width(), m_Picture.Height()}; }
    std::unique_ptr<Texture> CreateTexture(Image image) override;
    bool HoldsPicture() const override { return m_HoldsPicture; }
    void BeginFrame() override {}
    void StartArea(const PixelArea& area) override;
    void StartAreaOnBackdrop(const PixelArea& area) override;
    void BeginBackdrop() override;
    void StartBackdropArea(const PixelArea& area) override;
    void EndBackdrop() override { m_Target = &m_Picture; }
    void DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) override;
    void EndFrame() override { m_HoldsPicture = true; }

private:
    /// Makes an area of the target black, and keeps what is drawn next inside it.
    void ClearArea(const PixelArea& area);
    /// Of the picture's size.
    void TargetBackdrop();

    Image m_Picture;
    Image m_Backdrop;
    /// Where triangles go: the picture or the backdrop.
    Image* m_Target = &m_Picture;
    PixelArea m_Area;
    bool m_HoldsPicture = false;
};

}  // namespace snackvolt
