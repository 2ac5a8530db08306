/*
 * Turns loading calls into a percentage on the title's bar, and starts the game when loading ends.
 * Whole steps are counted in m_Process, while a part of a step is only added for display. The end
 * of loading hides the bar, starts the music and lights, and goes through PlayClick and launch
 * without waiting for the player.
 */
#include "screens/title/UI_Main.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/Timechk.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/decorations/AnimationManager.h"

namespace snackvolt {
namespace {

constexpr std::pair<std::string_view, GAMESTATE> kScreenButtons[] = {
    {"Button 1", GAMESTATE::WorldMap},
    {"Button 2", GAMESTATE::ThreeMatch},
    {"Button 3", GAMESTATE::CarPort},
};

}  // namespace

void UI_Main::ProgressLoading() {
    Progress_bar->fillAmount = 0;
    Progress_barbg->Object().SetActive(true);
}

void UI_Main::ProgressState() {
    ++m_Process;
    ProgresstxtDisplay(static_cast<float>(m_Process));
}

// Leaves m_Process alone. After two whole steps a share of 0.5 gives 2.5 / 6, shown as 41%; the
// clamp keeps a part from passing its own step.
void UI_Main::ProgressPart(float share) {
    ProgresstxtDisplay(static_cast<float>(m_Process) + std::clamp(share, 0.0f, 1.0f));
}

// In whole percents: a bar that crept on by a pixel a frame would be drawn again at every frame.
void UI_Main::ProgresstxtDisplay(float steps) {
    const float filled = std::min(steps / m_MaxProcess, 1.0f);
    const int percent = static_cast<int>(filled * 100);
    // The shown percentage starts at -1, so that the first 0% is still written.
    if (percent == std::exchange(m_ShownPercent, percent)) return;
    Progress_bar->fillAmount = filled;
    Porcess_txt->text = fmt::format("{}%", percent);
}

void UI_Main::ProgressLoadingEnd() {
    Progress_barbg->Object().SetActive(false);
    SoundManager::Instance().PlayBGM("intro_bgm", /*loop=*/true, /*useFade=*/true);
    for (GameObject* light : Particle_Light)
        light->SetActive(true);
    if (Timechk* checker = Timechk::FindInstance()) checker->Destroy();
    PlayClick();
}

void UI_Main::PlayClick() {
    StageItemManager::Instance().Init();
    AnimationManager::Instance().OnPlay();
    GameManager::Instance().m_startCarport = true;
    launch();
}

void UI_Main::launch() {
    GameManager& game = GameManager::Instance();
    // The stage is settled before the state changes, and GameStart comes last, once the state is
    // ThreeMatch.
    const int stage = StageItemManager::Instance().PrepareLaunch();
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(stage);
}

// A button with any other name does nothing.
void UI_Main::ButtonClick(const GameObject& button) {
    for (const auto& [name, state] : kScreenButtons)
        if (button.name == name) GameManager::Instance().SetGameState(state);
}

}  // namespace snackvolt
