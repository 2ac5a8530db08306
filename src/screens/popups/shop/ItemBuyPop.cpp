/*
 * Offers boosters in return for an advertisement. Show stores the kind before it opens the popup,
 * because Init picks the picture, texts and price by it. A rewarded video grants the boosters and
 * closes the offer from its callback, while the back key is ignored as long as a video is being
 * watched.
 */
#include "screens/popups/shop/ItemBuyPop.h"

#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/ShopTexts.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {

void ItemBuyPop::Show(CashItem kind) {
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Get<ItemBuyPop>(PopupType::ItemBuy).itemkind = kind;
    popups.Open(PopupType::ItemBuy);
}

void ItemBuyPop::Init() {
    // The pictures are indexed by the value of the kind, and exactly the matching one stays
    // active.
    for (CashItem kind : kBoosters)
        itemeffectlist[static_cast<std::size_t>(kind)]->SetActive(kind == itemkind);
    titletxt->text = LocalText(ShopText::kBoosterOfferTitle);
    buylabel->text = LocalText(ShopText::kGetForFree);
    itemname->text = Boosters::Name(itemkind);
    iteminfo->text = Boosters::Description(itemkind);
    // The booster prices must follow kFirstBooster in the order of CashItem, since the enum value
    // serves as the offset.
    itemprice = TableDataManager::Instance().Price(BuyPrice::kFirstBooster + static_cast<int>(itemkind));
    itempricelabel->text = std::to_string(itemprice);
}

void ItemBuyPop::itembuy() {
    ADController& ads = ADController::Instance();
    // A press during a video starts nothing. If a video does start, this returns at once and the
    // callback grants later; only if none starts does the code below run.
    if (ads.IsWatching() || ads.WatchRewardedVideo(*this, [this] {
            Grant();
            ChildPop().MoveToTop();
        }))
        return;
    // Only a watched video closes the offer; this one stays open.
    if (AdsFront::IsInterstitialReady()) Grant();
}

void ItemBuyPop::Grant() {
    SoundManager::Instance().PlayEffect("buy");
    Boosters::Grant(itemkind, kBoostersPerOffer);
}

void ItemBuyPop::BackButtonClick() {
    // Closing would end the wait for a video that has been watched already.
    if (!ADController::Instance().IsWatching()) ChildPop().MoveToTop();
}

}  // namespace snackvolt
