/*
 * Builds the reward layer's part of the stage: a bar with the balances and four entry buttons, the
 * balance dialog, the curtain, the wheel and the two stores. AddTo runs the steps in a fixed
 * order, because the bar made first holds the balances and the dollar box that the entry buttons
 * and the dialog attach to. The clicks of the entries and the ways to close a screen are bound to
 * the manager's own methods, so control comes back to it.
 */
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "rewards/UIManager.h"
#include "rewards/common/Balances.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/effects/NoteSpawnner.h"
#include "rewards/effects/SmallControls.h"
#include "rewards/stores/DeviceStoreHandler.h"
#include "rewards/stores/StoreController.h"
#include "rewards/wheel/FortuneWheelManager.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/hud/HudLayout.h"
#include "screens/hud/StageBackground.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr float kEntrySide = 64;
// Wider than a button's side of 64, which leaves 11 between neighbours.
constexpr float kEntryPitch = 75;
constexpr Vec2 kSettingsPlace{304, -566};

/// The entry buttons are counted from the right-hand edge.
Button& AddEntry(GameObject& bar, Click click, Sprite picture, int place) {
    const Rect& room = HudLayout::kFreeUnderScore;
    // The half centres a button in its slot: place 0 lies 37.5 in from the right-hand edge and
    // place 3 lies 262.5 in, so four entries need a room 300 wide.
    const Vec2 position{room.max.x - kEntryPitch * (static_cast<float>(place) + 0.5f), room.Centre().y};
    return AddButton(bar, std::move(click.name), picture, position, Vec2{kEntrySide},
                     std::move(click.action));
}

GameObject& AddAlert(Button& entry) {
    GameObject& badge = AddIcon(entry.Object(), "reward_alert", {23, 20}, 27).Object();
    // Starts hidden; the caller keeps the pointer so that the badge can be switched on later.
    badge.SetActive(false);
    return badge;
}

}  // namespace

UIManager& UIManager::AddTo(GameObject& root) {
    UIManager& manager = root.Add<UIManager>();
    manager.LayOutStageBar();
    manager.LayOutEntryButtons();
    manager.LayOutMessage();
    manager.LayOutTransition();
    manager.SpinScreen = &FortuneWheelManager::AddTo(root, SNACKVOLT_CLICK(manager, UIManager, hideSpin));
    manager.StoreScreen = &StoreController::AddTo(root, SNACKVOLT_CLICK(manager, UIManager, hideStore));
    manager.DeviceStoreScreen =
        &DeviceStoreHandler::AddTo(root, SNACKVOLT_CLICK(manager, UIManager, hideDeviceStore));
    return manager;
}

void UIManager::LayOutStageBar() {
    // Behind the HUD's own bars, so that the blocker of a booster being aimed covers it too.
    stageBar = &UI_ThreeMatch::Instance().Object().AddChild("RewardBar", {}, 1);
    stageBar->Add<Layer>(HudLayout::kBarsDepth);
    const Rect& room = HudLayout::kFreeUnderGoals;
    // Scaled to the width of the room: one 330 wide would give 330 / 440 = 0.75.
    balances = &Balances::AddOriginal(*stageBar, room.Centre(), room.Size().x / Balances::kSize.x);
    paypalBox = balances->dollarBox;
    coinSpawnner = &NoteSpawnner::AddTo(Object(), Currency::Coins, {120, 200}, *balances);
    settingsSlot = &stageBar->AddChild("SettingsSlot", kSettingsPlace);
}

void UIManager::LayOutEntryButtons() {
    videoBonusBtn = &AddEntry(*stageBar, SNACKVOLT_CLICK(*this, UIManager, videoBonus), "entry_video", 0);
    videoBonusText = &AddText(videoBonusBtn->Object(), {}, Outlined(20), {0, -20}, {kEntrySide, 26});
    spinBadge = &AddAlert(AddEntry(*stageBar, SNACKVOLT_CLICK(*this, UIManager, showSpin), "entry_wheel", 1));
    AddEntry(*stageBar, SNACKVOLT_CLICK(*this, UIManager, showStore), "entry_skins", 2);
    Button& devices =
        AddEntry(*stageBar, SNACKVOLT_CLICK(*this, UIManager, showDeviceStore), "entry_devices", 3);
    deviceStore = &devices.Object();
    deviceStoreBadge = &AddAlert(devices);

    const Rect& room = HudLayout::kFreeUnderScore;
    startScreen = &AddTwinkles(*stageBar, room.Centre(), room.Size()).Object();
    startScreen->Add<CashTimer>();
}

void UIManager::LayOutMessage() {
    GameObject& screen = Object().AddInactiveChild("Message");
    const Click close = SNACKVOLT_CLICK(*this, UIManager, closeMessage);
    // The back key gets a copy of the action that the OK button below uses, so both ways out end
    // in closeMessage.
    message = &RewardWindow::AddTo(screen, RewardDepth::kPanel, RewardWindow::Ground::Shade, close.action);
    GameObject& body = *message->body;
    AddFrame(body, {kFrameWidth, 700}, RewardText::kYourBalance, Header::TealRibbon);
    const Prize card = AddPrize(body, PileOf(Currency::Dollars), {0, 140}, 180);
    screen.Add<MessageCotroller>(*balances->amount.dollars, *card.amount);
    AddText(body, RewardText::kBalanceNotice, kBody, {0, -85}, {480, 170});
    AddTextButton(body, close, Tone::Green, PopupText::kOk, {0, -240});

    auto& opener = paypalBox->Add<optionpopup>(screen);
    // CanOpenScreen is asked at each tap, not once while the dialog is laid out.
    const Action open = [&opener] {
        if (CanOpenScreen()) opener.OnClick();
    };
    // As a child of the dollar box, the area can't be tapped while the box is inactive. It spans x
    // from -20 to 220, the right-hand end of the balances, and so leaves out the coins on the
    // left.
    AddTapArea(*paypalBox, {"optionpopup.OnClick", open}, {100, 0}, {240, Balances::kSize.y});
}

// A shop's awning is let down over the screen, and rolled up again.
void UIManager::LayOutTransition() {
    // At this height the curtain's lower edge rests on the top edge of the screen: the picture is
    // 120 taller than the screen and hangs 60 low, so its centre is at height + 60 and its lower
    // edge at height / 2. At 0 it covers the screen and 120 below it, which the layer's clip cuts
    // off.
    constexpr float kRolledUp = kDesignSize.y + 120;
    Transition = &Object().AddInactiveChild("Transition");
    Transition->Add<Layer>(RewardDepth::kTransition).clip = Rect::Centred({}, kDesignSize);
    Transition->AddChild("BackKey").Add<BackKeyCatcher>();
    AddBlocker(*Transition);
    const Vec2 size{kDesignSize.x, kDesignSize.y + 120};
    GameObject& curtain = Transition->AddChild("Curtain");
    AddSprite(curtain, "reward_curtain", {0, -60}, size);
    // The curtain is down at 0.22 s, rests until 0.28 s and is gone at 0.5 s, so what lies behind
    // is fully hidden for just 0.06 s.
    curtain.Add<Animator>().AddState(
        "Pass",
        AnimationClip{0.5f}.Y(
            curtain,
            {{0, kRolledUp}, {0.22f, 0, Ease::OutSine}, {0.28f, 0}, {0.5f, kRolledUp, Ease::InSine}}));
}

}  // namespace snackvolt
