#pragma once

#include "platform/Geometry.h"

namespace snackvolt {

/// The size of the game's design area. Its origin is at the centre, with y up.
inline constexpr Vec2 kDesignSize{720, 1280};
/// Half the design height: the unit of distances that are given as fractions of the view.
inline constexpr float kViewUnit = kDesignSize.y / 2;

/// The design area and the window that shows it. The whole area is always in view, centred and as large as
/// fits, so nothing in a game depends on the window's shape. Owned by the Engine.
struct Screen {
    Vec2 designSize = kDesignSize;
    Vec2 windowSize = kDesignSize;  ///< In pixels.

    Rect DesignArea() const { return Rect::Centred({}, designSize); }

    float PixelsPerUnit() const {
        const Vec2 ratio = windowSize / designSize;
        return ratio.x < ratio.y ? ratio.x : ratio.y;
    }

    /// Pixels count from the window's top left corner.
    Vec2 ToPixels(Vec2 design) const {
        return windowSize * 0.5f + Vec2{design.x, -design.y} * PixelsPerUnit();
    }
    Vec2 ToDesign(Vec2 pixels) const { return (pixels - windowSize * 0.5f) * Vec2{1, -1} / PixelsPerUnit(); }
};

}  // namespace snackvolt
