/*
 * Opens a gift box in a chain of steps that starts with openAniSetting. The animator's shake ends
 * in an event that calls ChangeGoldBox, which swaps the closed object for the open one. Showing
 * that one starts OpenGoldBox, which waits a second and then opens the gift popup. Touch input is
 * off from the first step until HandOver turns it on again.
 */
#include "screens/world/route/GoldBox.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Widgets.h"
#include "platform/Log.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {
namespace {

constexpr const char* kOpening = "BOX_OPEN";
constexpr float kShakeSeconds = 0.8f;
constexpr float kOpenSeconds = 1;
/// In front of the stage buttons.
constexpr float kBoxZ = -0.5f;

// The shake ends upright and at 1.35, the scale of the open box, so the swap shows no jump in
// size.
AnimationClip Shaking(GameObject& box) {
    return AnimationClip{kShakeSeconds}
        .Rotation(box, {{0, 0}, {0.1f, 9}, {0.22f, -11}, {0.34f, 13}, {0.46f, -13}, {0.58f, 10}, {0.68f, 0}})
        .Scale(box, {{0, 1}, {0.6f, 1.25f}, {0.7f, 1.05f}, {kShakeSeconds, 1.35f}});
}

}  // namespace

GoldBox& GoldBox::AddTo(GameObject& parent, Vec2 position) {
    // Built first because the closed box keeps a reference to it, and inactive so that its
    // countdown waits for the swap.
    GameObject& open = parent.AddInactiveChild("OpenGoldBox", position, kBoxZ);
    open.SetScale(1.35f);
    open.Add<SpriteRenderer>("gold_box_open");
    open.Add<OpenGoldBox>();

    GameObject& closed = parent.AddInactiveChild("GoldBox", position, kBoxZ);
    closed.Add<SpriteRenderer>("gold_box");
    Animator& animator = closed.Add<Animator>();
    GoldBox& box = closed.Add<GoldBox>(animator, open);
    animator.AddState("Closed", AnimationClip{})
        .AddState("Opening", Shaking(closed).EventAtEnd([&box] { box.ChangeGoldBox(); }))
        .AddTransition("Closed", "Opening", Animator::IfTrue(kOpening));
    closed.SetActive(true);
    return box;
}

void GoldBox::openAniSetting() {
    m_Animator.SetBool(kOpening, true);
    GameManager::Instance().m_isTouch = false;
}

// The input stays locked for the open box.
void GoldBox::ChangeGoldBox() {
    m_Animator.SetBool(kOpening, false);
    Object().SetActive(false);
    m_OpenBox.SetActive(true);
    Log::Debug("ChangeGoldBox::::::::::::::::::");
}

void OpenGoldBox::Start() {
    SoundManager::Instance().PlayEffect("buy");
    GameManager::Instance().m_isTouch = false;
    After(kOpenSeconds, [this] { HandOver(); });
}

void OpenGoldBox::HandOver() {
    Object().SetActive(false);
    GameManager::Instance().m_isTouch = true;
    Popup_Manager::Instance().Open(PopupType::SpecialGift);
}

}  // namespace snackvolt
