#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace snackvolt {

/// The course of the road through one part of the route, in the part's own space.
///
/// The road swings from side to side. A part begins on the bridge over its border river, at y = 0, and every
/// part begins alike, so that each can be planned alone and still meet the next.
struct RoadPlan {
    /// The outermost point of a swing. Across from it lies the open ground that holds the sights.
    struct Bend {
        Vec2 apex;
        bool bridged = false;  ///< The road crosses a river here, in place of passing a stage.
    };

    /// The same count and seed always give the same road. `stages` is a multiple of 50.
    static RoadPlan Make(int stages, std::uint64_t seed);

    /// For a MotionPath: z is 0 on the stages, the last of which is the first stage of the next part.
    std::vector<Vec3> controlPoints;
    /// From this part's border to the next one's.
    std::vector<Bend> bends;

    float Height() const { return bends.back().apex.y; }
    /// The middle of the road from border to border, in short steps that always lead upwards.
    std::vector<Vec2> CentreLine() const;
};

}  // namespace snackvolt
