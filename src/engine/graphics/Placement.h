#pragma once

#include <unordered_map>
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

/// Where the objects that drift were placed when they were renewed last. Between renewals they are placed
/// there rather than where they are, so that they change only at each renewal.
class DriftHold {
public:
    /// The next collection places what drifts where it is now...
    void Renew();
    /// ...and it stays there from the collection after.
    void Hold() { m_Renewing = false; }
    /// Of an object that drifts, for the collection under way.
    Affine LocalToParent(const GameObject& object);
    /// Since the last renewal, something that drifts has moved from where it is held.
    bool Lags() const { return m_Lags; }

private:
    struct Held {
        LifeFlag life;
        Affine local;
    };

    std::unordered_map<const GameObject*, Held> m_Held;
    bool m_Renewing = true;
    bool m_Lags = false;
};

/// Replaces `placements` with those of every live component of one role, in hierarchy order. With a hold,
/// objects that drift are placed where it holds them.
void CollectPlacements(const GameObject& root, Component::Role role, Rect view,
                       std::vector<Placement>& placements, DriftHold* drift = nullptr);

}  // namespace snackvolt
