#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

/// Draws hundreds of sprites that never move, without an object for each.
class SpriteScatter final : public Graphic {
public:
    struct Item {
        Sprite sprite;
        Rect area;
        bool mirrored = false;
        Color tint = kWhite;
    };

    /// From back to front.
    explicit SpriteScatter(std::vector<Item> items) : m_Items(std::move(items)) {}

    void Draw(Painter& painter) const override;

private:
    std::vector<Item> m_Items;
};

}  // namespace snackvolt
