/*
 * Fills and pays the popup that sells packages 0 to 3, each a sum of gold plus some of every
 * booster. Init and GridSetting draw the four offers; a sale comes back through BuyResult, which
 * pays, marks the package and draws the grid again. The tick box only flips a flag, which
 * ExitClick acts on.
 */
#include "screens/popups/shop/SpecialItemPop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/time/TimeManager.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/ShopTexts.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

void Specialitem::Init(int index) {
    const Packageitem* row = ShowPackage(index);
    if (row == nullptr) return;
    goldcnt->text = std::to_string(row->glodcnt);
    itemsetcnt->text = fmt::format("Set x {0}", row->itemcnt);
    // The art follows the position: offer 0 shows "step1" and "gold_03", offer 3 shows "step4" and
    // "gold_06".
    specialkind->sprite = fmt::format("step{}", index + 1);
    goldcoin->sprite = fmt::format("gold_0{}", index + 3);
    m_ProductTitle = LocalText(ShopText::kMixedProduct, row->glodcnt, row->itemcnt);
}

void SpecialItemPop::Init() {
    titletxt->text = LocalText(ShopText::kPackagesTitle);
    GridSetting();
    label3day->text = LocalText(ShopText::kNotForThreeDays);
}

void SpecialItemPop::GridSetting() {
    for (int index = 0; index < PackageOffer::kPerPopup; ++index)
        m_Grid[index]->Init(index);
}

void SpecialItemPop::BuyResult(int packageindex) {
    const Packageitem* row = PackageOffer::RowOf(packageindex);
    // Rejects the boosters-only packages, whose numbers start at 4 and whose contents the other
    // popup grants.
    if (row == nullptr || packageindex >= PackageOffer::kPerPopup) return;

    GameManager& game = GameManager::Instance();
    game.m_GameData.AddGold(row->glodcnt);
    if (game.GetGameState() == GAMESTATE::WorldMap) WorldMapUI::Instance().GoldRefresh();
    // The continue popup can open this one and shows the player's gold too, so its counter is
    // refreshed as well.
    Popup_Manager::Instance().Get<GameContinuePop>(PopupType::GameContinue).nowGoldSetting();
    for (CashItem kind : kBoosters)
        Boosters::Grant(kind, row->itemcnt);
    PackageOffer::MarkBought(packageindex);
    // Has to follow MarkBought, because the offers read the saved flag to choose their look.
    GridSetting();
}

void SpecialItemPop::package3dayClick() {
    is3daychk = !is3daychk;
    spr3daychk->SetActive(is3daychk);
}

void SpecialItemPop::ExitClick() {
    ParentPop().ComeBackGame();
    // The timer starts on leaving and only if the box is ticked then, so ticking and unticking it
    // has no effect.
    if (is3daychk) TimeManager::Instance().SetSaleTimer(TimeManager::kPackageTimer);
}

}  // namespace snackvolt
