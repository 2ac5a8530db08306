/*
 * Builds the stage's HUD as a tree of objects under one root, and keeps pointers in the
 * UI_ThreeMatch component to the parts that change in play. AddTo creates the component and its
 * root first, because the LayOut methods hang their parts on ThreeMatch_Obj. The top panels, the
 * dial and the boosters also register as tutorial targets, and button presses come back through
 * ClickOf to ButtonClick.
 */
#include "core/GameManager.h"
#include "engine/Screen.h"
#include "engine/graphics/Layer.h"
#include "screens/hud/GoalItem.h"
#include "screens/hud/HudLayout.h"
#include "screens/hud/PoppingNumber.h"
#include "screens/hud/StageBackground.h"
#include "screens/hud/UIBlock.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/kit/Kit.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

using Kit::Tone;

constexpr int kGoalRow = 1400;
constexpr int kMovesRow = 1401;
constexpr int kRestartRow = 1403;
constexpr int kLoseRow = 1404;

constexpr Vec2 kGoalPanelPosition{-220, 468};
constexpr Vec2 kScorePanelPosition{220, 468};
constexpr Vec2 kPanelSize{248, 144};
constexpr float kBoosterPitch = 140;
constexpr Vec2 kBadgePosition{38, -32};
constexpr Color kDialRim = Kit::RimOf(Tone::Teal);

// The boosters' buttons have their boosters' numbers.
enum ButtonNumber { kPauseButton = kBoosters.size(), kRestartButton, kLoseButton };

/// The object that a panel's contents go under. The drawing's shadow lies below its middle.
GameObject& AddTopPanel(GameObject& parent, Vec2 position) {
    // Callers get the child, 4 units above the panel's middle, so their positions are measured
    // from there and not from the panel.
    return Kit::AddPanel(parent, position, kPanelSize).AddChild("Contents", {0, 4});
}

/// Light round a booster's button.
GameObject& AddHalo(GameObject& button, Color color) {
    GameObject& halo = button.AddInactiveChild("Halo");
    AddSprite(halo, "ui_glow", {}, Vec2{230}).color = color;
    Kit::AddRays(halo, {}, 230, color);
    return halo;
}

}  // namespace

UI_ThreeMatch& UI_ThreeMatch::AddTo(GameObject& parent) {
    GameObject& screen = parent.AddInactiveChild("UI_ThreeMatch");
    screen.Add<Layer>(HudLayout::kBarsDepth);
    UI_ThreeMatch& hud = screen.Add<UI_ThreeMatch>();
    GameObject& root = screen.AddChild("ThreeMatch_Obj");
    hud.ThreeMatch_Obj = &root;
    GameManager::Instance().m_UIRootInfo.push_back(&hud);

    StageBackground::AddTo(root);
    const Sprite awning = "hud_awning";
    const Vec2 awningSize{kDesignSize.x, awning.Size().y};
    // Positions count from the middle of the screen, so this puts the awning's top edge on the
    // screen's: were the design 1280 tall and the awning 100, its middle would be at 590 and its
    // top at 640.
    AddSprite(root, awning, {0, (kDesignSize.y - awningSize.y) / 2}, awningSize).sizing =
        SpriteRenderer::Sizing::Tile;

    hud.LayOutGoals();
    hud.LayOutScore();
    hud.LayOutMoves();
    hud.LayOutBoosters();
    hud.LayOutButtons();
    hud.Top_Point = &root.AddChild("Top_Point", {0, 394});
    hud.Bottom_Point = &root.AddChild("Bottom_Point", {0, -448});

    hud.UI_Block = &UIBlock::AddTo(root);
    hud.m_Effects = &root.AddChild("Effects");
    hud.m_Effects->Add<Layer>(HudLayout::kEffectsDepth);
    TutorialManager::AddTo(root);
    return hud;
}

