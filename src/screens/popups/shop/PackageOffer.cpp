/*
 * Holds what both kinds of package offer share: finding the table row, showing the price and
 * bought state, and starting the purchase. A derived offer calls ShowPackage from its Init and
 * adds its own contents only if a row comes back. Its popup sets onBought, which pays out and then
 * marks the package as bought.
 */
#include "screens/popups/shop/PackageOffer.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "screens/popups/shop/InAppPurchaser.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {

const Packageitem* PackageOffer::RowOf(int packageindex) {
    // Each package needs a flag in the save as well as a table row. This upper bound is also what
    // lets ShowPackage index the flags without a check.
    if (packageindex >= std::ssize(GameData::kPackageFlags)) return nullptr;
    return RowAt(TableDataManager::Instance().m_packageitem, packageindex);
}

void PackageOffer::MarkBought(int packageindex) {
    GameManager::Instance().m_GameData.Store(GameData::kPackageFlags.at(packageindex), true);
}

const Packageitem* PackageOffer::ShowPackage(int packageindex) {
    m_PackageIndex = packageindex;
    const Packageitem* row = RowOf(packageindex);
    // Runs before the early return, so an offer without a row is hidden and its labels stay
    // untouched.
    Object().SetActive(row != nullptr);
    if (row == nullptr) return nullptr;

    oktxt->text = LocalText(ShopText::kBuy);
    closebutton->text = LocalText(ShopText::kBought);
    price->text = "$" + row->price;
    const bool isBought = GameManager::Instance().m_GameData.*GameData::kPackageFlags[packageindex];
    closebg->SetActive(isBought);
    closebutton->Object().SetActive(isBought);
    oktxt->Object().SetActive(!isBought);
    price->Object().SetActive(!isBought);
    return row;
}

void PackageOffer::SpecialbuyClick() {
    // Store ids count from 1, so package 4 is sold as "package_5". The price passed on is the very
    // text on the button.
    InAppPurchaser::Buy(*this, {fmt::format("package_{}", m_PackageIndex + 1), m_ProductTitle, price->text},
                        [this] {
                            // Pays before the sparkles play. The popup's BuyResult also redraws
                            // the grid, so this offer already looks bought by then.
                            onBought();
                            sparkles->Play();
                        });
}

}  // namespace snackvolt
