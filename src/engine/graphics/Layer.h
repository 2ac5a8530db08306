#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/graphics/Camera.h"

namespace snackvolt {

/// Sets how its object and everything under it is drawn and pointed at, down to the next Layer.
/// The scene is ordered by depth, higher in front; then by world z, smaller in front; then by hierarchy.
class Layer final : public Component {
public:
    explicit Layer(int layerDepth, Camera* viewer = nullptr)
        : Component(Role::Layer), depth(layerDepth), camera(viewer) {}

    /// A layer that only clips.
    explicit Layer(Rect shown) : Component(Role::Layer), depth(0), keepsDepthAbove(true), clip(shown) {}

    int depth;
    /// Goes by the depth of the layer above in place of its own.
    bool keepsDepthAbove = false;
    /// Without one, the camera of the layer above; without any, positions are design units.
    Handle<Camera> camera;
    /// In the object's own space. Nothing outside it is drawn or pointed at.
    std::optional<Rect> clip;
};

}  // namespace snackvolt