void UI_ThreeMatch::LayOutGoals() {
    GameObject& panel = AddTopPanel(*ThreeMatch_Obj, kGoalPanelPosition);
    Kit::AddText(panel, kGoalRow, Kit::Outlined(24), {0, 36}, {190, 34});

    GameObject& bar = panel.AddChild("Goals", {0, -8});
    bar.SetScale(1.08f);
    for (GoalItem*& slot : m_ListGoalItem)
        slot = &GoalItem::AddTo(bar);

    m_ScoreMission = &AddLabel(panel, {}, Kit::Outlined(34), {0, -14}, {204, 50});
    m_ScoreClearCheck = &AddIcon(panel, "ui_tick", {88, -36}, 44).Object();
    m_ScoreClearCheck->SetActive(false);
    Kit::PopIn(*m_ScoreClearCheck);
    List_Tutorial_Target.push_back({.Index = kGoalPanel, .Obj = &panel});
}

void UI_ThreeMatch::LayOutScore() {
    GameObject& panel = AddTopPanel(*ThreeMatch_Obj, kScorePanelPosition);
    ScoreLabel = &PoppingNumber::AddTo(AddLabel(panel, "0", Kit::Outlined(36), {0, 28}, {190, 48}),
                                       {.scale = 1.2f, .swellSeconds = 0.07f, .settleSeconds = 0.03f});

    GameObject& gauge = panel.AddChild("Gauge", {0, -26});
    gauge.SetScale(1.18f);
    AddSprite(gauge, "ui_bar_back", {}, Vec2{2 * kGaugeReach + 7, 23});
    // The filling runs from -kGaugeReach to kGaugeReach, and the stars' marks are placed on that
    // same scale.
    ScoreGauge = &AddSprite(gauge, "ui_bar_green", {}, Vec2{2 * kGaugeReach, 16});

    constexpr float kThirdMark = 68;
    constexpr float kStarSide = 40;
    for (std::size_t index = 0; index < m_Stars.size(); ++index) {
        ScoreStar& star = m_Stars[index];
        // Starts with even thirds, which ScoreUIInit replaces for the first two stars if the stage
        // sets a score for the third. With a reach of 100, say, the marks would stand at -44, 12
        // and 68.
        star.scorePercent = static_cast<float>(index + 1) / static_cast<float>(m_Stars.size());
        const Vec2 position{Lerp(-kGaugeReach, kThirdMark, star.scorePercent), 3};
        star.mark = &AddIcon(gauge, "ui_star_small_empty", position, kStarSide).Object();
        // The lit star is a child of its empty mark, so it follows when ScoreUIInit moves the
        // mark.
        star.star = &AddIcon(*star.mark, "ui_star_small", {}, kStarSide).Object();
        star.star->SetActive(false);
        Kit::PopIn(*star.star);
    }
    List_Tutorial_Target.push_back({.Index = kScorePanel, .Obj = &panel});
}

void UI_ThreeMatch::LayOutMoves() {
    GameObject& dial = AddSprite(*ThreeMatch_Obj, "hud_moves_dial", {0, 476}).Object();
    MoveTitle = &Kit::AddText(dial, kMovesRow, Kit::Outlined(21, kDialRim), {0, 36}, {92, 30});
    MoveLabel = &PoppingNumber::AddTo(AddLabel(dial, {}, Kit::Outlined(70, kDialRim), {0, -13}, {116, 0}),
                                      {.scale = 1.5f, .swellSeconds = 0.05f, .settleSeconds = 0.05f});
    List_Tutorial_Target.push_back({.Index = kMovesDial, .Obj = &dial});

    GameObject& plate = AddSprite(*ThreeMatch_Obj, "hud_level_plate", {0, 585}).Object();
    Stage = &AddLabel(plate, {}, Kit::Outlined(26), {0, 1}, {148, 36});
}

