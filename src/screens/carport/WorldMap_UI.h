#pragma once

#include "engine/GameObject.h"
#include "screens/carport/UI_CarPort.h"

namespace snackvolt {

/// Swaps a panel for the car port without changing the game state. The map's own button, which does change
/// it, is WorldMapUI::openCarPort.
class WorldMap_UI final : public Component {
public:
    explicit WorldMap_UI(UI_CarPort& carPort) : ui_carport(carPort) {}

    UI_CarPort& ui_carport;

    void openCarPort() {
        Object().SetActive(false);
        ui_carport.Object().SetActive(true);
    }
};

}  // namespace snackvolt
