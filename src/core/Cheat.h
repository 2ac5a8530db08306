#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// Debug switches that a scene sets.
class Cheat final : public Component, public SceneInstance<Cheat> {
public:
    /// The HUD shows how many moves were left when bonus time began.
    bool ShowLeftMove = false;
};

}  // namespace snackvolt
