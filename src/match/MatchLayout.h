#pragma once

namespace snackvolt {

class GameObject;

/// Adds the stage under `root`: its controller, the game field with its managers, MatchCamera, and the tap
/// catcher of bonus time. The core must have been built.
void BuildMatch(GameObject& root);

}  // namespace snackvolt
