/*
 * Builds the objects of a stage and wires them together. BuildMatch makes the camera first, as the
 * field's layer needs it, then the inactive game field with its managers, and then MatchManager,
 * whose public pointers it fills in. The tap panel also starts inactive.
 */
#include "match/MatchLayout.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/effects/Border.h"
#include "match/effects/EffectManager.h"
#include "match/goals/MissionManager.h"
#include "match/panels/PanelManager.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

constexpr int kFieldDepth = -10;
/// Over the HUD, under the popups.
constexpr int kTapDepth = 4;

/// Where the rule that places the game field (MatchManager::BoardPosionSetting) leaves the board's middle.
constexpr Vec2 kCameraPosition{0.576f, -6};

constexpr int kTapToSkipText = 1100;
constexpr Vec2 kTapLabelPosition{0, -408};
constexpr Vec2 kTapLabelBox{600, 56};
constexpr TextStyle kTapLabelStyle{
    .size = 38, .outline = 5, .outlineColor = Color::Hex(0x5a2d0c), .shadow = 3};

void AddTapPanel(GameObject& parent, MatchManager& match) {
    GameObject& panel = parent.AddInactiveChild("MatchManager.SkipAnim");
    panel.Add<Layer>(kTapDepth);
    panel.Add<Button>(kDesignSize, [&match] { match.SkipAnim(); }).heldScale = 1;

    Label& label = AddLabel(panel, {}, kTapLabelStyle, kTapLabelPosition, kTapLabelBox);
    GameObject& caption = label.Object();
    // The text is looked up when Appear begins, not when the panel is built, so the label starts
    // empty. It holds a reference to the label, which lives under the same panel as the animator.
    const auto localise = [&label] { label.text = LocalText(kTapToSkipText); };

    match.TapPanel = &panel;
    match.TapAnimator = &panel.Add<Animator>();
    // After the "Show" trigger the caption stays unseen for 0.8 seconds, fades in until 1.2, and
    // then pulses between full size and 1.08.
    match.TapAnimator->AddState("Hidden", AnimationClip{}.Opacity(caption, {{0, 0}}))
        .AddState("Appear", AnimationClip{1.2f}.Opacity(caption, {{0.8f, 0}, {1.2f, 1}}).EventAt(0, localise))
        .AddState("Breathe",
                  AnimationClip{1.2f}.Looping().Scale(
                      caption, {{0, 1}, {0.6f, 1.08f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}}))
        .AddTransition("Hidden", "Appear", Animator::OnTrigger("Show"))
        .AddTransition("Appear", "Breathe", Animator::WhenFinished());
}

}  // namespace

void BuildMatch(GameObject& root) {
    GameObject& stage = root.AddChild("Match");
    // The zoom is 70.3 / 0.72, about 97.6 design units for each world unit.
    Camera& camera = stage.AddChild("MatchCamera", kCameraPosition).Add<Camera>(MatchDefine::kZoom);
    GameManager::Instance().MatchCamera = &camera;

    // What is on the field stops with it, whenever a stage ends.
    GameObject& field = stage.AddInactiveChild("GameField");
    field.Add<Layer>(kFieldDepth, &camera);
    field.Add<ItemManager>();
    field.Add<PanelManager>();
    field.Add<MissionManager>();
    field.Add<EffectManager>();
    field.Add<AbilityManager>();

    // Sits on the stage object and not on the field, so it stays active when StopStage deactivates
    // the field, and can start the next stage.
    auto& match = stage.Add<MatchManager>();
    match.GameField = &field;
    match.m_Border = &Border::AddTo(field);
    AddTapPanel(stage, match);
}

}  // namespace snackvolt
