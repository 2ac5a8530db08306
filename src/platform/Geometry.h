/*
 * Holds the plain value types for positions, rectangles and colours. They check nothing: a Rect
 * expects `min` not to exceed `max`, and colour channels are not clamped.
 */
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace snackvolt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    // The min edges belong to the rectangle and the max edges don't, so a point on the border
    // between two adjoining rectangles lies in just one.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that only share an edge don't overlap: 0 to 10 and 10 to 20 fail on 10 < 10.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Hex(0xff8800) is an opaque orange.
    static constexpr Color Hex(std::uint32_t rgb) { return Rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    // Replaces the opacity; multiplying by a colour scales it instead.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace snackvolt
