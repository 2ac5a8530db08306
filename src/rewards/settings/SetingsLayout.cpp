/*
 * Builds the settings panel and its gear button and connects both to a SetingsController. The
 * panel's object is inactive from the start, and the controller's pointers are filled in before
 * anything can open it. The gear goes into a slot outside the panel, so it stays usable while the
 * panel is inactive.
 */
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/settings/SetingsController.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/options/OptionTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kFrameSize{kFrameWidth, 520};
// Captions are 190 wide, so a pitch of 200 leaves 10 between the two.
constexpr float kSwitchPitch = 200;
constexpr float kSwitchesY = 50;

/// A round switch with its caption underneath. Returns the switch, whose icon shows its state.
ButtonParts AddSwitch(GameObject& well, Click click, int caption, int column) {
    // Both switches share one row, which is why the vertical pitch is 0.
    const Vec2 position = GridPosition(column, 2, 2, {kSwitchPitch, 0});
    AddText(well, caption, Ink(28), position + Vec2{0, -68}, {190, 38});
    // The icon has no sprite yet: OnEnable picks it from the current setting when the panel opens.
    return AddIconButton(well, std::move(click), Tone::Teal, {}, position + Vec2{0, 16});
}

}  // namespace

SetingsController& SetingsController::AddTo(GameObject& parent, GameObject& slot, float side) {
    // Must be inactive when the component is added: OnEnable uses both icon pointers, which are
    // set further down.
    GameObject& screen = parent.AddInactiveChild("SetingsController");
    SetingsController& panel = screen.Add<SetingsController>();
    // One click description serves the window, the frame and the OK button, so each of these ways
    // out ends in closeSettings.
    const Click close = SNACKVOLT_CLICK(panel, SetingsController, closeSettings);
    panel.window =
        &RewardWindow::AddTo(screen, RewardDepth::kPanel, RewardWindow::Ground::Shade, close.action);
    GameObject& body = *panel.window->body;
    AddFrame(body, kFrameSize, OptionText::kTitle, close);

    GameObject& well = AddWell(body, {0, kSwitchesY}, {500, 200});
    const ButtonParts sound =
        AddSwitch(well, SNACKVOLT_CLICK(panel, SetingsController, toggleSound), OptionText::kSound, 0);
    panel.soundToggle = sound.button;
    panel.soundIcon = sound.icon;
    const ButtonParts haptic =
        AddSwitch(well, SNACKVOLT_CLICK(panel, SetingsController, toggleHaptic), RewardText::kVibration, 1);
    panel.hapticToggle = haptic.button;
    panel.hapticIcon = haptic.icon;
    AddTextButton(body, Numbered(close, 2), Tone::Green, PopupText::kOk, {0, -150});

    AddIconButton(slot, SNACKVOLT_CLICK(panel, SetingsController, showSettings), Tone::Teal, "icon_gear", {},
                  side);
    return panel;
}

}  // namespace snackvolt
