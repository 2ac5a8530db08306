#pragma once

#include "engine/GameObject.h"

namespace snackvolt {

/// Looks at a world, with its object's position in the middle of the design area.
/// While it is disabled, the layers that use it are neither drawn nor pointed at.
class Camera final : public Component {
public:
    explicit Camera(float designUnitsPerUnit = 1) : zoom(designUnitsPerUnit) {}

    /// Design units for each unit of its world.
    float zoom;

    Affine WorldToScreen() const { return Affine::Of(-Vec2{Object().Position()} * zoom, 0, {zoom, zoom}); }
    /// Where a point of its world shows in the design area, which is also the world of a layer without a
    /// camera.
    Vec2 ToScreen(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ToWorld(Vec2 screen) const { return WorldToScreen().Unapply(screen); }
};

}  // namespace snackvolt
