#pragma once

#include <optional>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

/// Draws a sprite. One that has slices keeps its corners when it is resized.
class SpriteRenderer final : public Graphic {
public:
    enum class Sizing {
        Stretch,
        Fit,   ///< As large as fits in `size` without changing its shape.
        Tile,  ///< Repeated at its natural size.
    };
    enum class Fill { FromLeft, FromBottom, Clockwise };

    explicit SpriteRenderer(Sprite shown = {}, std::optional<Vec2> shownSize = {})
        : sprite(shown), size(shownSize) {}

    Sprite sprite;
    /// Without one, the sprite's natural size.
    std::optional<Vec2> size;
    Sizing sizing = Sizing::Stretch;
    /// The point of the sprite that sits on the object; (0, 0) is its bottom left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// The share that is drawn, as for a bar. It is clamped to 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;
    /// The sprite has no pixel that shows what lies behind. Over the whole view, drawn whole, it spares the
    /// renderer the text behind it.
    bool opaque = false;
    /// The drawing lies within the circle inside it, as sails or rays that turn do. It is drawn as an octagon
    /// around that circle, which turned reaches less far than the square and covers less.
    bool round = false;

    Vec2 Size() const { return size.value_or(sprite.Size()); }

    void Draw(Painter& painter) const override;
};

}  // namespace snackvolt
