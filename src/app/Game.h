#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "editor/EditorStart.h"
#include "engine/Engine.h"
#include "platform/Devices.h"

namespace snackvolt {

struct GameOptions {
    DeviceOptions devices;
    std::uint64_t seed = 1;
    /// Starts in the main scene, without the intro and the logo.
    bool skipIntro = false;
    /// Opens the stage editor in place of the game. Its folder and stage are set; Game names the scene it
    /// plays in.
    std::optional<EditorStart> editor;
    /// Runs before the first scene is built, to plant a save or a resource, or to change a setting.
    std::function<void(Devices&)> prepare;
};

/// The whole program apart from its window: the devices, and an engine that knows the scenes.
/// Whoever makes it runs its frames.
class Game {
public:
    /// Throws, with a message for the player, when the data folder or the settings can't be used.
    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return m_Engine; }

private:
    Devices m_Devices;
    Engine m_Engine;
};

}  // namespace snackvolt
