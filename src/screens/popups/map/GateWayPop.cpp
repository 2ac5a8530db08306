/*
 * Fills the gateway popup with the stars still missing and the gold price, and takes the payment.
 * Init reads the price once into unlockgold, which the label, the check and the deduction then
 * share. A payment is passed on as unclokgoldchk on the GameManager before the popup closes.
 */
#include "screens/popups/map/GateWayPop.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

void GateWayPop::Init() {
    title->text = LocalText(MapPopupText::kGatewayTitle);
    info1->text = LocalText(MapPopupText::kStarsNeeded);
    info2->text = LocalText(MapPopupText::kOrPayGold);
    btn->text = LocalText(MapPopupText::kUnlock);
    unlockgold = TableDataManager::Instance().Price(BuyPrice::kGateway);
    needgold->text = std::to_string(unlockgold);
    MyGoldSetting();
    NeedStar();
}

void GateWayPop::MyGoldSetting() {
    mygold->text = AbbrevationUtility::AbbreviateNumber(GameManager::Instance().m_GameData.MyGold());
}

void GateWayPop::NeedStar() {
    // Shows the gap, not the total: with 40 stars needed and 33 held, the label reads 7.
    NeedStar_label->text =
        std::to_string(StageItemManager::Instance().NeedStar - GameManager::Instance().m_GameData.MyStar);
}

void GateWayPop::UnlockClick() {
    GameManager& game = GameManager::Instance();
    // Exactly the price is enough. Below it nothing is deducted and the flag stays as it was.
    if (game.m_GameData.MyGold() < unlockgold) return Popup_Manager::Instance().Open(PopupType::Shop);

    SoundManager::Instance().PlayEffect("buy");
    game.m_GameData.AddGold(-unlockgold);
    // Reads the balance afresh, so it has to follow the deduction.
    MyGoldSetting();
    WorldMapUI::Instance().GoldRefresh();
    game.unclokgoldchk = true;
    ChildPop().MoveToTop();
}

void GateWayPop::BackButtonClick() {
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
