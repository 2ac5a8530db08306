/*
 * Declares the quit question, whose labels are filled in by Init and whose back key counts as
 * choosing to stay, never as quitting.
 */
#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Asks whether to leave the game.
class GameQuitPop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* info = nullptr;
    Label* quit = nullptr;
    Label* keepgame = nullptr;

    void Init() override;
    void GameQuit();
    void KeepPlay();
    void moregameclick();
    void BackButtonClick() override { KeepPlay(); }
};

void BuildGameQuitPop(GameObject& popup);

}  // namespace snackvolt
