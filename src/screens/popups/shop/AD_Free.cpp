/*
 * Sells the removal of advertisements and runs the popup that offers it. Buy is static so that it
 * works without the popup; on success it saves the purchase, removes the ads and then calls the
 * caller's action. The popup passes EXitClick as that action, so buying and declining leave by the
 * same path, which also ends a match that the player was about to quit.
 */
#include "screens/popups/shop/AD_Free.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/InAppPurchaser.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/shop/ShopTexts.h"
#include "screens/world/StageItemManager.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {
namespace {

std::string AdsFreePrice() {
    const ShopList* row = RowAt(TableDataManager::Instance().m_ShopList, ShopPop::kAdsFreeRow);
    // Without the table row the price is left empty.
    return row != nullptr ? row->price : "";
}

}  // namespace

void AD_Free::Buy(const Component& buyer, Action bought) {
    InAppPurchaser::Buy(buyer, {"ads_free", LocalText(ShopText::kAdsFreeTitle), AdsFreePrice()},
                        [bought = std::move(bought)] {
                            // The purchase is stored before `bought` runs, as that may close the
                            // popup and end the match.
                            Adfreeinapp();
                            bought();
                        });
}

void AD_Free::Adfreeinapp() {
    GameManager::Instance().m_GameData.Store(&GameData::AdsFreeChk, true);
    AdsFront::RemoveAds();
}

void AD_Free::Init() {
    title->text = LocalText(ShopText::kAdsFreeTitle);
    Ad_Free_info->text = LocalText(ShopText::kAdsFreeInfo);
    btn_label->text = LocalText(ShopText::kRemoveAds);
    price->text = AdsFreePrice();
}

void AD_Free::okbtnclick() {
    // The popup is itself the buyer, and the grant runs only while the buyer exists, so `this` is
    // still valid in the action.
    Buy(*this, [this] { EXitClick(); });
}

void AD_Free::EXitClick() {
    ChildPop().MoveToTop();
    const GameManager& game = GameManager::Instance();
    const bool isLeavingStage = StageItemManager::Instance().playExitchk || game.playquitchk;
    // Unless the player is leaving a running match, closing the popup is all there is to do.
    if (!isLeavingStage || game.GetGameState() != GAMESTATE::ThreeMatch) return;
    // The map cuts the closing short, and would make the same offer again.
    Popup_Manager::Instance().addfree_popupchk = false;
    MatchManager::Instance().EndGame();
}

}  // namespace snackvolt
