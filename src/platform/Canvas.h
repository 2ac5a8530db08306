#pragma once

#include <memory>
#include <span>

#include <glm/vec2.hpp>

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

/// A rectangle of whole pixels from the top left, `max` just outside it.
struct PixelArea {
    glm::ivec2 min{};
    glm::ivec2 max{};

    /// The whole pixels that hold every point of `area`, within `size`.
    static PixelArea Around(const Rect& area, glm::ivec2 size);

    int Width() const { return max.x - min.x; }
    int Height() const { return max.y - min.y; }
    long long Pixels() const { return IsEmpty() ? 0 : static_cast<long long>(Width()) * Height(); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Overlaps(const Rect& area) const {
        return min.x < area.max.x && area.min.x < max.x && min.y < area.max.y && area.min.y < max.y;
    }
    /// The least area that holds both.
    PixelArea Joined(const PixelArea& other) const;
    bool operator==(const PixelArea&) const = default;
};

/// An image that one canvas can draw with. It must go before that canvas.
class Texture {
public:
    virtual ~Texture() = default;

    /// Takes the rows from `first` up to `end` again, from an image of the same size.
    virtual void UpdateRows(const Image& image, int first, int end) = 0;
};

/// Somewhere to draw textured triangles, filtered bilinearly: a window, or an image in memory. It keeps the
/// picture that it showed last, so that a frame need only draw again the areas that have changed.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    virtual std::unique_ptr<Texture> CreateTexture(Image image) = 0;

    /// False when the canvas no longer has the picture that it showed last, as when it is new, has changed
    /// size or lost its memory. The next frame must then draw every pixel.
    virtual bool HoldsPicture() const = 0;
    /// Starts a frame on the picture that was shown last.
    virtual void BeginFrame() = 0;
    /// Makes an area black, and keeps what is drawn next inside it, up to the next area.
    virtual void StartArea(const PixelArea& area) = 0;
    /// The same, but the area starts as the backdrop shows it.
    virtual void StartAreaOnBackdrop(const PixelArea& area) = 0;
    /// Starts a new backdrop: a picture of its own, which what is drawn up to EndBackdrop goes into, over
    /// black. It comes before the frame's first area, and lasts until the next or until the canvas changes
    /// size.
    virtual void BeginBackdrop() = 0;
    /// Instead of BeginBackdrop: goes on drawing into the backdrop as it was left, in an area that is made
    /// black and keeps what is drawn next inside it, up to the next area. The canvas must have kept its size.
    virtual void StartBackdropArea(const PixelArea& area) = 0;
    virtual void EndBackdrop() = 0;
    /// Three vertices make a triangle, in either winding.
    virtual void DrawTriangles(const Texture& texture, std::span<const CanvasVertex> vertices) = 0;
    /// Shows the picture, of which only the areas of this frame have changed.
    virtual void EndFrame() = 0;
};

}  // namespace snackvolt
