#pragma once

#include "engine/GameObject.h"
#include "engine/graphics/Layer.h"

namespace snackvolt {

/// Draws the particles on and under its object in front of everything in the panel that holds it.
class ParticleOnUIPanel final : public Component {
private:
    void Start() override {
        if (const Layer* panel = Object().Parent()->FindInParents<Layer>())
            Object().Add<Layer>(panel->depth + 1);
    }
};

}  // namespace snackvolt
