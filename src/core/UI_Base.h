#pragma once

#include "core/GameState.h"
#include "engine/Component.h"

namespace snackvolt {

/// The root of one screen. GameManager activates the one that stands for the game state, and no other.
class UI_Base : public Component {
public:
    explicit UI_Base(GAMESTATE state) : m_GameState(state) {}

    const GAMESTATE m_GameState;

    /// After the root has been activated.
    virtual void StartUI() = 0;
    /// Before the root is deactivated or destroyed.
    virtual void EndUI() = 0;

protected:
    void OnDestroy() override { EndUI(); }
};

}  // namespace snackvolt
