#pragma once

#include <cstdint>

#include "screens/world/route/RoadPlan.h"
#include "screens/world/scenery/Landscape.h"

namespace snackvolt {

class GameObject;

/// How much of the map there is above the last bridge.
inline constexpr float kRouteEndHeight = 400;

/// Lays a landscape along one part's road, when that part first comes into view. The same seed always gives
/// the same scenery.
void AddScenery(GameObject& part, RoadPlan road, const Landscape& landscape, std::uint64_t seed);

/// Closes the map with a last bridge that leads into the clouds.
void AddRouteEnd(GameObject& part, Vec2 bridge, const Landscape& landscape);

}  // namespace snackvolt
