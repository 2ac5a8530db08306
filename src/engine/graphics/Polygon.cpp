/*
 * Keeps a convex shape as a ring of corners, the first m_Count of a fixed array, and cuts it along
 * lines. A cut walks the ring edge by edge and writes it anew, blending position, texture
 * coordinates and colour alike where an edge crosses the line.
 */
#include "engine/graphics/Polygon.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace snackvolt {
namespace {

Polygon::Corner Between(const Polygon::Corner& from, const Polygon::Corner& to, float share) {
    return {Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
            Lerp(from.color, to.color, share)};
}

}  // namespace

Polygon::Polygon(const Corner& first, const Corner& second, const Corner& third)
    : m_Corners{first, second, third}, m_Count(3) {}

// The corners go around the rectangle, since Cut takes neighbours in the array as edges.
Polygon::Polygon(Rect rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color)
    : m_Corners{{{rect.min, uvAtMin, color},
                 {{rect.max.x, rect.min.y}, {uvAtMax.x, uvAtMin.y}, color},
                 {rect.max, uvAtMax, color},
                 {{rect.min.x, rect.max.y}, {uvAtMin.x, uvAtMax.y}, color}}},
      m_Count(4) {}

Rect Polygon::Bounds() const {
    Rect bounds{m_Corners[0].position, m_Corners[0].position};
    for (std::size_t index = 1; index < m_Count; ++index) {
        bounds.min = glm::min(bounds.min, m_Corners[index].position);
        bounds.max = glm::max(bounds.max, m_Corners[index].position);
    }
    return bounds;
}

void Polygon::Transform(const Affine& transform) {
    for (Corner& corner : Corners())
        corner.position = transform.Apply(corner.position);
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    // Read from a copy, because the kept corners overwrite the array from its start.
    const Polygon whole = *this;
    m_Count = 0;
    const auto keep = [this](const Corner& corner) {
        if (m_Count < kMostCorners) m_Corners[m_Count++] = corner;
    };
    for (std::size_t index = 0; index < whole.m_Count; ++index) {
        const Corner& from = whole.m_Corners[index];
        const Corner& to = whole.m_Corners[(index + 1) % whole.m_Count];
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        // A corner on the line has depth 0 and is kept here alone: the strict tests below add no
        // second one there.
        if (fromDepth >= 0) keep(from);
        // Always from the inside out, so that two shapes that share an edge agree on where it is cut.
        if (fromDepth > 0 && toDepth < 0) keep(Between(from, to, fromDepth / (fromDepth - toDepth)));
        // With toDepth 3 and fromDepth -1, the new corner lies 3 / 4 of the way from `to` to
        // `from`.
        if (fromDepth < 0 && toDepth > 0) keep(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
    if (m_Count < 3) m_Count = 0;
}

void Polygon::CutTo(Rect rect) {
    // Measured once: cuts only shrink the shape, so a side that it doesn't cross now needs no cut
    // later.
    const Rect bounds = Bounds();
    if (bounds.min.x < rect.min.x) Cut(rect.min, {1, 0});
    if (bounds.min.y < rect.min.y) Cut(rect.min, {0, 1});
    if (bounds.max.x > rect.max.x) Cut(rect.max, {-1, 0});
    if (bounds.max.y > rect.max.y) Cut(rect.max, {0, -1});
}

Rect BoundsAfter(const Affine& transform, Rect rect) {
    const Vec2 size = rect.Size();
    // Each axis adds its absolute reach: a 4 by 2 rectangle after a quarter turn gives (0, 4) +
    // (2, 0), so 2 by 4.
    return Rect::Centred(transform.Apply(rect.Centre()),
                         glm::abs(transform.xAxis) * size.x + glm::abs(transform.yAxis) * size.y);
}

}  // namespace snackvolt
