#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace snackvolt {

/// Where a graphic or a pointer area stands in the design area right now.
struct Placement {
    Component* component = nullptr;
    /// From the component's own space to the design area. Sizes are design units under every camera, so at
    /// scale 1 this neither grows nor shrinks.
    Affine toScreen;
    /// Design units for each unit of the object's positions.
    float zoom = 1;
    float opacity = 1;
    Rect clip;
    int depth = 0;
    float z = 0;
    bool ambient = false;

    /// Of two for which this is false both ways, the later in the hierarchy is in front.
    bool IsBehind(const Placement& other) const {
        return depth != other.depth ? depth < other.depth : z > other.z;
    }
};

/// Replaces `placements` with those of every live component of one role, in hierarchy order.
void CollectPlacements(const GameObject& root, Component::Role role, Rect view,
                       std::vector<Placement>& placements);

}  // namespace snackvolt
