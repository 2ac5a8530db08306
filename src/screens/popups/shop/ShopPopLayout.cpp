/*
 * Builds the shop popup's object tree: the frame with its counters, the grid of gold packs, the
 * ads-free row and the free-coin row. The builders store pointers to the changeable parts in the
 * shop, its pack items and the ads-free component, which later fill, show or hide them. The
 * ShopPop is created first because each pack keeps a reference to it and the buttons call into it.
 */
#include <fmt/core.h>

#include "screens/helpers/ButtonAniManager.h"
#include "screens/helpers/Restore.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/shop/ShopItem.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/shop/ShopTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kPackSize{186, 280};
constexpr Vec2 kPriceSize{164, 78};
constexpr Vec2 kRowSize{566, 116};

// Puts the tag's centre at 280 / 2 - 6 = 134, just inside the card's top edge. Every card gets
// both tags hidden, and the shop reveals them only on the packs it singles out.
GameObject& AddHiddenTag(GameObject& card, int text) {
    GameObject& tag = *AddTag(card, text, {0, kPackSize.y / 2 - 6}, 164).Object().Parent();
    tag.SetActive(false);
    return tag;
}

// Groups the sale labels under one object, so that ShopItem::Init can swap them for the plain gold
// label with a single switch.
void AddSaleView(ShopItem& item) {
    GameObject& sale = *(item.shopsale = &item.Object().AddChild("Sale"));
    item.beforesalegold = &AddStruckText(sale, {.size = 25, .color = kInk}, {0, 6}, 78);
    item.salegold = &AddText(sale, {}, Outlined(36, kCocoa, kGold), {0, -28}, {164, 46});
    // AddSeal returns the label inside the seal. ShopItem hides the label's parent, so the seal
    // goes along with the text.
    item.saleprecent = &AddSeal(sale, {}, {56, 60}, 70);
}

ShopItem& AddPack(GameObject& grid, ShopPop& shop, int index) {
    // Six packs in three columns make two rows. Steps of 190 by 296 leave gaps of 4 across and 16
    // down.
    GameObject& card = AddCard(grid, GridPosition(index, ShopPop::kGoldPacks, 3, {190, 296}), kPackSize);
    auto& item = card.Add<ShopItem>(shop);
    AddGlow(card, {0, 58}, 190);
    // Sprite names count from 1 and have two digits: pack 0 shows "gold_01".
    item.goldicon = &AddIcon(card, fmt::format("gold_{:02}", index + 1), {0, 68}, 124);
    item.goldlabel = &AddText(card, {}, Outlined(38, kCocoa, kGold), {0, -16}, {164, 50});
    AddSaleView(item);
    item.paylabel = AddTextButton(card, Numbered(SNACKVOLT_CLICK(item, ShopItem, BuyCoinClick), index),
                                  Tone::Green, {}, {0, -90}, kPriceSize)
                        .caption;
    item.mostpopular = &AddHiddenTag(card, ShopText::kMostPopular);
    item.bestvalue = &AddHiddenTag(card, ShopText::kBestValue);
    return item;
}

void AddAdsFreeRow(GameObject& body, ShopPop& shop, Vec2 position) {
    GameObject& card = AddCard(body, position, kRowSize);
    shop.adsfree = &card.Add<Restore>();
    AddIcon(card, "shop_no_ads", {-218, 3}, 92);
    AddText(card, ShopText::kAdsFreeTitle, Aligned(Outlined(32), TextAlign::Left), {-160, 22}, {250, 42});
    AddText(card, ShopText::kNoAdsEver, Aligned(kSmallPrint, TextAlign::Left), {-160, -18}, {250, 34});

    const Vec2 place{186, -1};
    shop.adsfree->pricetxt = AddTextButton(card, SNACKVOLT_CLICK(shop, ShopPop, BuyAdsFreeClick), Tone::Green,
                                           {}, place, kPriceSize)
                                 .caption;
    GameObject& cover = AddSprite(card, "ui_button_grey", place, kPriceSize).Object();
    // Gives the cover a pointer area exactly as large as the price button below it. The grey cover
    // of a package offer has none, since packages may be bought again.
    cover.Add<PointerArea>(kPriceSize);
    AddText(cover, ShopText::kBought, Outlined(28, RimOf(Tone::Grey)), {0, 7}, {126, 50});
    shop.adsfree->m_restorebg = &cover;
}

void AddFreeCoinRow(GameObject& body, ShopPop& shop, Vec2 position) {
    // The two buttons together span the width of the ads-free row, 566: this one reaches from -283
    // to 47 and the list button from 53 to 283, with a gap of 6 between them.
    const Vec2 size{330, 88};
    GameObject& row = body.AddChild("FreeCoin", position);
    shop.freecoineffect = &AddRays(row, {-118, 0}, 260);
    const ButtonParts video =
        AddIconTextButton(row, SNACKVOLT_CLICK(shop, ShopPop, freecoinclick), Tone::Purple, "icon_video",
                          ShopText::kFreeGold, {-118, 0}, size);
    shop.freecoin = &ButtonAniManager::AddTo(video.icon->Object());
    shop.freecointime = &AddText(row, {}, Outlined(24), {-118, -32}, {160, 30});
    AddIconTextButton(row, SNACKVOLT_CLICK(shop, ShopPop, freecoinlistclick), Tone::Teal, "icon_list",
                      ShopText::kRewardList, {168, 0}, {230, size.y});
}

}  // namespace

void BuildShopPop(GameObject& popup) {
    auto& shop = popup.Add<ShopPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    GameObject& sheet = body.AddChild("Sheet", {0, -30});
    shop.titletxt = AddFrame(sheet, {660, 1070}, {}, SNACKVOLT_CLICK(shop, ShopPop, ExitClick)).title;
    shop.m_nowgold = &AddCounter(sheet, "ui_gold", {0, 408}, 230);
    // The title is only a first text, as saletimedisplay replaces it with the time. GridSetting
    // hides the tag around it when there is no sale.
    shop.saletime = &AddTag(sheet, ShopText::kSaleTitle, {206, 408}, 156);

    GameObject& grid = sheet.AddChild("Grid", {0, 66});
    for (int index = 0; index < ShopPop::kGoldPacks; ++index)
        shop.m_Grid.push_back(&AddPack(grid, shop, index));
    AddAdsFreeRow(sheet, shop, {0, -290});
    AddFreeCoinRow(sheet, shop, {0, -416});
    shop.confetti = &AddConfetti(sheet, {0, 300});
}

}  // namespace snackvolt
