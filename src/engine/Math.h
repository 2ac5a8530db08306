#pragma once

#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

namespace snackvolt {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The value at fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// `v` at length 1; the zero vector stays zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 0 ? v / length : v;
}

/// The unit vector at an angle, in degrees anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// The way back: the angle at which `v` points, in degrees anticlockwise from the x axis.
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

/// A transform of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The transform that applies `inner` first and this one after it.
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool operator==(const Affine&) const = default;

    /// The point that Apply takes to `point`; the origin when the transform is flat.
    Vec2 Unapply(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
               determinant;
    }
};

}  // namespace snackvolt
