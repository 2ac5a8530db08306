#pragma once

namespace snackvolt {

class GameObject;

/// Adds the game manager, the pool and the core's services to the main scene.
void BuildCore(GameObject& root);

}  // namespace snackvolt
