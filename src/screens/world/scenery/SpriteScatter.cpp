/*
 * Draws the items in list order, so that later ones cover earlier ones, and skips those out of
 * view.
 */
#include "screens/world/scenery/SpriteScatter.h"

#include "engine/graphics/Painter.h"

namespace snackvolt {

void SpriteScatter::Draw(Painter& painter) const {
    for (const Item& item : m_Items) {
        if (!painter.IsInView(item.area)) continue;
        // Swapping the horizontal texture ends, 1 to 0 instead of 0 to 1, mirrors the sprite
        // within the same area.
        const float left = item.mirrored ? 1 : 0;
        painter.Draw(item.sprite, Polygon{item.area, {left, 0}, {1 - left, 1}, item.tint});
    }
}

}  // namespace snackvolt
