#pragma once

#include <array>

#include "platform/Geometry.h"

namespace snackvolt {

struct SpriteInfo;

/// How a sprite is spread over a rectangle: the four lines on each axis between which it stretches evenly.
///
/// Borders keep their size while they fit, and otherwise shrink together, so corners stay round. A sprite
/// with borders on one axis only, such as a ribbon, scales its ends with its thickness.
struct NineSlice {
    NineSlice(const SpriteInfo& sprite, Rect area);

    /// The point of the sprite, from (0, 0) to (1, 1), that shows at a point of the rectangle.
    Vec2 ShareAt(Vec2 point) const;

    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> shares;
};

}  // namespace snackvolt
