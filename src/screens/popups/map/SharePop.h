#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Asks the player to tell friends about the game. Once they have agreed, the map stops asking.
class SharePop final : public BackClickPop {
public:
    Label* title_txt = nullptr;
    Label* notice_txt = nullptr;

    void Init() override;
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

void BuildSharePop(GameObject& popup);

}  // namespace snackvolt
