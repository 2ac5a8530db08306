#include "harness/HeadlessGame.h"

#include "harness/Player.h"

namespace snackvolt {
namespace {

/// The scene's first frame, seven loading steps, and the frame in which the first stage is set up.
constexpr int kLoadingFrames = 9;

GameOptions WithoutWindow(GameOptions options) {
    options.devices.headless = true;
    options.skipIntro = true;
    return options;
}

}  // namespace

HeadlessGame::HeadlessGame(GameOptions options) : m_Game(WithoutWindow(std::move(options))) {
    Player::RunFrames(kLoadingFrames);
}

}  // namespace snackvolt
