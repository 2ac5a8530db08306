#pragma once

#include "screens/world/scenery/Landscape.h"

namespace snackvolt {

class Camera;
class GameObject;

// The moving things of the map. Each Build function fills an inactive object that stands on the ground.

/// Adds the AnimationManager, with the effects that the ornaments share.
void AddOrnamentScheduler(GameObject& root, Camera& camera);

/// The object stands in the middle of the room that the sight takes.
void BuildSight(GameObject& object, const Sight& sight, const Landscape& landscape);
/// A sign, a plant or a string of lanterns; `turn` counts up along the road and picks one.
void BuildWaysideOrnament(GameObject& object, int turn, const Landscape& landscape);
void BuildSignboard(GameObject& object, int textRow);
void BuildBoat(GameObject& object, const Landscape& landscape);
void BuildDuck(GameObject& object);
void BuildClouds(GameObject& object);

/// The room that a sight takes.
Vec2 SizeOf(const Sight& sight);

}  // namespace snackvolt
