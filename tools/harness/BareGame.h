#pragma once

#include "app/Game.h"

namespace snackvolt {

/// The real stage with nothing round it: no screens, no popups, no reward layer. It plays by the same rules
/// as the whole game, and starts and runs several times faster. The functions of Player act on it for as long
/// as it lives.
class BareGame {
public:
    /// Runs to the end of loading. `extras` may add to the scene, and connect the stage's ports.
    explicit BareGame(const GameOptions& options = {}, const Engine::SceneBuilder& extras = {});

private:
    Devices m_Devices;
    Engine m_Engine;
};

}  // namespace snackvolt
