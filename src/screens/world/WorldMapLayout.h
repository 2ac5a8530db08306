#pragma once

namespace snackvolt {

class GameObject;

/// Adds the world map to the main scene: its camera, the route through its landscapes, and its screen.
void BuildWorldMap(GameObject& root);

/// Adds just the screen, which is the HUD over the map. BuildWorldMap calls it.
void BuildWorldMapScreen(GameObject& root);

}  // namespace snackvolt
