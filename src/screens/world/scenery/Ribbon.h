#pragma once

#include <span>

#include "engine/graphics/MeshRenderer.h"

namespace snackvolt {

/// Lays a sprite end to end along a line, as for a road or a river. The sprite's top edge is on the line's
/// left. Its two ends carry four units more than is repeated, so that the seams don't show.
Mesh RibbonAlong(std::span<const Vec2> line, Sprite tile);

}  // namespace snackvolt
