/*
 * Lays a repeating tile along a line as a mesh of quads. Paced first spaces points evenly, and
 * each pair of neighbours then becomes one quad, six to a tile. A line of fewer than two points
 * gives an empty mesh.
 */
#include "screens/world/scenery/Ribbon.h"

#include <algorithm>

#include "engine/Math.h"

namespace snackvolt {
namespace {

constexpr float kOverhang = 4;
constexpr int kStepsPerTile = 6;

/// Points at equal distances along the line, from its start to just past its end.
std::vector<Vec2> Paced(std::span<const Vec2> line, float pace) {
    std::vector<Vec2> points;
    float along = 0;
    for (std::size_t index = 1; index < line.size(); ++index) {
        const float length = Length(line[index] - line[index - 1]);
        const float limit = index + 1 == line.size() ? length + pace : length;
        // The rest carries over: at pace 20, a section of 50 gives points at 0, 20 and 40, and the
        // next starts at 10. The last section runs on past its end.
        for (; along < limit; along += pace)
            points.push_back(Lerp(line[index - 1], line[index], along / length));
        along -= length;
    }
    return points;
}

}  // namespace

Mesh RibbonAlong(std::span<const Vec2> line, Sprite tile) {
    if (!tile) return {};
    const Vec2 size = tile.Size();
    // A tile 128 wide gives (128 - 8) / 6 = 20.
    const float pace = (size.x - 2 * kOverhang) / kStepsPerTile;
    const std::vector<Vec2> points = Paced(line, pace);
    const int last = static_cast<int>(points.size()) - 1;

    Mesh mesh;
    const auto addCrossing = [&](int index, int stepInTile) {
        const Vec2 heading = Normalized(points[std::min(index + 1, last)] - points[std::max(index - 1, 0)]);
        const Vec2 toLeft = Vec2{-heading.y, heading.x} * (size.y / 2);
        const float u = (kOverhang + pace * static_cast<float>(stepInTile)) / size.x;
        mesh.vertices.push_back({points[index] - toLeft, {u, 0}});
        mesh.vertices.push_back({points[index] + toLeft, {u, 1}});
    };
    // Quads share no vertices, because u jumps back where a new tile begins.
    for (int index = 0; index < last; ++index) {
        const int first = static_cast<int>(mesh.vertices.size());
        addCrossing(index, index % kStepsPerTile);
        addCrossing(index + 1, index % kStepsPerTile + 1);
        for (const int corner : {0, 2, 3, 0, 3, 1})
            mesh.triangles.push_back(first + corner);
    }
    return mesh;
}

}  // namespace snackvolt