void UI_ThreeMatch::LayOutBoosters() {
    GameObject& bar = AddSprite(*ThreeMatch_Obj, "hud_booster_bar", {0, -516}, Vec2{500, 160}).Object();
    for (CashItem booster : kBoosters)
        LayOutBooster(bar, booster);
}

void UI_ThreeMatch::LayOutBooster(GameObject& bar, CashItem booster) {
    const int index = static_cast<int>(booster);
    // Boosters 0, 1 and 2 land at x -140, 0 and 140, so the middle one is centred on the bar.
    GameObject& place =
        bar.AddChild(ButtonNameOf(booster), {kBoosterPitch * static_cast<float>(index - 1), -1});
    // Each booster has a layer of its own, at first as deep as the whole screen's, so that its
    // depth can be changed alone.
    m_BoosterLayers[index] = &place.Add<Layer>(HudLayout::kBarsDepth);
    m_AimLights[index] = &AddHalo(place, Kit::kSunlight);
    List_CashItemUnLockEffect[index] = &AddHalo(place, Color::Hex(0xffa51f));
    // The tutorial's target numbers follow the boosters' own order, counting on from
    // kHammerButton.
    List_Tutorial_Target.push_back({.Index = kHammerButton + index, .Obj = &place});

    const Kit::ButtonParts parts =
        Kit::AddIconButton(place, ClickOf(place, index), Tone::Teal, Kit::BoosterSprite(booster), {}, 110);
    parts.icon->size = Vec2{88};
    GameObject& button = *parts.object;

    List_CashItemLabel[index] = &PoppingNumber::AddTo(
        Kit::AddBadge(button, kBadgePosition), {.scale = 1.5f, .swellSeconds = 0.2f, .settleSeconds = 0.1f});
    // The plus sits exactly where the count's badge does, so the two overlap if both are shown.
    List_CashItemPlus[index] = &AddSprite(button, "ui_badge_green", kBadgePosition).Object();
    AddIcon(*List_CashItemPlus[index], "icon_plus", {0, 1}, 28);

    // The lock's cover is a child of the button and as large as its face. List_CashItem holds this
    // cover, not the button.
    GameObject& cover = AddSprite(button, "ui_round_grey", {}, parts.face->size).Object();
    AddIcon(cover, "ui_lock", {0, 13}, 58);
    m_UnlockLabels[index] =
        &AddLabel(cover, {}, Kit::Outlined(23, Kit::RimOf(Tone::Grey)), {0, -29}, {96, 34});
    List_CashItem[index] = &cover;
}

void UI_ThreeMatch::LayOutButtons() {
    GameObject& pause = ThreeMatch_Obj->AddChild("Pause", {-300, -518});
    Kit::AddIconButton(pause, ClickOf(pause, kPauseButton), Tone::Green, "icon_pause", {}, 86);
    // Restart and lose exist only with the cheats panel on, so a button meant for every player has
    // to be added above this return.
    if (!Settings::Current().cheats.panel) return;

    GameObject& restart = ThreeMatch_Obj->AddChild("Button_Start", {-250, 592});
    Kit::AddTextButton(restart, ClickOf(restart, kRestartButton), Tone::Orange, kRestartRow, {},
                       Kit::kSmallButtonSize);
    GameObject& lose = ThreeMatch_Obj->AddChild("Button_End", {250, 592});
    Kit::AddTextButton(lose, ClickOf(lose, kLoseButton), Tone::Purple, kLoseRow, {}, Kit::kSmallButtonSize);
}

// The number only goes into the click's name, such as "UI_ThreeMatch.ButtonClick#3" for pause when
// there are three boosters; ButtonClick itself is given the object. The click holds a reference,
// so the pressed object must live as long as the click can be made.
Kit::Click UI_ThreeMatch::ClickOf(GameObject& pressed, int number) {
    return {"UI_ThreeMatch.ButtonClick#" + std::to_string(number),
            [this, &pressed] { ButtonClick(pressed); }};
}

}  // namespace snackvolt
