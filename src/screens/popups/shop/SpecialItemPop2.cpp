/*
 * Fills and pays the popup that sells packages 4 to 7, which hold boosters only. Offers are placed
 * by a grid index from 0 to 3, while the table, the save and BuyResult use the package number,
 * which is kFirstPackage higher. OnlyBoosterOf decides the contents for both the product title and
 * the payout, so what is sold and what is granted agree.
 */
#include "screens/popups/shop/SpecialItemPop2.h"

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {
namespace {

/// The booster that a package holds. None stands for all three.
CashItem OnlyBoosterOf(int packageindex) {
    // Package 5 asks for booster number 5 - 4 = 1.
    return Boosters::FromNumber(packageindex - SpecialItemPop2::kFirstPackage);
}

}  // namespace

void Specialitem2::Init(int index) {
    tableindex = SpecialItemPop2::kFirstPackage + index;
    const Packageitem* row = ShowPackage(tableindex);
    // The offer is already hidden at this point and has no row to read from.
    if (row == nullptr) return;
    itemsetcnt->text = std::to_string(row->itemcnt);
    const CashItem only = OnlyBoosterOf(tableindex);
    const std::string name =
        only == CashItem::None ? LocalText(ShopText::kEveryBooster) : Boosters::Name(only);
    m_ProductTitle = fmt::format("{} ×{}", name, row->itemcnt);
}

void SpecialItemPop2::Init() {
    titletxt->text = LocalText(ShopText::kPackagesTitle);
    GridSetting();
}

void SpecialItemPop2::GridSetting() {
    for (int index = 0; index < PackageOffer::kPerPopup; ++index)
        m_Grid[index]->Init(index);
}

void SpecialItemPop2::BuyResult(int packageindex) {
    const Packageitem* row = PackageOffer::RowOf(packageindex);
    // A mixed package would give a negative booster number here, so numbers below 4 are turned
    // away.
    if (row == nullptr || packageindex < kFirstPackage) return;

    const CashItem only = OnlyBoosterOf(packageindex);
    for (CashItem kind : kBoosters) {
        // A single-booster package grants on one pass of the loop; a package of all kinds grants
        // the full count on each pass.
        if (only == CashItem::None || only == kind) Boosters::Grant(kind, row->itemcnt);
    }
    PackageOffer::MarkBought(packageindex);
    GridSetting();
}

void SpecialItemPop2::ExitClick() {
    ParentPop().ComeBackGame();
}

}  // namespace snackvolt
