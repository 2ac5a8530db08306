#pragma once

#include "screens/popups/BackClickPop.h"
#include "screens/popups/PopupAnimators.h"

namespace snackvolt {

/// The logic of a popup that is only looked at and closed.
class NormalPop final : public BackClickPop {
public:
    void ExitClick() { ParentPop().ComeBackGame(); }
    void BackButtonClick() override { ExitClick(); }
};

/// A greeting from the chef.
void BuildNormalPop(GameObject& popup);

}  // namespace snackvolt
