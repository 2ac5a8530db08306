#pragma once

#include <memory>
#include <span>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace snackvolt {

/// A corner of a triangle, as a canvas takes it.
struct CanvasVertex {
    Vec2 position{};  ///< In pixels from the top left.
    Pixel color;      ///< Multiplies the texture.
    Vec2 uv{};        ///< From (0, 0) at the texture's top left to (1, 1).

    bool operator==(const CanvasVertex&) const = default;
};

/// An image that one canvas can draw with. It must go before that canvas.
class Texture {
public:
    virtual ~Texture() = default;

    /// Takes the rows from `first` up to `end` again, from an image of the same size.
    virtual void UpdateRows(const Image& image, int first, int end) = 0;
};

/// Somewhere to draw textured triangles, filtered bilinearly: a window, or an image in memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    virtual std::unique_ptr<Texture> CreateTexture(Image image) = 0;

    /// Starts a black picture.
    virtual void BeginFrame() = 0;
    /// Three vertices make a triangle, in either winding.
    virtual void DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) = 0;
    /// Shows the picture.
    virtual void EndFrame() = 0;
};

}  // namespace snackvolt
