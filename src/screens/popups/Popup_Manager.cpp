/*
 * Opens and closes popups by switching prebuilt objects on and off and keeping popup_stack in
 * step. A request runs from Open through Popup_Push to displaypop, which stacks the popup, holds
 * the touch gate m_isTouch shut during the delay, and then shows the popup and plays its sound.
 * Closing takes it off the stack, hides it, tells the popup underneath, and runs whatever follows
 * from it. Each change to the stack ends in ArrangeLayers, which derives the depths and the
 * backdrop from the stack's order.
 */
#include "screens/popups/Popup_Manager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/kit/Theme.h"
#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "platform/Log.h"
#include "screens/popups/Popup.h"

namespace snackvolt {

namespace {

constexpr int kBackdropRestDepth = 5;
/// Each popup is drawn this much in front of the one that it covers, so any popup may open over any other.
constexpr int kDepthStep = 10;
constexpr float kParentsDelay = 0.2f;
constexpr float kBackdropFadeSeconds = 0.15f;

// None is -1 and turns into a huge index. popup_list.at throws on that, but m_Openings and the
// table are indexed without such a check.
std::size_t IndexOf(PopupType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

Popup_Manager& Popup_Manager::AddTo(GameObject& parent) {
    GameObject& root = parent.AddChild("Popup_Manager");
    Popup_Manager& manager = root.Add<Popup_Manager>();

    manager.popup_bg = &root.AddInactiveChild("Backdrop");
    manager.popup_bg->Add<Layer>(kBackdropRestDepth);
    AddShade(*manager.popup_bg, Kit::kBackdrop);
    AddBlocker(*manager.popup_bg);

    for (const PopupRow& row : PopupTable()) {
        GameObject& popup = root.AddInactiveChild(fmt::format("Popup {}", IndexOf(row.type)));
        popup.Add<Layer>(kDepthStep);
        manager.popup_list.at(IndexOf(row.type)) = &popup;
        row.build(popup);
    }
    return manager;
}

void Popup_Manager::Init() {
    // The stack is emptied before the first popup is hidden, and the loop runs over the old
    // contents. Hide itself never touches the stack.
    for (PopupType type : std::exchange(popup_stack, {}))
        Hide(type);
    beforeindex = m_Reopen = PopupType::None;
    shoppopchk = false;
    // A restart whose popup is cut short mustn't wait for the next popup to close.
    GameManager::Instance().m_restatchk = GameManager::Instance().m_replaychk = false;
    ArrangeLayers();
}

bool Popup_Manager::IsOpen(PopupType type) const {
    return std::ranges::find(popup_stack, type) != popup_stack.end();
}

bool Popup_Manager::IsClosing(PopupType type) const {
    const auto* popup = ObjectOf(type).Find<Popup>();
    return popup != nullptr && popup->IsClosing();
}

void Popup_Manager::Open(PopupType type) {
    popup_index = type;
    Popup_Push();
}

void Popup_Manager::Popup_Push() {
    const PopupType type = popup_index;
    // A popup on its way out is still on the stack, so the next line turns the request down. It is
    // remembered here, and Close opens the popup again at its end.
    if (IsClosing(type)) m_Reopen = type;
    if (type == beforeindex || IsOpen(type)) return;
    beforeindex = type;
    m_popuptype = PopupTable()[IndexOf(type)].timing.value_or(m_popuptype);
    // The id is kept so that Hide can stop a popup that is still waiting to appear.
    m_Openings[IndexOf(type)] = StartRoutine(displaypop(type));
}

void Popup_Manager::Popup_Push1() {
    GameObject& popup = ObjectOf(popup_index);
    if (IsOpen(popup_index)) return;
    PutOnStack(popup_index);
    popup.SetActive(true);
}

Routine Popup_Manager::displaypop(PopupType type) {
    PutOnStack(type);
    // PutOnStack has just switched the backdrop on, so this has to come after it.
    if (type == PopupType::TruckTutorial) ShowBackdrop(false);
    GameManager::Instance().m_isTouch = false;
    if (m_popuptype == PopUpType::parents) {
        co_await Seconds{kParentsDelay};
    } else {
        co_await NextFrame{};
    }

    // The gate opens before the popup's Init runs, so an Init that shuts it again has the last
    // word.
    GameManager::Instance().m_isTouch = true;
    GameObject& object = ObjectOf(type);
    object.SetActive(true);
    Log::Debug("popup_index::::::::::::::::::::{}", IndexOf(type));
    Log::Debug("popup_stack::::::::::::::::::::{}", popup_stack.size());
    if (auto* popup = object.Find<Popup>()) popup->Init();
    if (const char* sound = PopupTable()[IndexOf(type)].sound) SoundManager::Instance().PlayEffect(sound);
}

void Popup_Manager::PutOnStack(PopupType type) {
    popup_stack.push_back(type);
    ArrangeLayers();
}

void Popup_Manager::Popup_Pop() {
    if (!popup_stack.empty()) {
        Close(Top());
        return;
    }
    SoundManager::Instance().PlayEffect("button_click");
    beforeindex = PopupType::None;
    ShowBackdrop(false);
    if (GameManager::Instance().GetGameState() != GAMESTATE::ThreeMatch) Open(PopupType::GameQuit);
}

void Popup_Manager::Close(const GameObject& popup) {
    // A popup that isn't on the stack is ignored, without a click or any follow-up.
    const auto open =
        std::ranges::find(popup_stack, &popup, [this](PopupType type) { return &ObjectOf(type); });
    if (open != popup_stack.end()) Close(*open);
}

void Popup_Manager::Close(PopupType type) {
    SoundManager::Instance().PlayEffect("button_click");
    beforeindex = PopupType::None;
    // Has to be read before the erase, which changes what Top returns.
    const bool wasInFront = type == Top();
    std::erase(popup_stack, type);
    Hide(type);
    ArrangeLayers();

    if (wasInFront && !popup_stack.empty()) {
        auto* uncovered = ObjectOf(Top()).Find<Popup>();
        // A popup still waiting out its delay isn't live and is not told; its own Init comes when
        // it appears.
        if (uncovered != nullptr && uncovered->IsLive()) uncovered->OnUncovered();
    }
    // Runs after the stack and layers are settled, because what follows may look at them.
    // Reopening comes last, so the flags of the old showing are dealt with first.
    AfterClosing(type);
    if (m_Reopen == type) Open(std::exchange(m_Reopen, PopupType::None));
}

void Popup_Manager::Hide(PopupType type) {
    // One that never got to appear still holds the touch gate shut.
    if (const RoutineId& opening = m_Openings[IndexOf(type)]; opening.IsRunning()) {
        opening.Stop();
        GameManager::Instance().m_isTouch = true;
    }
    ObjectOf(type).SetActive(false);
}

void Popup_Manager::ArrangeLayers() {
    int depth = 0;
    for (PopupType type : popup_stack) {
        depth += kDepthStep;
        ObjectOf(type).Find<Layer>()->depth = depth;
    }
    // With three popups open the depths are 10, 20 and 30 and the backdrop is at 29, so it dims
    // the two lower popups as well as the screen.
    popup_bg->Find<Layer>()->depth = popup_stack.empty() ? kBackdropRestDepth : depth - 1;
    ShowBackdrop(!popup_stack.empty());
}

void Popup_Manager::ShowBackdrop(bool shown) {
    // Stops the fade from starting over when a second popup opens over the first.
    if (shown == popup_bg->IsActiveSelf()) return;
    popup_bg->SetActive(shown);
    if (!shown) {
        m_BackdropHiddenFrame = Time::Frame();
    } else if (m_BackdropHiddenFrame != Time::Frame()) {
        // When one popup hands over to the next the backdrop just stays, or it would blink.
        popup_bg->opacity = 0;
        FadeTo(*popup_bg, 1, kBackdropFadeSeconds);
    }
}

}  // namespace snackvolt
