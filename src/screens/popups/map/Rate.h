#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Asks for a rating. Without a store page to send the player to, it only says thank you.
class Rate final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* info = nullptr;
    Label* Btn = nullptr;
    /// The buttons for when there is a store page, and the one for when there isn't.
    GameObject* rateButtons = nullptr;
    GameObject* okButton = nullptr;

    void Init() override;
    void moveToRate();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

void BuildRatePop(GameObject& popup);

}  // namespace snackvolt
