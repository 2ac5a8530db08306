#pragma once

#include "engine/Action.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Offers the freedom from advertisements.
class AD_Free final : public BackClickPop {
public:
    /// Sells it through the store, for the shop too, and then calls `bought`.
    static void Buy(const Component& buyer, Action bought);
    /// The store has sold it.
    static void Adfreeinapp();

    Label* title = nullptr;
    Label* Ad_Free_info = nullptr;
    Label* btn_label = nullptr;
    Label* price = nullptr;

    void Init() override;
    void okbtnclick();
    void EXitClick();
    void BackButtonClick() override { EXitClick(); }
};

void BuildAdFreePop(GameObject& popup);

}  // namespace snackvolt
