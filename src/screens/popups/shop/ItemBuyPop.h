#pragma once

#include <array>

#include "core/save/CashItem.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Offers more of a booster that has run out, in return for an advertisement. Its price is only shown.
class ItemBuyPop final : public BackClickPop {
public:
    static constexpr int kBoostersPerOffer = 4;

    static void Show(CashItem kind);

    Label* titletxt = nullptr;
    Label* itemname = nullptr;
    Label* iteminfo = nullptr;
    Label* buylabel = nullptr;
    Label* itempricelabel = nullptr;
    /// A picture of each booster.
    std::array<GameObject*, kBoosters.size()> itemeffectlist{};

    /// Set before the popup is opened.
    CashItem itemkind = CashItem::Hammer;
    int itemprice = 0;

    void Init() override;
    void itembuy();
    void BackButtonClick() override;

private:
    void Grant();
};

void BuildItemBuyPop(GameObject& popup);

}  // namespace snackvolt
