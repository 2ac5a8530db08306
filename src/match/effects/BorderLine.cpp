#include <glm/geometric.hpp>

#include "engine/Math.h"
#include "match/effects/Border.h"

namespace snackvolt {
namespace {

/// Two directions are at a right angle when their dot product is nearer to zero than this.
constexpr float kRightAngleSlack = 0.1f;
/// How far a rounded corner's middle point moves in, as a share of the radius.
constexpr float kCornerInset = 0.3f;

Vec2 NormalOf(Vec2 direction) {
    return Normalized(Vec2{-direction.y, direction.x});
}

/// How far along the path each point lies.
std::vector<float> DistancesAlong(const std::vector<Vec2>& path) {
    std::vector<float> distances{0};
    for (std::size_t index = 1; index < path.size(); ++index)
        distances.push_back(distances.back() + Length(path[index] - path[index - 1]));
    return distances;
}

}  // namespace

std::vector<Vec2> Border::MakeRound(const std::vector<Vec2>& vec, float radius) {
    if (vec.size() < 2) return vec;
    std::vector<Vec2> rounded;
    const std::size_t last = vec.size() - 1;
    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 point = vec[index];
        const Vec2 back = Normalized(vec[index == 0 ? last - 1 : index - 1] - point);
        const Vec2 ahead = Normalized(vec[index + 1] - point);
        if (std::abs(glm::dot(back, ahead)) < kRightAngleSlack) {
            rounded.push_back(point + back * radius);
            rounded.push_back(point + (back + ahead) * radius * kCornerInset);
            rounded.push_back(point + ahead * radius);
        } else {
            rounded.push_back(point);
        }
    }
    rounded.push_back(rounded.front());
    return rounded;
}

Mesh Border::CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                            bool closed, LineOffset Loffset) {
    Mesh line;
    if (pos.size() < 2) return line;
    const int last = static_cast<int>(pos.size()) - 1;
    for (int vertex = 0; vertex < 2 * last; vertex += 2)
        line.triangles.insert(line.triangles.end(),
                              {vertex, vertex + 1, vertex + 2, vertex + 1, vertex + 3, vertex + 2});

    // A whole number of repeats, so that the texture meets itself where a loop closes.
    const std::vector<float> distances = DistancesAlong(pos);
    const float repeatsPerUnit = std::round(distances.back()) * uvScale / distances.back();

    const Vec2 lastSegment = pos[last] - pos[last - 1];
    const Vec2 beyondEnd = closed ? pos[1] - pos[0] : lastSegment;
    Vec2 previousNormal = closed ? NormalOf(lastSegment) : Vec2{0, 0};
    for (int index = 0; index <= last; ++index) {
        const Vec2 normal = NormalOf(index < last ? pos[index + 1] - pos[index] : beyondEnd);
        const Vec2 mitre = Normalized(previousNormal + normal);
        previousNormal = normal;

        // Only a centred line keeps its width through a bend.
        const bool centred = Loffset == LineOffset::Centered;
        const Vec2 across = mitre * (centred ? lineWidth / glm::dot(mitre, normal) : lineWidth);
        const float shareInside = centred ? 0.5f : Loffset == LineOffset::Inner ? 1.0f : 0.0f;
        const Vec2 inside = pos[index] - across * shareInside;
        const float along = distances[index] * repeatsPerUnit;
        line.vertices.push_back({inside, {along, flipY ? 1 : 0}});
        line.vertices.push_back({inside + across, {along, flipY ? 0 : 1}});
    }
    return line;
}

}  // namespace snackvolt
