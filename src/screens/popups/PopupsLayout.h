#pragma once

namespace snackvolt {

class GameObject;

/// Adds the popup manager with every popup, the busy indicator, and the faces of the ads and store stand-ins.
void BuildPopups(GameObject& root);

}  // namespace snackvolt
