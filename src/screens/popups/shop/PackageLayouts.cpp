/*
 * Builds the object trees of the two package popups and hands the parts that change later to the
 * components that fill them. Each builder adds the popup component first, because the click
 * handlers and purchase callbacks refer to it, then the frame and a grid of four cards. A card
 * builder creates the offer, wires its labels and sets its onBought to call back into the popup
 * with a package number. Texts left empty here are written when the popup's Init runs through its
 * grid.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/Boosters.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/shop/SpecialItemPop.h"
#include "screens/popups/shop/SpecialItemPop2.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kBuySize{164, 104};

// Builds the open and the bought look on top of each other in one button. ShowPackage later
// switches between them, so both sets of pointers must be filled here.
void AddBuyButton(PackageOffer& offer, Click click, Vec2 position) {
    GameObject& button =
        *AddTextButton(offer.Object(), std::move(click), Tone::Green, {}, position, kBuySize).object;
    offer.oktxt = &AddText(button, {}, Outlined(22, RimOf(Tone::Green)), {0, 27}, {120, 28});
    offer.price = &AddText(button, {}, Outlined(34, RimOf(Tone::Green)), {0, -4}, {130, 42});
    offer.closebg = &AddSprite(button, "ui_button_grey", {}, kBuySize).Object();
    // The tick is a child of the grey cover, so it appears and disappears with closebg and needs
    // no pointer of its own.
    AddIcon(*offer.closebg, "ui_tick", {60, 42}, 52);
    offer.closebutton = &AddText(button, {}, Outlined(28, RimOf(Tone::Grey)), {0, 7}, {126, 50});
    offer.sparkles = &AddStarBurst(offer.Object(), position);
}

// Passing count as the number of columns as well keeps the icons in one row. The step is 0.74 of
// an icon's side, so neighbours overlap: icons of 72 stand about 53 apart.
void AddAllBoosters(GameObject& parent, Vec2 position, float side) {
    const int count = std::ssize(kBoosters);
    for (int index = 0; index < count; ++index)
        AddIcon(parent, BoosterSprite(kBoosters[index]),
                position + GridPosition(index, count, count, {side * 0.74f, 0}), side);
}

Specialitem& AddMixedPackage(GameObject& grid, SpecialItemPop& pop, int index) {
    // One column with a step of 186 for cards 178 high leaves a gap of 8 between them.
    GameObject& card = AddCard(grid, GridPosition(index, PackageOffer::kPerPopup, 1, {0, 186}), {566, 178});
    auto& item = card.Add<Specialitem>();
    // The position in the grid is also the package number here, since this popup sells packages 0
    // to 3.
    item.onBought = [&pop, index] { pop.BuyResult(index); };
    AddGlow(card, {-180, 14}, 180);
    item.goldcoin = &AddIcon(card, {}, {-180, 18}, 134);
    item.goldcnt = &AddText(card, {}, Outlined(36, kCocoa, kGold), {-180, -48}, {150, 46});
    AddText(card, "+", kHeading, {-96, 12});
    AddAllBoosters(card, {6, 24}, 72);
    item.itemsetcnt = &AddText(card, {}, Outlined(30), {6, -44}, {170, 42});
    item.specialkind = &AddIcon(card, {}, {-262, 54}, 74);
    AddBuyButton(item, Numbered(SNACKVOLT_CLICK(item, Specialitem, SpecialbuyClick), index), {186, 0});
    return item;
}

Specialitem2& AddBoosterPackage(GameObject& grid, SpecialItemPop2& pop, int index) {
    // Two columns: steps of 276 by 350 for cards of 264 by 338 leave a gap of 12 both ways.
    GameObject& card = AddCard(grid, GridPosition(index, PackageOffer::kPerPopup, 2, {276, 350}), {264, 338});
    auto& item = card.Add<Specialitem2>();
    // The card's index has to be shifted past the mixed packages: card 2 reports package 6.
    item.onBought = [&pop, index] { pop.BuyResult(SpecialItemPop2::kFirstPackage + index); };

    const Vec2 middle{0, 66};
    AddGlow(card, middle, 240);
    // Uses the unshifted index, which gives the same booster as OnlyBoosterOf does for the table
    // row. The two must stay in step, or the card would picture something other than what
    // BuyResult grants.
    if (const CashItem only = Boosters::FromNumber(index); only != CashItem::None)
        AddIcon(card, BoosterSprite(only), middle, 150);
    else
        AddAllBoosters(card, middle + Vec2{0, 14}, 96);
    item.itemsetcnt = &AddSeal(card, {}, {78, 4}, 84);
    AddBuyButton(item, Numbered(SNACKVOLT_CLICK(item, Specialitem2, SpecialbuyClick), index), {0, -96});
    return item;
}

}  // namespace

void BuildSpecialItemPop(GameObject& popup) {
    auto& pop = popup.Add<SpecialItemPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.titletxt = AddFrame(body, {660, 990}, {}, SNACKVOLT_CLICK(pop, SpecialItemPop, ExitClick)).title;
    GameObject& grid = body.AddChild("Grid", {0, 20});
    // Every slot must be filled, because GridSetting calls Init on all of them without a null
    // check.
    for (int index = 0; index < PackageOffer::kPerPopup; ++index)
        pop.m_Grid[index] = &AddMixedPackage(grid, pop, index);

    pop.spr3daychk = &AddCheckBox(body, SNACKVOLT_CLICK(pop, SpecialItemPop, package3dayClick), {-190, -396})
                          .icon->Object();
    // Starts hidden to match is3daychk, which starts out false; package3dayClick then changes both
    // together.
    pop.spr3daychk->SetActive(false);
    pop.label3day = &AddText(body, {}, Aligned(Ink(28), TextAlign::Left), {-146, -394}, {400, 44});
}

void BuildSpecialItemPop2(GameObject& popup) {
    auto& pop = popup.Add<SpecialItemPop2>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.titletxt = AddFrame(body, {640, 870}, {}, SNACKVOLT_CLICK(pop, SpecialItemPop2, ExitClick)).title;
    GameObject& grid = body.AddChild("Grid", {0, -18});
    for (int index = 0; index < PackageOffer::kPerPopup; ++index)
        pop.m_Grid[index] = &AddBoosterPackage(grid, pop, index);
}

}  // namespace snackvolt
