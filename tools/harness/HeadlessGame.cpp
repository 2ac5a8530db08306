#include "harness/HeadlessGame.h"

#include "core/GameManager.h"
#include "harness/Player.h"

namespace snackvolt {
namespace {

bool IsLoaded() {
    const GameManager* manager = GameManager::FindInstance();
    return manager != nullptr && manager->IsLoaded();
}

GameOptions WithoutWindow(GameOptions options) {
    options.devices.headless = true;
    options.skipIntro = true;
    return options;
}

}  // namespace

HeadlessGame::HeadlessGame(GameOptions options) : m_Game(WithoutWindow(std::move(options))) {
    while (!IsLoaded())
        Player::RunFrames(1);
    // The first stage is set up a frame after the title has asked for it.
    Player::RunFrames(1);
}

}  // namespace snackvolt
