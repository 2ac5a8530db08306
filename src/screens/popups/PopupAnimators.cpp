/*
 * Plays popups in and out and runs what follows once they are gone. A request to close sets a bool
 * on the animator, which leaves whatever state it is in for the way out of that name. The event at
 * the end of that clip calls a Popup_pop method, which goes through FinishClosing to take the
 * popup off the manager's stack and only then changes the stage or the route. AddBody has to come
 * before AddWayOut, because it creates the animator that the ways out are added to.
 */
#include "screens/popups/PopupAnimators.h"

#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"
#include "screens/kit/Flourishes.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {

namespace {

constexpr const char* kShown = "Shown";
constexpr const char* kToBottom = "TO_BOTTOM";
constexpr const char* kComeBackGame = "COMEBACK_GAME";
constexpr const char* kToTop = "TO_TOP";
constexpr const char* kVibrating = "VIB_CHK";

constexpr int kMissionStagesPerPart = 10;

// Each part takes up ten mission stages. With CurrentPart 2 and NowMissionLevel 3 the result is
// kMissionStageBase + 24.
int NextMissionStage() {
    return GameData::kMissionStageBase + 1 +
           kMissionStagesPerPart * StageItemManager::Instance().CurrentPart +
           GameManager::Instance().m_GameData.NowMissionLevel;
}

// Without a mission the stage in m_StageIndex starts again. A mission chosen during a stage
// restarts the match in place, while one chosen elsewhere has to switch the game state first.
void StartChosenStage() {
    GameManager& game = GameManager::Instance();
    MatchManager& match = MatchManager::Instance();
    if (!game.m_specialmissionchk) {
        game.GameStart(match.m_StageIndex);
    } else if (game.GetGameState() == GAMESTATE::ThreeMatch) {
        match.StartGame(NextMissionStage());
    } else {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(NextMissionStage());
    }
}

}  // namespace

GameObject& PopupAnimator::AddBody(AnimationClip (*wayIn)(GameObject&)) {
    GameObject& body = Object().AddChild("Body");
    m_Cover = &AddBlocker(Object()).Object();
    m_Cover->localPosition.z = -1000;
    m_Cover->SetActive(false);
    ani = &Object().Add<Animator>();
    // The zero rotation plays the body in upright, even if its last vibration was cut off at a
    // tilt.
    ani->AddState(kShown, wayIn(body).Rotation(body, {{0, 0}}));
    return body;
}

void PopupAnimator::AddWayOut(const char* parameter, AnimationClip clip, Action ending) {
    ani->AddState(parameter, clip.EventAtEnd(std::move(ending)));
    // The parameter's name is also the state's name, so StartClosing needs just the one string.
    ani->AddTransition(Animator::kAnyState, parameter, Animator::IfTrue(parameter));
}

bool PopupAnimator::StartClosing(const char* parameter) {
    if (m_Closing || !IsLive()) return false;
    m_Closing = true;
    m_Cover->SetActive(true);
    ani->SetBool(parameter, true);
    return true;
}

void PopupAnimator::FinishClosing(const char* parameter) {
    // Cleared before the popup is hidden. Left set, it would send the popup out again the next
    // time it is shown.
    ani->SetBool(parameter, false);
    Popup_Manager::Instance().Close(Object());
}

// The reset is here and not in FinishClosing because Popup_Manager::Init can hide a popup whose
// way out has not ended.
void PopupAnimator::OnDisable() {
    m_Closing = false;
    m_Cover->SetActive(false);
}

GameObject& Parent_Pop::AddTo(GameObject& popup) {
    Parent_Pop& pop = popup.Add<Parent_Pop>();
    GameObject& body = pop.AddBody(Kit::GrowIn);
    pop.AddWayOut(kToBottom, Kit::FallAway(body), [&pop] { pop.Popup_pop_WorldMap(); });
    pop.AddWayOut(kComeBackGame, Kit::ShrinkAway(body), [&pop] { pop.Popup_pop_Game(); });
    // Vibrating is entered from Still alone, so a Vib_Start during the way in takes effect once
    // that has finished.
    pop.ani
        ->AddState("Vibrate", AnimationClip{0.12f}.Looping().Rotation(
                                  body, {{0, 0}, {0.03f, 1}, {0.09f, -1}, {0.12f, 0}}))
        .AddState("Still", AnimationClip{}.Rotation(body, {{0, 0}}))
        .AddTransition(kShown, "Still", Animator::WhenFinished())
        .AddTransition("Still", "Vibrate", Animator::IfTrue(kVibrating))
        .AddTransition("Vibrate", "Still", Animator::IfFalse(kVibrating));
    return body;
}

void Parent_Pop::MoveToBottom(StageExit exit) {
    // The exit is stored only if this call started the closing, so a second tap can't change where
    // the first one leads.
    if (StartClosing(kToBottom)) m_Exit = exit;
}

void Parent_Pop::ComeBackGame() {
    StartClosing(kComeBackGame);
}

void Parent_Pop::Vib_Start() {
    ani->SetBool(kVibrating, true);
}

void Parent_Pop::Vib_End() {
    ani->SetBool(kVibrating, false);
}

void Parent_Pop::Popup_pop_WorldMap() {
    // Taking the exit out puts Stay back, so the next closing doesn't inherit this one.
    const StageExit exit = std::exchange(m_Exit, StageExit::Stay);
    FinishClosing(kToBottom);
    GameManager& game = GameManager::Instance();
    if (game.GetGameState() != GAMESTATE::ThreeMatch) return;
    if (exit == StageExit::NextStage) {
        StageItemManager::Instance().DirNextStage();
        game.newstageclear = false;
    } else if (exit == StageExit::WorldMap) {
        MatchManager::Instance().EndGame();
    }
}

void Parent_Pop::Popup_pop_Game() {
    FinishClosing(kComeBackGame);
    GameManager& game = GameManager::Instance();
    if (!game.m_restatchk && !game.m_replaychk && !game.m_specialmissionstart) return;
    // Cleared before the stage starts, or the next closing towards the game would start it again.
    game.m_restatchk = game.m_replaychk = game.m_specialmissionstart = false;
    StartChosenStage();
}

GameObject& Child_Pop::AddTo(GameObject& popup) {
    Child_Pop& pop = popup.Add<Child_Pop>();
    GameObject& body = pop.AddBody(Kit::DropIn);
    pop.AddWayOut(kToTop, Kit::RiseAway(body), [&pop] { pop.Popup_pop(); });
    return body;
}

void Child_Pop::MoveToTop() {
    StartClosing(kToTop);
}

void Child_Pop::Popup_pop() {
    FinishClosing(kToTop);
    if (std::exchange(GameManager::Instance().unclokgoldchk, false))
        StageItemManager::Instance().CharactermoveStart();
}

GameObject& Banner_Pop::AddTo(GameObject& popup, Action ending) {
    Banner_Pop& pop = popup.Add<Banner_Pop>();
    GameObject& body = pop.AddBody(Kit::DropIn);
    // The default can't be a default argument, since it needs the component that was just added.
    if (!ending) ending = [&pop] { pop.Popup_pop(); };
    pop.AddWayOut(kToBottom, Kit::FallAway(body), std::move(ending));
    return body;
}

void Banner_Pop::MoveToBottom() {
    StartClosing(kToBottom);
}

void Banner_Pop::Popup_pop() {
    FinishClosing(kToBottom);
}

}  // namespace snackvolt
