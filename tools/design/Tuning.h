#pragma once

#include <cstdint>
#include <string>

#include "design/StageMaker.h"

namespace snackvolt {

/// A generated stage whose moves and stars are set from the bot's play, with what that play came to.
struct TunedStage {
    Stage stage;
    std::string theme;
    ShapeKind shape = ShapeKind::Full;
    bool split = false;
    float goalScale = 1;
    float target = 0;   ///< The share of plays that it should be won in.
    float winRate = 0;  ///< The share won at the moves that it was given, on seeds that the tuning never saw.
    float casualWinRate = 0;  ///< The same for the casual player's bot.
    float threeStars = 0;     ///< Of the wins, the share with three stars.
    float twoStars = 0;       ///< Of the wins, the share with two or more.
    float metAtOnce = 0;      ///< The share of the check's plays in which the first move met a goal.
    int designs = 1;          ///< How many boards were tuned before this one was taken.
};

/// Designs a stage and lets the bot play it `plays` times at a time, stretching its goals and choosing its
/// moves until the wins come near the stage's target. Needs a process of its own, like PlayStage.
TunedStage TuneStage(int number, std::uint64_t seed, const ShapeAvoid& avoid, int plays);

}  // namespace snackvolt
