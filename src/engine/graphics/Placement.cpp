/*
 * Collect walks the hierarchy from the root, carrying down the transform, opacity, depth, clip and
 * camera, and records a placement for each live component of the wanted role. Layers change what
 * is carried for their object and all below it. A DriftHold can stand in for the transforms of
 * drifting objects: after Renew, one collection takes their present places, and later ones reuse
 * them.
 */
#include "engine/graphics/Placement.h"

#include <glm/common.hpp>

#include "engine/graphics/Layer.h"

namespace snackvolt {
namespace {

/// What an object takes from the objects above it.
struct Surroundings {
    Affine toWorld;
    Affine worldToScreen;
    float zoom = 1;
    float opacity = 1;
    float z = 0;
    int depth = 0;
    // In the design area. It only ever shrinks on the way down.
    Rect clip;
    bool ambient = false;
};

/// False when the layer is out of sight.
bool EnterLayer(const Layer& layer, Surroundings& here) {
    if (!layer.keepsDepthAbove) here.depth = layer.depth;
    if (const Camera* camera = layer.camera.Get()) {
        // A camera that is set but not live hides the whole subtree, whereas no camera keeps the
        // one from above.
        if (!camera->IsLive()) return false;
        here.worldToScreen = camera->WorldToScreen();
        here.zoom = camera->zoom;
    }
    if (layer.clip) {
        // This must follow the camera change, as the clip is seen through the layer's own camera.
        const Affine toScreen = here.worldToScreen * here.toWorld;
        const Vec2 corner = toScreen.Apply(layer.clip->min);
        const Vec2 opposite = toScreen.Apply(layer.clip->max);
        // Sorting the corners allows for flipped axes. Clips that don't meet leave a size of 0 or
        // less, which Painter::Paint skips.
        here.clip = {glm::max(here.clip.min, glm::min(corner, opposite)),
                     glm::min(here.clip.max, glm::max(corner, opposite))};
    }
    return true;
}

Placement Place(Component& component, const Surroundings& here) {
    Affine toScreen = here.worldToScreen * here.toWorld;
    // Only the axes lose the zoom; the origin keeps it, so zooming moves objects apart without
    // changing the sizes of graphics.
    toScreen.xAxis /= here.zoom;
    toScreen.yAxis /= here.zoom;
    return {&component, toScreen, here.zoom, here.opacity, here.clip, here.depth, here.z, here.ambient};
}

// `here` is a copy, so what an object changes reaches its children but not its siblings.
void Collect(const GameObject& object, Surroundings here, Component::Role role,
             std::vector<Placement>& placements, DriftHold* drift) {
    const bool held = drift != nullptr && object.drifts;
    here.toWorld = here.toWorld * (held ? drift->LocalToParent(object) : object.LocalToParent());
    here.opacity *= Clamp01(object.opacity);
    here.z += object.localPosition.z;
    here.ambient = here.ambient || object.ambient || object.drifts;

    // Layers go first, so one applies to all components of its object, even those listed before
    // it.
    for (const auto& component : object.Components()) {
        const bool isLayer = component->GetRole() == Component::Role::Layer && component->IsLive();
        if (isLayer && !EnterLayer(static_cast<const Layer&>(*component), here)) return;
    }
    for (const auto& component : object.Components()) {
        if (component->GetRole() == role && component->IsLive())
            placements.push_back(Place(*component, here));
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Collect(*child, here, role, placements, drift);
    }
}

}  // namespace

void DriftHold::Renew() {
    m_Renewing = true;
    m_Lags = false;
    // What has gone lets go of its place, which a new object may take.
    std::erase_if(m_Held, [](const auto& entry) { return !entry.second.life.IsAlive(); });
}

Affine DriftHold::LocalToParent(const GameObject& object) {
    const Affine now = object.LocalToParent();
    const auto [entry, isNew] = m_Held.try_emplace(&object, Held{object.Life(), now});
    Held& held = entry->second;
    // A dead entry under this address belonged to an earlier object, so its place is not passed on
    // to the new one.
    if (!isNew && (m_Renewing || !held.life.IsAlive())) held = {object.Life(), now};
    // One object out of place is enough, and the flag stays set until the next Renew.
    m_Lags = m_Lags || !(held.local == now);
    return held.local;
}

void CollectPlacements(const GameObject& root, Component::Role role, Rect view,
                       std::vector<Placement>& placements, DriftHold* drift) {
    placements.clear();
    Collect(root, {.clip = view}, role, placements, drift);
    // This must wait for the end of the walk, since LocalToParent reads the renewing flag for
    // every drifting object.
    if (drift != nullptr) drift->Hold();
}

}  // namespace snackvolt
