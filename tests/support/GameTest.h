#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "harness/HeadlessGame.h"
#include "harness/Player.h"
#include "harness/StagePlayer.h"
#include "support/LogWatch.h"

namespace snackvolt {

/// The real game, headless. Set `options` as the test needs, then Launch.
class GameTest : public testing::Test {
protected:
    /// Closes the running game, if any, and starts it again. With a data folder, that is a restart.
    void Launch() {
        m_Game.emplace(options);
        if (!keepsScratchCard) Player::PutAwayRewardScreens();
    }
    void Close() { m_Game.reset(); }
    static Devices& GetDevices() { return Engine::Current().GetDevices(); }

    LogWatch& log = LogWatch::Current();
    GameOptions options;
    /// Leaves the card that the first start of a day opens over everything else.
    bool keepsScratchCard = false;

private:
    std::optional<HeadlessGame> m_Game;
};

}  // namespace snackvolt
