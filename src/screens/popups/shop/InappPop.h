#pragma once

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {

/// Words a receipt, for a layout that wants one. The shop and the offers show a purchase where it was made.
class InappPop final : public Component {
public:
    Label* titletxt = nullptr;
    Label* resulttxt = nullptr;

    void Init() {
        titletxt->text = LocalText(ShopText::kPurchaseTitle);
        resulttxt->text = LocalText(ShopText::kSuccess);
    }
};

}  // namespace snackvolt
