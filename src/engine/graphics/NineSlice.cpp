/*
 * The constructor finds four matching lines on each axis, in the rectangle and as shares of the
 * sprite, and ShareAt interpolates between the two nearest to a point.
 */
#include "engine/graphics/NineSlice.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/graphics/SpriteCatalog.h"

namespace snackvolt {
namespace {

// With borders of 20 + 20 across and none in height, a sprite 50 high on an area of 200 by 100
// gets scale 2, so its ends are 40 wide. The loop then lowers the scale wherever the borders would
// overrun the area.
float BorderScale(const SpriteInfo& sprite, Vec2 size) {
    const Vec2 borders = sprite.borderLeftBottom + sprite.borderRightTop;
    float scale = 1;
    if (borders.y == 0) scale = size.y / sprite.size.y;
    if (borders.x == 0) scale = size.x / sprite.size.x;
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}

}  // namespace

NineSlice::NineSlice(const SpriteInfo& sprite, Rect area) {
    const float scale = BorderScale(sprite, area.Size());
    positions = {area.min, area.min + sprite.borderLeftBottom * scale,
                 area.max - sprite.borderRightTop * scale, area.max};
    shares = {Vec2{0}, sprite.borderLeftBottom / sprite.size, 1.0f - sprite.borderRightTop / sprite.size,
              Vec2{1}};
}

Vec2 NineSlice::ShareAt(Vec2 point) const {
    Vec2 share{};
    for (const int axis : {0, 1}) {
        const int band = point[axis] < positions[1][axis] ? 0 : point[axis] <= positions[2][axis] ? 1 : 2;
        const float width = positions[band + 1][axis] - positions[band][axis];
        // A band has no width where there is no border, or where borders fill the area; it then
        // gives its first line instead of dividing by zero.
        const float along = width > 0 ? (point[axis] - positions[band][axis]) / width : 0;
        share[axis] = Lerp(shares[band][axis], shares[band + 1][axis], along);
    }
    return share;
}

}  // namespace snackvolt
