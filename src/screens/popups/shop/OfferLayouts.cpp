/*
 * Builds the popups for the booster, ad removal and sale offers. Each builder adds the popup's
 * component, puts a child popup's body under it and stores the labels in the component. Most texts
 * are left empty here, as the component words them when it knows the offer, while the clicks are
 * bound at once.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/shop/AD_Free.h"
#include "screens/popups/shop/ItemBuyPop.h"
#include "screens/popups/shop/SuperSale.h"

namespace snackvolt {

using namespace Kit;

void BuildItemBuyPop(GameObject& popup) {
    auto& pop = popup.Add<ItemBuyPop>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.titletxt =
        AddFrame(body, {kFrameWidth, 800}, {}, SNACKVOLT_CLICK(pop, ItemBuyPop, BackButtonClick)).title;
    // The pictures all lie in the same place, and ItemBuyPop::Init leaves one active. The index
    // must be the kind's value, as Init looks them up that way.
    for (CashItem kind : kBoosters)
        pop.itemeffectlist[static_cast<std::size_t>(kind)] =
            AddPrize(body, BoosterSprite(kind), {0, 175}, 170).object;
    // Shows the same constant that ItemBuyPop::Grant hands out, so the seal and the grant agree.
    AddSeal(body, "×" + std::to_string(ItemBuyPop::kBoostersPerOffer), {135, 120}, 104);

    GameObject& card = AddCard(body, {0, -55}, {500, 180});
    pop.itemname = &AddText(card, {}, kHeading, {0, 50}, {440, 52});
    pop.iteminfo = &AddText(card, {}, Ink(29), {0, -22}, {450, 84});
    AddIcon(body, "ui_gold", {-48, -184}, 44);
    // Struck through, because the price is only shown and the player pays with a video.
    pop.itempricelabel = &AddStruckText(body, {.size = 38, .color = kInk}, {22, -184}, 84);
    pop.buylabel = AddIconTextButton(body, SNACKVOLT_CLICK(pop, ItemBuyPop, itembuy), Tone::Purple,
                                     "icon_video", {}, {0, -280}, {440, 110})
                       .caption;
}

void BuildAdFreePop(GameObject& popup) {
    auto& pop = popup.Add<AD_Free>();
    GameObject& body = Child_Pop::AddTo(popup);
    // Closing goes through EXitClick, which also ends the match if the player was leaving it.
    pop.title = AddFrame(body, {kFrameWidth, 760}, {}, SNACKVOLT_CLICK(pop, AD_Free, EXitClick)).title;
    AddPrize(body, "shop_no_ads", {0, 150}, 190);
    pop.Ad_Free_info = &AddText(AddCard(body, {0, -55}, {500, 140}), {}, Ink(30), {0, 3}, {450, 112});
    pop.price = &AddText(body, {}, kAmount, {0, -165}, {300, 56});
    pop.btn_label =
        AddTextButton(body, SNACKVOLT_CLICK(pop, AD_Free, okbtnclick), Tone::Green, {}, {0, -260}, {440, 110})
            .caption;
}

void BuildSuperSalePop(GameObject& popup) {
    auto& pop = popup.Add<SuperSale>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.title = AddFrame(body, {kFrameWidth, 720}, {}, Header::RedRibbon).title;

    // The old offer stands on the left at x -150 and the new one on the right at 130, with the
    // arrow between them at -22.
    GameObject& before = AddWell(body, {-150, 120}, {190, 250});
    pop.beforeprice = &AddText(before, {}, Ink(28), {0, 88}, {160, 38});
    AddIcon(before, "gold_01", {0, 16}, 130);
    pop.beforegoldlabel = &AddStruckText(before, {.size = 40, .color = kInk}, {0, -76}, 96);

    const Prize now = AddPrize(body, "gold_03", {130, 120}, 180);
    pop.goldlabel = now.amount;
    // A child of the prize, so its position is relative: (0, 112) on a prize at (130, 120) puts
    // the tag at (130, 232) in the body.
    pop.saleprice = &AddTag(*now.object, {}, {0, 112}, 150);
    AddSprite(AddSprite(body, "ui_round_orange", {-22, 120}, Vec2{68, 70}).Object(), "icon_right", {0, 3},
              Vec2{42});

    pop.info = &AddText(AddCard(body, {0, -95}, {500, 140}), {}, Ink(30), {0, 3}, {450, 112});
    pop.Button =
        AddTextButton(body, SNACKVOLT_CLICK(pop, SuperSale, buybuttonclick), Tone::Green, {}, {0, -240})
            .caption;
}

}  // namespace snackvolt
