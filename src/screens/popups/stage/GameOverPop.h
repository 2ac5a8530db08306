#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// The stage is lost for good: try again, or back to the map.
class GameOverPop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* infotxt = nullptr;
    Label* replay = nullptr;

    void Init() override;
    /// After a moment, books an advertisement if one is due.
    void playbuttondisplay();
    void replayclick();
    void GameoverExit();
    void BackButtonClick() override { GameoverExit(); }
};

void BuildGameOverPop(GameObject& popup);

}  // namespace snackvolt
