#pragma once

#include "core/UI_Base.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class CarPortManager;

/// The car-port screen.
class UI_CarPort final : public UI_Base, public SceneInstance<UI_CarPort> {
public:
    /// Builds the screen with its yard, and registers it with the game manager.
    static UI_CarPort& AddTo(GameObject& root);

    UI_CarPort() : UI_Base(GAMESTATE::CarPort) {}

    CarPortManager* m_carportmanager = nullptr;

    void StartUI() override;
    void EndUI() override {}

    /// Goes back to the world map, or to the stage if the car port was opened from one.
    void MoveToWorldMap();
};

}  // namespace snackvolt
