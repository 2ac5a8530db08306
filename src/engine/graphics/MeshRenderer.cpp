/*
 * A mesh is a list of vertices and a list of indices into it, and drawing hands it to the Painter
 * one triangle at a time. Whatever adds to a mesh must shift its new indices by the number of
 * vertices already there.
 */
#include "engine/graphics/MeshRenderer.h"

#include <glm/common.hpp>

#include "engine/graphics/Painter.h"

namespace snackvolt {

void Mesh::AddRect(Rect rect, Color tint) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({rect.min, {0, 0}, tint});
    vertices.push_back({{rect.max.x, rect.min.y}, {1, 0}, tint});
    vertices.push_back({rect.max, {1, 1}, tint});
    vertices.push_back({{rect.min.x, rect.max.y}, {0, 1}, tint});
    // Two triangles share the diagonal from corner 0 to corner 2. On a mesh with 4 vertices they
    // become 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        triangles.push_back(first + corner);
}

void Mesh::Append(const Mesh& other) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const int index : other.triangles)
        triangles.push_back(first + index);
}

void MeshRenderer::Draw(Painter& painter) const {
    const auto cornerAt = [&](std::size_t index) {
        // An index outside the vertices throws here rather than reading stray memory.
        const Mesh::Vertex& vertex = mesh.vertices.at(mesh.triangles[index]);
        // The Painter takes design units, so positions are scaled by the zoom that Place divides
        // out of the axes.
        return Polygon::Corner{vertex.position * painter.Zoom(), glm::clamp(vertex.uv, 0.0f, 1.0f),
                               vertex.color};
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        const Polygon triangle{cornerAt(first), cornerAt(first + 1), cornerAt(first + 2)};
        if (sprite)
            painter.Draw(sprite, triangle);
        else
            painter.Fill(triangle);
    }
}

}  // namespace snackvolt
