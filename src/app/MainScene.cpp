#include "app/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Port.h"

namespace snackvolt {
namespace {

void ConnectPorts() {
    // From the services.

    // From the core.

    // From the stage.

    // From the screens.
}

}  // namespace

void BuildMainScene([[maybe_unused]] GameObject& root) {
    // Services.

    // Core.

    // The stage.

    // Screens.

    // Popups.

    // The reward layer.

    ConnectPorts();
}

}  // namespace snackvolt
