/*
 * Builds the world map's HUD in code and hands WorldMapUI pointers to the widgets it changes
 * later. BuildWorldMapScreen creates the inactive screen, adds the HUD component and passes it
 * through one helper for each group of widgets. The click handlers and the coin flight hold
 * references to the HUD or its menu, so those components must live as long as the widgets do.
 */
#include "core/GameManager.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/TextInput.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/kit/Kit.h"
#include "screens/kit/MenuBar.h"
#include "screens/world/MenuManager.h"
#include "screens/world/UI_WorldMap.h"
#include "screens/world/WorldMapLayout.h"
#include "screens/world/WorldMapUI.h"
#include "screens/world/dailyrewardgoldani.h"

namespace snackvolt {
namespace {

constexpr int kScreenDepth = 1;

// The first value is given and the rest count up from it, to 1319 for kCheatText. An entry
// inserted in the middle would shift each one below it to another text.
enum Text {
    kShopText = 1310,
    kCarPortText,
    kTrophiesText,
    kOptionsText,
    kFreeText,
    kRewardsText,
    kShareText,
    kOffersText,
    kSaleText,
    kCheatText,
};

constexpr float kCounterY = 588;
constexpr Vec2 kGoldCounter{-150, kCounterY};
constexpr float kGoldCounterWidth = 240;

/// The icons stand in a column on either side of the road.
constexpr float kIconX = 304, kFirstIconY = 478, kIconPitch = 124;
constexpr float kIconSide = 88;

/// The parts of an icon that the HUD changes later.
struct SideIcon {
    // These refer to objects in the scene, so a SideIcon can be dropped once the HUD has taken the
    // addresses it needs.
    GameObject& object;
    ButtonAniManager& animation;
    Label& caption;
};

// Rows count downwards from 0, so rows 0, 1 and 2 stand at y 478, 354 and 230.
Vec2 LeftIcon(int row) {
    return {-kIconX, kFirstIconY - kIconPitch * row};
}

Vec2 RightIcon(int row) {
    return {kIconX, kFirstIconY - kIconPitch * row};
}

SideIcon AddSideIcon(GameObject& hud, Kit::Click click, Sprite picture, Kit::Caption caption, Vec2 position) {
    GameObject& icon = hud.AddChild("Icon", position);
    // The tap area is 88 wide and 104 high and sits 8 below the icon's centre, which makes room
    // for the caption. The discs are its children, so their offset of 8 up puts them back on the
    // centre.
    GameObject& button =
        Kit::AddTapArea(icon, std::move(click), {0, -8}, {kIconSide, kIconSide + 16}).Object();
    // The pale halo and the strong colour lift the icon off the busy woods behind it.
    AddIcon(button, "ui_disc", {0, 8}, kIconSide + 18);
    AddIcon(button, "ui_round_teal", {0, 8}, kIconSide + 4);
    // The animation sits on the picture, two levels below the icon's own object, so code that
    // holds just the icon has to search its children, as MissionIconClick does.
    ButtonAniManager& animation = ButtonAniManager::AddTo(AddIcon(button, picture, {0, 13}, 62).Object());
    GameObject& plate = AddSprite(button, "ui_well_dark", {0, -36}, Vec2{150, 46}).Object();
    // The scale brings the plate from 150 by 46 down to about 102 by 31, just wider than the
    // caption's box of 90.
    plate.SetScale(0.68f);
    return {icon, animation, Kit::AddText(button, std::move(caption), Kit::Outlined(19), {0, -35}, {90, 28})};
}

void AddCounters(WorldMapUI& hud) {
    GameObject& bar = Kit::AddPanel(hud.Object(), {0, 620}, {780, 156});
    bar.Add<PointerArea>(Vec2{780, 156});

    hud.MyGold = &Kit::AddCounter(hud.Object(), "ui_gold", kGoldCounter, kGoldCounterWidth);
    hud.MyGold->size = WorldMapUI::kGoldSize;
    hud.MyGold->box = {120, 0};
    hud.MyGold->Object().localPosition.x = 6;
    // The scale of 30/26 makes figures of size 26 appear as 30. Code that changes the size can
    // thus go on working from kGoldSize, and a new resting size would leave the look unchanged.
    hud.MyGold->Object().SetScale(30 / WorldMapUI::kGoldSize);
    // The plus overlaps the counter's right end: -150 + 120 - 6 puts it at x -36.
    GameObject& plus = hud.Object().AddChild("GoldPlus", kGoldCounter + Vec2{kGoldCounterWidth / 2 - 6, 0});
    Kit::AddIconButton(plus, SNACKVOLT_CLICK(hud, WorldMapUI, goldplusclick), Kit::Tone::Green, "icon_plus",
                       {}, 70);
    hud.goldplus = &ButtonAniManager::AddTo(plus);

    hud.MyStar = &Kit::AddCounter(hud.Object(), "ui_star", {170, kCounterY}, 210);
    // The coins land near the counter's left end, at x -256: -150 less 106. The flight hangs under
    // the HUD's object, so the point is given in the same coordinates as the counter.
    hud.dailyrewardgold = &dailyrewardgoldani::AddTo(hud, kGoldCounter - Vec2{kGoldCounterWidth / 2 - 14, 0});
}

void AddLeftIcons(WorldMapUI& hud) {
    GameObject& root = hud.Object();
    // The rays are added ahead of the icon that shares their position, so they come before it
    // among the root's children.
    hud.freecoineffect = &Kit::AddRays(root, LeftIcon(0), 170);
    const SideIcon video = AddSideIcon(root, SNACKVOLT_CLICK(hud, WorldMapUI, freecoinclick), "ui_video",
                                       kFreeText, LeftIcon(0));
    hud.freecoin = &video.animation;
    hud.freecointime = &Kit::AddText(video.object, {}, Kit::Outlined(24), {0, 4}, {90, 30});

    AddSideIcon(root, SNACKVOLT_CLICK(hud, WorldMapUI, freecoinlistclick), "gold_03", kRewardsText,
                LeftIcon(1));
    hud.Share_icon = &AddSideIcon(root, SNACKVOLT_CLICK(hud, WorldMapUI, ShareClick), "map_icon_share",
                                  kShareText, LeftIcon(2))
                          .object;
}

void AddRightIcons(WorldMapUI& hud) {
    GameObject& root = hud.Object();
    // The caption starts empty because missiontimedisplay writes the time left into it.
    const SideIcon mission = AddSideIcon(root, SNACKVOLT_CLICK(hud, WorldMapUI, MissionIconClick),
                                         "map_icon_mission", {}, RightIcon(0));
    mission.animation.default_ani = true;
    hud.missionicon = &mission.object;
    hud.missiontime = &mission.caption;

    const SideIcon package = AddSideIcon(root, SNACKVOLT_CLICK(hud, WorldMapUI, PackageiconClick), "ui_gift",
                                         kOffersText, RightIcon(1));
    package.animation.button_pop = true;
    hud.package1 = &package.object;

    // This handler is also behind the plus beside the gold, so the click is spelled out here with
    // a name of its own.
    const Kit::Click toShop{"WorldMapUI.goldplusclick#2", [&hud] { hud.goldplusclick(); }};
    const SideIcon sale = AddSideIcon(root, toShop, "map_icon_sale", kSaleText, RightIcon(2));
    sale.animation.default_ani = true;
    hud.supersaleicon = &sale.object;
    hud.supersaletime = &sale.caption;
}

void AddMenu(WorldMapUI& hud) {
    using Kit::Tone;
    // The menu component shares the HUD's object. It handles three of the four buttons, while the
    // car port goes through WorldMapUI, which also changes the game state and flags.
    auto& menu = hud.Object().Add<MenuManager>();
    Kit::AddMenuBar(
        hud.Object(),
        {{SNACKVOLT_CLICK(menu, MenuManager, moveToShop), Tone::Orange, "icon_cart", kShopText},
         {SNACKVOLT_CLICK(hud, WorldMapUI, openCarPort), Tone::Teal, "icon_truck", kCarPortText},
         {SNACKVOLT_CLICK(menu, MenuManager, moveToGameCenter), Tone::Purple, "icon_gamecenter",
          kTrophiesText},
         {SNACKVOLT_CLICK(menu, MenuManager, moveToOption), Tone::Green, "icon_gear", kOptionsText}});
}

void AddBackToTruck(WorldMapUI& hud) {
    // The button starts hidden, and the HUD keeps the holder so that it can be switched on later.
    GameObject& holder = hud.Object().AddInactiveChild("BackToTruck", {296, -430});
    Kit::AddIconButton(holder, SNACKVOLT_CLICK(hud, WorldMapUI, MyTruckPostionClick), Kit::Tone::Red,
                       "icon_pin", {}, 92);
    Kit::PopIn(holder);
    Kit::RiseWithMenuBar(holder);
    hud.mytruckpostion = &holder;
}

void AddCheatPanel(WorldMapUI& hud) {
    constexpr Vec2 kSize{420, 120};
    GameObject& panel = Kit::AddPanel(hud.Object(), {0, 470}, kSize);
    panel.Add<PointerArea>(kSize);
    hud.ui_input_stage_num =
        &AddTextInput(panel, "WorldMapUI.ui_input_stage_num", "ui_well", {-100, 0}, {160, 70}, Kit::kBody);
    // Letters and signs cannot be typed, but the field can still be empty, which cheatClearStage
    // reads as 0.
    hud.ui_input_stage_num->accepts = [](char32_t letter) { return letter >= U'0' && letter <= U'9'; };
    Kit::AddTextButton(panel, SNACKVOLT_CLICK(hud, WorldMapUI, cheatClearStage), Kit::Tone::Red, kCheatText,
                       {92, 0}, Kit::kSmallButtonSize);
    // The panel stays hidden until showUICheat finds cheat mode on.
    panel.SetActive(false);
    hud.UI_cheat = &panel;
}

}  // namespace

void BuildWorldMapScreen(GameObject& root) {
    // The screen stays inactive while it is built. WorldMapUI uses dailyrewardgold and MyGold
    // without a null check when it is disabled, so both must be set before the screen is first
    // switched on and off.
    GameObject& screen = root.AddInactiveChild("UI_WorldMap");
    screen.Add<Layer>(kScreenDepth);
    GameManager::Instance().m_UIRootInfo.push_back(&screen.Add<UI_WorldMap>());

    auto& hud = screen.Add<WorldMapUI>();
    AddCounters(hud);
    AddLeftIcons(hud);
    AddRightIcons(hud);
    AddMenu(hud);
    AddBackToTruck(hud);
    AddCheatPanel(hud);
}

}  // namespace snackvolt
