#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Says how many stars a gateway still wants, and offers to open it for gold.
class GateWayPop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* info1 = nullptr;
    Label* info2 = nullptr;
    Label* btn = nullptr;
    Label* NeedStar_label = nullptr;
    Label* mygold = nullptr;
    Label* needgold = nullptr;

    int unlockgold = 0;

    void Init() override;
    void OnUncovered() override { MyGoldSetting(); }
    void MyGoldSetting();
    void NeedStar();

    /// Opens the shop when the gold isn't enough.
    void UnlockClick();
    void BackButtonClick() override;
};

void BuildGateWayPop(GameObject& popup);

}  // namespace snackvolt
