/*
 * Switches between the game's screens, starts stages and runs the timers that allow ads.
 * SetGameState ends the old screen and starts the new one, and GetGameState reads the state back
 * from that screen. Whatever has to wait runs as a routine, so frames go on meanwhile.
 */
#include "core/GameManager.h"

#include "core/CorePorts.h"
#include "core/ObjectPool.h"
#include "core/UI_Base.h"
#include "engine/Port.h"
#include "engine/graphics/Camera.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr double kSecondsBetweenResultAds = 180;
constexpr double kSecondsBetweenResumeAds = 60;

void ShowCheatPanel(bool show) {
    if (auto* panel = Port<CheatPanel>::Find()) panel->showUICheat(show);
}

}  // namespace

void GameManager::Init() {
    m_gameresult_add_displaychk = m_add_displaychk = false;
    playstatechk = gameresultchk = false;
    m_isTouch = true;
}

void GameManager::Start() {
    // Has to come before the map is switched on, because for Main SetGameState switches the map
    // off.
    SetGameState(GAMESTATE::Main);
    // The world map awakes behind the title, where nobody sees it being put together.
    if (m_WorldMap != nullptr) m_WorldMap->SetActive(true);
    StartRoutine(Process());
}

GAMESTATE GameManager::GetGameState() const {
    return m_CrruntUI != nullptr ? m_CrruntUI->m_GameState : GAMESTATE::Main;
}

void GameManager::SetGameState(GAMESTATE gamestate) {
    const bool onWorldMap = gamestate == GAMESTATE::WorldMap;
    ShowCheatPanel(false);
    // The world camera stays on for Main too, although the map object itself is active only for
    // WorldMap.
    if (WorldCamera != nullptr) WorldCamera->SetEnabled(onWorldMap || gamestate == GAMESTATE::Main);
    if (m_WorldMap != nullptr) m_WorldMap->SetActive(onWorldMap);
    if (onWorldMap) ShowCheatPanel(true);

    if (m_CrruntUI != nullptr) {
        // Asking for the current state again doesn't restart its screen, but the panel, camera and
        // map above have already been set anew.
        if (m_CrruntUI->m_GameState == gamestate) return;
        // The old screen ends while it is still active. The new one starts only after the loop has
        // switched the others off.
        m_CrruntUI->EndUI();
    }
    for (UI_Base* screen : m_UIRootInfo) {
        if (screen == nullptr) continue;
        const bool isWanted = screen->m_GameState == gamestate;
        screen->Object().SetActive(isWanted);
        if (isWanted) m_CrruntUI = screen;
    }
    if (m_CrruntUI != nullptr) m_CrruntUI->StartUI();
}

void GameManager::GameStart(int stage) {
    StartRoutine(Co_GameStart(stage));
}

Routine GameManager::Co_GameStart(int stage) {
    StageStarter* starter = Port<StageStarter>::Find();
    // The stage must let go of its objects before Restore_All takes them back. The new stage
    // starts a frame later.
    if (starter != nullptr) starter->StopStage();
    ObjectPool::Instance().Restore_All();
    co_await NextFrame{};
    if (starter != nullptr) starter->StartGame(stage);
}

void GameManager::GameResultAddChk() {
    StartRoutine(AddTimechk());
}

Routine GameManager::AddTimechk() {
    co_await Seconds{kSecondsBetweenResultAds};
    m_gameresult_add_displaychk = true;
}

void GameManager::ResumeAdsTimechk() {
    Log::Debug("ResumeAdsTimechk::::::::{}", m_add_displaychk ? "True" : "False");
    // Cleared at once and set again by the routine after 60 seconds.
    m_add_displaychk = false;
    StartRoutine(Add_Display_Time());
}

Routine GameManager::Add_Display_Time() {
    co_await Seconds{kSecondsBetweenResumeAds};
    m_add_displaychk = true;
}

}  // namespace snackvolt
