/*
 * Builds the tutorial's objects once and connects them to the manager, with everything under a
 * Root that stays inactive until a page is shown. What differs between pages, such as the text,
 * the chef's side and the places of the buttons, is left for the manager to set each time.
 */
#include "engine/graphics/Layer.h"
#include "screens/hud/HudLayout.h"
#include "screens/kit/Kit.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialPages.h"
#include "screens/tutorial/TutorialShade.h"

namespace snackvolt {
namespace {

constexpr int kSkipRow = 301;
/// From the middle of the hand to the tip of its finger.
constexpr Vec2 kFingerTip{-20, 59};

}  // namespace

TutorialManager& TutorialManager::AddTo(GameObject& screen) {
    GameObject& object = screen.AddChild("Tutorial");
    object.Add<Layer>(HudLayout::kTutorialDepth);
    TutorialManager& tutorial = object.Add<TutorialManager>();
    tutorial.List_TutoInfo = TutorialPages();

    GameObject& root = object.AddInactiveChild("Root");
    tutorial.Root = &root;
    tutorial.m_Shade = &TutorialShade::AddTo(root);

    // The chef stands behind the box, as behind a counter.
    GameObject& box = root.AddChild("TalkBox");
    tutorial.TalkBox = &box;
    tutorial.Character = &box.AddChild("Character", {0, 60});
    Kit::AddChef(*tutorial.Character, Kit::Mood::Happy, {0, -10}, 0.7f);
    Kit::AddPanel(box, {0, 6}, {680, 224});
    tutorial.m_TalkLabel = &AddLabel(box, {}, Kit::Ink(33), {0, 24}, {604, 134});

    // Both buttons are made without a position, since SetBtnPostion places them on each page. Only
    // this one's caption is kept, because it changes on the last page.
    const Kit::ButtonParts next =
        Kit::AddTextButton(box, SNACKVOLT_CLICK(tutorial, TutorialManager, OnClick_Next), Kit::Tone::Green,
                           {}, {}, Kit::kSmallButtonSize);
    tutorial.Btn_Next = next.object;
    tutorial.m_NextLabel = next.caption;
    tutorial.Btn_Skip = Kit::AddTextButton(box, SNACKVOLT_CLICK(tutorial, TutorialManager, OnClick_Skip),
                                           Kit::Tone::Teal, kSkipRow, {}, Kit::kSmallButtonSize)
                            .object;

    tutorial.Arrow = &root.AddInactiveChild("Arrow");
    AddSprite(*tutorial.Arrow, "tutorial_arrow");
    tutorial.Finger = &root.AddInactiveChild("Finger");
    tutorial.Finger->localRotation = 25;
    // Shifting the sprite by {20, -59} puts the fingertip on the object's origin. ShowFinger can
    // then place the object right on a touch point, and the tilt turns the hand about its tip.
    AddSprite(*tutorial.Finger, "ui_finger", -kFingerTip);
    return tutorial;
}

}  // namespace snackvolt
