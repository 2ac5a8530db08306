#pragma once

#include <array>
#include <span>

#include "engine/Math.h"

namespace snackvolt {

/// A small convex shape with texture coordinates and colours: what graphics hand to the Painter.
class Polygon {
public:
    struct Corner {
        Vec2 position{};
        Vec2 uv{};
        Color color = kWhite;
    };

    Polygon(const Corner& first, const Corner& second, const Corner& third);
    /// A rectangle, given the texture coordinates of its `min` and `max` corners.
    Polygon(Rect rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color = kWhite);

    /// Empty once all of it has been cut away.
    std::span<Corner> Corners() { return {m_Corners.data(), m_Count}; }
    Rect Bounds() const;

    void Transform(const Affine& transform);
    /// Keeps the part that lies on the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(Rect rect);

private:
    /// Each cut may add a corner: a rectangle, six cuts of a graphic's own (the four of a round sprite and
    /// the two of a fill) and the four of a clip.
    static constexpr std::size_t kMostCorners = 14;

    std::array<Corner, kMostCorners> m_Corners;
    std::size_t m_Count;
};

/// The upright rectangle that just holds a transformed one.
Rect BoundsAfter(const Affine& transform, Rect rect);

}  // namespace snackvolt
