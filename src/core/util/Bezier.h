#pragma once

#include "platform/Geometry.h"

namespace snackvolt {

/// A cubic curve from p0 to p3. The handles p1 and p2 are relative to those ends.
struct Bezier {
    Vec3 p0{}, p1{}, p2{}, p3{};

    Vec3 GetPointAtTime(float t) const { return Bezier3(p0, p0 + p1, p3 + p2, p3, t); }

    /// A point of the quadratic curve, for Vec2 or Vec3.
    template <class Point>
    static Point Bezier2(Point start, Point control, Point end, float t) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }

    /// A point of the cubic curve from `s` to `e` with the control points `st` and `et`.
    template <class Point>
    static Point Bezier3(Point s, Point st, Point et, Point e, float t) {
        return s + t * (3.0f * (st - s) + t * (3.0f * (s - 2.0f * st + et) + t * (e - s + 3.0f * (st - et))));
    }
};

}  // namespace snackvolt
