/*
 * Evaluates the curve from four points at a time: the two ends of a section and their neighbours.
 * PointAt finds the section for t, Extended supplies the neighbours beyond the list's ends, and
 * Length adds up chords between calls of PointAt. All of it needs at least two points.
 */
#include "screens/world/route/CatmullRom.h"

#include <algorithm>

#include "engine/Math.h"

namespace snackvolt {
namespace {

constexpr int kLengthSamplesPerPoint = 20;

/// The list with one more point at each end, which gives the end sections their tangents.
Vec3 Extended(std::span<const Vec3> points, int index) {
    const int last = static_cast<int>(points.size()) - 1;
    if (index >= 0 && index <= last) return points[index];

    // A closed list repeats its end point, so the neighbour lies one further in; an open one is
    // extended straight, 0 and 10 giving -10.
    const bool closed = points.front() == points.back();
    if (index < 0) return closed ? points[last - 1] : points[0] + (points[0] - points[1]);
    return closed ? points[1] : points[last] + (points[last] - points[last - 1]);
}

}  // namespace

Vec3 CatmullRom::PointAt(std::span<const Vec3> points, float t) {
    const int sections = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(sections);
    // With 4 points, t = 0.5 gives section 1 and u = 0.5; t = 1 would give section 3, so it is
    // held at 2 with u = 1.
    const int section = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(section);

    const Vec3 before = Extended(points, section - 1);
    const Vec3 from = points[section];
    const Vec3 to = points[section + 1];
    const Vec3 after = Extended(points, section + 2);
    const Vec3 cubic = -before + 3.0f * from - 3.0f * to + after;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * u * ((cubic * u + square) * u + (to - before));
}

float CatmullRom::Length(std::span<const Vec3> points) {
    const int samples = kLengthSamplesPerPoint * static_cast<int>(points.size());
    float length = 0;
    Vec3 previous = points.front();
    for (int sample = 1; sample <= samples; ++sample) {
        const Vec3 point = PointAt(points, static_cast<float>(sample) / static_cast<float>(samples));
        length += snackvolt::Length(point - previous);
        previous = point;
    }
    return length;
}

}  // namespace snackvolt
