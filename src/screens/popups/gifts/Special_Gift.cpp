/*
 * Pays out a gold box and shows the amount. Init sets the texts and then pays, so the gold is
 * granted whether or not the player presses the button.
 */
#include "screens/popups/gifts/Special_Gift.h"

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/gifts/GiftTexts.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {

void Special_Gift::Init() {
    title->text = LocalText(GiftText::kGoldBoxTitle);
    info->text = LocalText(GiftText::kGoldBoxInfo);
    btn->text = LocalText(GiftText::kCollect);
    GiftGodeSetting();
}

void Special_Gift::GiftGodeSetting() {
    // Every call pays, so this must not be reused just to refresh the label.
    const int gold = StageItemManager::Instance().PayGoldBox();
    gold_label->text = fmt::format("+{0}", gold);
    // Gives the map the same amount that the label shows.
    WorldMapUI::Instance().addmoney = gold;
}

void Special_Gift::BackButtonClick() {
    ChildPop().MoveToTop();
}

}  // namespace snackvolt
