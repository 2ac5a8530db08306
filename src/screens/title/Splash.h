#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// The logo scene: keeps the game's name on screen for the frame in which the main scene is built.
class Splash final : public Component {
private:
    void Start() override;
};

}  // namespace snackvolt
