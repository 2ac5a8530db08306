#pragma once

#include "app/Game.h"

namespace snackvolt {

/// The real game without a window, on a simulated clock, run to the end of loading.
/// The functions of Player act on it for as long as it lives.
class HeadlessGame {
public:
    explicit HeadlessGame(GameOptions options = {});

private:
    Game m_Game;
};

}  // namespace snackvolt
