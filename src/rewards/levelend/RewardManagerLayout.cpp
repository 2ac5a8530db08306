/*
 * Builds the reward panel and hands its parts to RewardManager. The screen is created inactive,
 * because OnEnable writes to the labels and buttons that are only made further down. The note
 * spawner goes under the parent instead of the screen, so that notes can fly on when the panel
 * closes.
 */
#include "engine/animation/Animator.h"
#include "rewards/common/Balances.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/effects/NoteSpawnner.h"
#include "rewards/effects/Window_Confetti.h"
#include "rewards/levelend/RewardManager.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

// The box and the note spawner share this place, so that the burst starts at the box.
constexpr Vec2 kBoxPlace{0, 110};

/// A box that rattles, throws off its lid and lets the notes rise, when its state "Open" is played.
Animator& AddBox(GameObject& body) {
    AddRays(body, kBoxPlace, 480, Color::Hex(0xffb52e));
    GameObject& box = body.AddChild("Box", kBoxPlace - Vec2{0, 30});
    GameObject& notes = AddIcon(box, PileOf(Currency::Dollars), {}, 170).Object();
    AddSprite(box, "reward_box");
    GameObject& lid = AddSprite(box, "reward_box_lid").Object();
    AddTwinkles(body, kBoxPlace, {320, 260});
    // The box rattles by 7 degrees until 0.4 seconds; then the lid slides 120 aside and rises from
    // 100 to 190, and the notes follow from 0.45. Co_OpenBox waits 2 seconds, which leaves the
    // open box on view for 1.1.
    const AnimationClip opening = AnimationClip{0.9f}
                                      .Rotation(box, {{0, 0}, {0.1f, 7}, {0.2f, -7}, {0.3f, 7}, {0.4f, 0}})
                                      .X(lid, {{0.4f, 0}, {0.8f, 120, Ease::OutCubic}})
                                      .Y(lid, {{0.4f, 100}, {0.8f, 190, Ease::OutBack}})
                                      .Rotation(lid, {{0.4f, 0}, {0.8f, -32, Ease::OutCubic}})
                                      .Y(notes, {{0.45f, 0}, {0.9f, 96, Ease::OutBack}});
    // Every property that the opening moves has its rest value here too, so this state puts the
    // box together again. In each loop the lid lies still for 1.2 seconds, then hops by 10 and
    // drops back.
    const AnimationClip shut = AnimationClip{1.6f}
                                   .Looping()
                                   .Rotation(box, {{0, 0}})
                                   .X(lid, {{0, 0}})
                                   .Y(lid, {{0, 100}, {1.2f, 100}, {1.4f, 110}, {1.6f, 100}})
                                   .Rotation(lid, {{0, 0}})
                                   .Y(notes, {{0, 0}});
    return box.Add<Animator>().AddState("Shut", shut).AddState("Open", opening);
}

}  // namespace

RewardManager& RewardManager::AddTo(GameObject& parent, DeviceStoreHandler& devices) {
    GameObject& screen = parent.AddInactiveChild("RewardManager");
    RewardManager& panel = screen.Add<RewardManager>(devices);
    // The window gets the same action as the decline button, so both go through loose.
    const Click decline = SNACKVOLT_CLICK(panel, RewardManager, loose);
    panel.window =
        &RewardWindow::AddTo(screen, RewardDepth::kPanel, RewardWindow::Ground::Skin, decline.action);
    GameObject& body = *panel.window->body;
    Window_Confetti::AddTo(body);
    AddFrame(body, {kFrameWidth, 860}, RewardText::kBonusBox, Header::PurpleRibbon);
    panel.box = &AddBox(body);

    panel.rewardTxt = &AddText(body, {}, Outlined(76, RimOf(Tone::Green)), {0, -62}, {440, 100});
    GameObject& spins = AddWell(body, {0, -152}, {420, 68});
    AddIcon(spins, "entry_devices", {-172, 1}, 56);
    panel.spinsTxt = &AddText(spins, {}, Ink(30), {24, 1}, {320, 44});
    AddText(body, RewardText::kNoCashValue, kSmallPrint, {0, -208}, {480, 32});

    // One parent for both buttons lets Co_OpenBox hide them together and IsAnswered read a single
    // object.
    panel.buttons = &body.AddChild("Buttons");
    AddIconTextButton(*panel.buttons, SNACKVOLT_CLICK(panel, RewardManager, videoBonus), Tone::Green,
                      "icon_video", RewardText::kOpen, {0, -302}, {380, 116});
    AddTextButton(*panel.buttons, decline, Tone::Teal, PopupText::kNoThanks, {0, -490}, {260, 84});
    panel.paypalSpawnner =
        &NoteSpawnner::AddTo(parent, Currency::Dollars, kBoxPlace, Balances::AddCopy(body, {0, 578}));
    // endRewardTxt is still null here and has to be set before the panel first closes, because
    // Close writes to it.
    return panel;
}

}  // namespace snackvolt
