/*
 * Fills one gold pack's card and starts its purchase. The shop calls Init first, which picks the
 * sale or the normal view, then the matching gold setter and the price. Whichever setter runs
 * records the offered amount, and BuyCoinClick sells exactly that.
 */
#include "screens/popups/shop/ShopItem.h"

#include "core/tables/LocalText.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/popups/shop/InAppPurchaser.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {

void ShopItem::Init(int index) {
    itemindex = index;
    const bool isSale = TimeManager::Instance().supersaletimechk;
    shopsale->SetActive(isSale);
    goldlabel->Object().SetActive(!isSale);
}

void ShopItem::GoldSetting(int gold) {
    m_OfferedGold = gold;
    goldlabel->text = std::to_string(gold);
}

void ShopItem::SaleGoldSetting(int beforeglod, int nowgold) {
    m_OfferedGold = nowgold;
    beforesalegold->text = std::to_string(beforeglod);
    salegold->text = std::to_string(nowgold);
    // Hides the whole seal unless the sale really gives more. The test for a positive old amount
    // also keeps the division below from dividing by zero.
    const bool isMore = beforeglod > 0 && nowgold > beforeglod;
    saleprecent->Object().Parent()->SetActive(isMore);
    if (isMore)
        saleprecent->text = fmt::format("+{}%", std::int64_t{nowgold - beforeglod} * 100 / beforeglod);
}

void ShopItem::displaymostpopular() {
    mostpopular->SetActive(true);
}

void ShopItem::displaybestvalue() {
    bestvalue->SetActive(true);
}

void ShopItem::PaySetting(std::string pay) {
    paylabel->text = std::move(pay);
}

void ShopItem::GoldSpriteSetting(const std::string& sprite) {
    goldicon->sprite = sprite;
}

void ShopItem::BuyCoinClick() {
    Product pack{.id = fmt::format("gold_pack_{}", itemindex + 1),
                 .title = LocalText(ShopText::kGoldProduct, m_OfferedGold),
                 .price = paylabel->text};
    // Copies the amount at the time of the click, so a sale that starts or ends before the store
    // answers doesn't change what is paid.
    InAppPurchaser::Buy(*this, std::move(pack), [this, gold = m_OfferedGold] { m_Shop.GoldSetting(gold); });
}

}  // namespace snackvolt
