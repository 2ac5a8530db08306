/*
 * Turns a share of the road's length into a point or a direction. The spline's parameter does not
 * run evenly with distance, so BuildLookup samples a road and tabulates the parameter for each
 * share and the direction for each parameter. The truck's road has tables and a stored length of
 * its own, while length() measures the main road afresh at each call.
 */
#include "screens/world/route/MotionPath.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "screens/world/route/CatmullRom.h"

namespace snackvolt {
namespace {

constexpr int kFewestSamples = 2;
/// The truck's road lies to the right of the real one, except where that would leave the screen.
constexpr Vec2 kTruckOffset{140, 30};
constexpr float kTruckSwitchesSideAt = 220;

float ShareUpTo(std::span<const Vec3> points, int index, float pathLength) {
    // One point makes no spline, so index 0 is answered directly. Otherwise the points up to index
    // are measured as a road of their own, whose last section can bend a little differently.
    return index == 0 ? 0 : CatmullRom::Length(points.first(index + 1)) / pathLength;
}

}  // namespace

MotionPath::MotionPath(std::vector<Vec3> points) : controlPoints(std::move(points)) {
    if (controlPoints.size() < 2) controlPoints = {{0, 0, -5}, {0, 0, 5}};
    for (const Vec3& point : controlPoints) {
        // A point at x = 200 gets its truck point at 340, one at x = 300 at 160.
        const float sideways = point.x > kTruckSwitchesSideAt ? -kTruckOffset.x : kTruckOffset.x;
        truckPoints.push_back(point + Vec3{sideways, kTruckOffset.y, 0});
    }
    // Measured only here, so truckPoints must not change afterwards without a new length.
    truckpointlength = CatmullRom::Length(truckPoints);
}

void MotionPath::Rebuild() {
    m_Road = BuildLookup(controlPoints, length());
}

void MotionPath::Rebuild_Truck() {
    m_TruckRoad = BuildLookup(truckPoints, truckpointlength);
}

MotionPath::Lookup MotionPath::BuildLookup(std::span<const Vec3> points, float pathLength) {
    samples = std::max(samples, kFewestSamples);
    looping = points.front() == points.back();
    const int steps = (static_cast<int>(points.size()) - 1) * samples;

    std::vector<Curve::Key> shares{{0, 0}};
    std::vector<Curve::Key> directions[3];
    const auto keyDirection = [&](float t, Vec3 direction) {
        for (int axis = 0; axis < 3; ++axis)
            directions[axis].push_back({t, direction[axis], Ease::Linear});
    };

    const Vec3 lastSample = CatmullRom::PointAt(points, 1 - 1 / static_cast<float>(steps));
    // On a closed road the same direction is keyed at 0 and 1, so the heading does not jump at the
    // seam.
    const Vec3 closing = Normalized(points.back() - lastSample);
    if (looping) keyDirection(0, closing);

    Vec3 previous = points.front();
    float travelled = 0;
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec3 point = CatmullRom::PointAt(points, t);
        travelled += Length(point - previous);
        // Share first, parameter second: if half the length is covered at t = 0.25, the key is
        // (0.5, 0.25).
        shares.push_back({travelled / pathLength, t, Ease::Linear});
        keyDirection(t, Normalized(point - previous));
        previous = point;
    }
    // The chords summed here and pathLength come from different samplings, so the end is pinned to
    // exactly 1.
    shares.push_back({1, 1, Ease::Linear});
    if (looping) keyDirection(1, closing);

    return {Curve{std::move(shares)}, Curve{std::move(directions[0])}, Curve{std::move(directions[1])},
            Curve{std::move(directions[2])}};
}

float MotionPath::GetNormalizedUV(int index) const {
    return ShareUpTo(controlPoints, index, length());
}

float MotionPath::GetNormalizedUVTruck(int index) const {
    return ShareUpTo(truckPoints, index, truckpointlength);
}

Vec3 MotionPath::PointOnNormalizedPath(float uv, bool start) const {
    const Vec3 lift{0, start ? 0 : kRaisedRoad, 0};
    return ToWorld(CatmullRom::PointAt(controlPoints, NormalizedUV(uv)) + lift);
}

Vec3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
    return ToWorld(CatmullRom::PointAt(truckPoints, m_TruckRoad.uvLUT.Evaluate(uv)));
}

Vec3 MotionPath::PointOnPath(float t) const {
    return ToWorld(CatmullRom::PointAt(controlPoints, t));
}

Vec3 MotionPath::NormalOnPath(float t) const {
    const Affine toWorld = Object().LocalToWorld();
    // Only the axes are used, as a direction must not be shifted by the object's position; z
    // passes through unchanged.
    return {toWorld.xAxis * m_Road.xLUT.Evaluate(t) + toWorld.yAxis * m_Road.yLUT.Evaluate(t),
            m_Road.zLUT.Evaluate(t)};
}

Vec3 MotionPath::centerPoint() const {
    Vec3 sum{};
    for (const Vec3& point : controlPoints)
        sum += point;
    return ToWorld(sum / static_cast<float>(controlPoints.size()));
}

float MotionPath::length() const {
    return CatmullRom::Length(controlPoints);
}

Vec3 MotionPath::ToWorld(Vec3 local) const {
    return {Object().LocalToWorld().Apply(local), Object().Position().z + local.z};
}

}  // namespace snackvolt
