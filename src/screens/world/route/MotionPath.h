#pragma once

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/Curve.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// A smooth road through control points that are local to its object. A place on it is asked for by its
/// "normalized uv", the share of the road's length that lies before it, and is answered in world space.
///
/// The normalized queries need Rebuild (or Rebuild_Truck) first.
class MotionPath final : public Component {
public:
    /// How far above the road the truck is carried while it drives.
    static constexpr float kRaisedRoad = 106.65f;

    explicit MotionPath(std::vector<Vec3> points);

    std::vector<Vec3> controlPoints;
    /// A second road beside the first, on which the truck waits when it has entered a new part.
    std::vector<Vec3> truckPoints;
    float truckpointlength = 0;
    /// The index of each control point that stands for a stage; filled by the StageItemManager.
    std::vector<int> stageindex;
    /// Length samples in each section.
    int samples = 10;
    bool looping = false;

    void Rebuild();
    void Rebuild_Truck();

    /// The normalized uv of a control point.
    float GetNormalizedUV(int index) const;
    float GetNormalizedUVTruck(int index) const;

    /// On the road itself with `start`, otherwise on the raised road.
    Vec3 PointOnNormalizedPath(float uv, bool start) const;
    Vec3 PointOnNormalizedPathTruck(float uv) const;
    /// The way the road runs there.
    Vec3 NormalOnNormalizedPath(float uv) const { return NormalOnPath(NormalizedUV(uv)); }

    /// The spline's own parameter at a normalized uv, which the next two take.
    float NormalizedUV(float uv) const { return m_Road.uvLUT.Evaluate(uv); }
    Vec3 PointOnPath(float t) const;
    Vec3 NormalOnPath(float t) const;

    Vec3 centerPoint() const;
    float length() const;

private:
    /// From a share of the length to the spline's parameter, and from that to the direction.
    struct Lookup {
        Curve uvLUT{}, xLUT{}, yLUT{}, zLUT{};
    };

    Lookup BuildLookup(std::span<const Vec3> points, float pathLength);
    Vec3 ToWorld(Vec3 local) const;

    Lookup m_Road;
    Lookup m_TruckRoad;
};

}  // namespace snackvolt
