#pragma once

namespace snackvolt {

class GameObject;

/// Adds the reward layer to the main scene, after the stage screen, on which it puts its buttons.
void BuildRewards(GameObject& sceneRoot);

}  // namespace snackvolt
