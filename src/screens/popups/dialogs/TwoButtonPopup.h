#pragma once

#include "screens/popups/dialogs/OneButtonPopup.h"

namespace snackvolt {

/// Offers a prize that can be declined. It is filled in through the same statics as OneButtonPopup.
class TwoButtonPopup final : public OneButtonPopup {
public:
    /// Runs once.
    static inline SceneStatic<Action> CloseButtonAction;

    void OnCloseClickButton();
    /// Declines.
    void BackButtonClick() override { OnCloseClickButton(); }
};

void BuildTwoButtonPopup(GameObject& popup);

}  // namespace snackvolt
