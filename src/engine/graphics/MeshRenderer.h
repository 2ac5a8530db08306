#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

/// Triangles. Unlike sizes, their positions are in the same units as the object's position.
struct Mesh {
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};  ///< Within the sprite, from (0, 0) at its bottom left to (1, 1). Beyond that it is
                    ///< clamped.
        Color color = kWhite;
    };

    std::vector<Vertex> vertices;
    std::vector<int> triangles;  ///< Three indices each, in either winding.

    /// Adds a rectangle that shows the whole sprite.
    void AddRect(Rect rect, Color tint = kWhite);
    void Append(const Mesh& other);
};

/// Draws a mesh, textured with a sprite or, without one, in plain colour.
class MeshRenderer final : public Graphic {
public:
    explicit MeshRenderer(Sprite texture = {}) : sprite(texture) {}

    Mesh mesh;
    Sprite sprite;

    void Draw(Painter& painter) const override;
};

}  // namespace snackvolt
