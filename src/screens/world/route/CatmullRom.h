#pragma once

#include <span>

#include "platform/Geometry.h"

namespace snackvolt {

/// The uniform Catmull-Rom spline through two or more points. It is closed when the first and last are equal.
namespace CatmullRom {

/// The point at `t`, which runs from 0 to 1 and gives each section between two points an equal share.
Vec3 PointAt(std::span<const Vec3> points, float t);
float Length(std::span<const Vec3> points);

}  // namespace CatmullRom

}  // namespace snackvolt
