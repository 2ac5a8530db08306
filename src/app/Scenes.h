#pragma once

namespace snackvolt {

class GameObject;

/// Builds every layer of the game under `root` and connects their ports.
void BuildMainScene(GameObject& root);

}  // namespace snackvolt
