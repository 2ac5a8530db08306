#pragma once

#include <string>

#include "engine/Action.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// A message with one button.
class NoticePop final : public BackClickPop {
public:
    /// Fills the notice in and opens it.
    static void Show(std::string notice, Action action = {});

    Label* notice_txt = nullptr;
    Label* title_txt = nullptr;
    /// Runs when the button is pressed, but not when the notice is dismissed.
    Action button_action;

    void notice_setting(std::string notice, Action action);
    void Init() override;
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

void BuildNoticePop(GameObject& popup);

}  // namespace snackvolt
