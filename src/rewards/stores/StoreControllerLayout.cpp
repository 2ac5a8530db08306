/*
 * Builds the skin store's screen and returns its component with the pointers filled in. AddTo
 * starts with an inactive child, so the store is complete before the screen is shown. AddTile
 * makes one card per skin and records the parts that the store later switches. The taps hold a
 * reference to the store, so it has to live as long as they do.
 */
#include <fmt/core.h>

#include "rewards/common/BuyButton.h"
#include "rewards/common/FullScreen.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/stores/StoreController.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kPanelCentre{0, 50};
constexpr Vec2 kPanelSize{680, 860};
constexpr int kColumns = 3;
// The step is larger than a tile by 18 across and 58 down. The name, 143 to 181 below a tile's
// centre, fits before the next row, which starts at 198.
constexpr Vec2 kPitch{202, 338};
constexpr Vec2 kTileSize{184, 280};

StoreController::Tile AddTile(GameObject& panel, StoreController& store, int skin) {
    const Vec2 place = GridPosition(skin - 1, StoreController::kSkinCount, kColumns, kPitch) + Vec2{0, 44};
    const Click choose{fmt::format("StoreController.selectSkin#{}", skin),
                       [&store, skin] { store.selectSkin(skin); }};
    StoreController::Tile tile{.button = &AddTapArea(panel, choose, place, kTileSize)};
    GameObject& card = tile.button->Object();
    const Sprite view = fmt::format("skin_thumb_{}", skin);
    AddSprite(card, view, {0, 2});

    tile.lock = &card.AddChild("Lock");
    AddSprite(*tile.lock, view, {0, 2}).color = kBackdrop.WithAlpha(0.35f);
    AddSprite(*tile.lock, "ui_lock");
    AddSprite(card, "skin_frame", {}, kTileSize);
    // It sticks out 15 at each side, which stays within the gap of 18 between neighbours.
    tile.highlight = &AddSprite(card, "reward_highlight", {0, 2}, kTileSize + Vec2{30, 26}).Object();
    tile.seleted = &AddIcon(card, "ui_round_green", kTileSize * Vec2{0.38f, -0.41f}, 62).Object();
    AddIcon(*tile.seleted, "icon_check", {0, 2}, 40);
    PopIn(*tile.seleted);
    AddText(card, RewardText::kFirstSkinName + skin - 1, Ink(28), {0, -162}, {kTileSize.x, 38});
    tile.burst = &AddStarBurst(card, {});
    tile.burst->Object().localPosition.z = -1;
    return tile;
}

}  // namespace

StoreController& StoreController::AddTo(GameObject& parent, Click close) {
    GameObject& screen = parent.AddInactiveChild("StoreScreen");
    auto& store = screen.Add<StoreController>();
    const FullScreen parts = FullScreen::AddTo(screen, RewardDepth::kFullScreen, Tone::Teal,
                                               RewardText::kSkinStore, std::move(close));
    store.closeButton = &parts.closeButton;

    GameObject& panel = AddSprite(parts.body, "ui_frame", kPanelCentre, kPanelSize).Object();
    // Skins count from 1 and TileOf subtracts 1, so skin 6 fills tiles[5]. A skin of 0 would make
    // at() throw.
    for (int skin = 1; skin <= kSkinCount; ++skin)
        store.TileOf(skin) = AddTile(panel, store, skin);
    AddText(panel, RewardText::kSkinHint, Ink(28, kFadedInk), {0, -346}, {590, 40});
    store.spinButton = &BuyButton::AddTo(
        parts.body, SNACKVOLT_CLICK(store, StoreController, buy),
        {RewardText::kUnlock, RewardText::kFreeUnlock, RewardText::kAllUnlocked}, {0, -486});
    return store;
}

}  // namespace snackvolt
