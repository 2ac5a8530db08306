/*
 * Decides what the back key does, from the front of the screen backwards: a catcher first, then
 * the popup in front, then the screen itself. While the touch gate is shut the key press is
 * dropped, not kept for later.
 */
#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "match/MatchManager.h"
#include "screens/carport/UI_CarPort.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/popups/BackClickPop.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/tutorial/TutorialManager.h"

namespace snackvolt {

void Popup_Manager::Update() {
    if (!Input::Current().WasPressed(Key::Back) || BackKeyCatcher::Catch()) return;
    if (GameManager::Instance().m_isTouch) OnBackKey();
}

void Popup_Manager::OnBackKey() {
    const GameManager& game = GameManager::Instance();
    const GAMESTATE screen = game.GetGameState();
    // Over a suspended result at the car port, the key leaves for the map instead of going to the
    // popup.
    const bool overSuspendedResult =
        Top() == PopupType::GameResult && (game.playstatechk || game.gameresultchk);

    if (screen == GAMESTATE::CarPort && (popup_stack.empty() || overSuspendedResult)) {
        UI_CarPort::Instance().MoveToWorldMap();
    } else if (!popup_stack.empty()) {
        auto* popup = ObjectOf(Top()).Find<BackClickPop>();
        // A popup that is closing, not yet shown or without a BackClickPop swallows the key;
        // nothing behind it reacts.
        if (popup != nullptr && popup->IsLive() && !popup->IsClosing()) popup->BackButtonClick();
    } else if (screen == GAMESTATE::ThreeMatch) {
        OnBackKeyInStage();
    } else {
        Open(PopupType::GameQuit);
    }
}

void Popup_Manager::OnBackKeyInStage() {
    const MatchManager& match = MatchManager::Instance();
    const bool waiting = match.m_StepType == StepType::Wait;
    if (waiting && TutorialManager::Instance().isTutorial) {
        TutorialManager::Instance().OnClick_Skip();
    } else if (waiting || match.m_MatchState == MatchState::GameClear) {
        Open(PopupType::Pause);
    }
}

}  // namespace snackvolt
