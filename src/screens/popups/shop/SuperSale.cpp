/*
 * Fills the popup that announces the sale, comparing the normal and the sale gold of the shop
 * table's first row. Nothing is bought here: the button and the back key both just send the popup
 * away.
 */
#include "screens/popups/shop/SuperSale.h"

#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {

void SuperSale::Init() {
    title->text = LocalText(ShopText::kSaleTitle);
    saleprice->text = LocalText(ShopText::kNow);
    beforeprice->text = LocalText(ShopText::kBefore);
    info->text = LocalText(ShopText::kSaleInfo);
    Button->text = LocalText(ShopText::kGreat);
    // With an empty table the two gold labels keep their earlier text, and the rest of the popup
    // still works.
    if (const ShopList* pack = RowAt(TableDataManager::Instance().m_ShopList, 0)) {
        beforegoldlabel->text = std::to_string(pack->gold);
        goldlabel->text = std::to_string(pack->salegold);
    }
}

void SuperSale::buybuttonclick() {
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
