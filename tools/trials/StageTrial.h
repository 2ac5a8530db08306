#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stage/Stage.h"
#include "harness/bot/Bot.h"
#include "match/goals/FailType.h"

namespace snackvolt {

struct TrialOptions {
    /// Plays in the whole game, with its HUD. A BareGame is faster, and comes to the same result.
    bool wholeGame = false;
    /// Ends a won stage before its bonus time, which saves time but leaves the score short.
    bool skipBonusTime = false;
    /// The folder of tables. Empty means the program's own.
    std::string resourceFolder;
    BotSkill bot = BotSkill::Game;
    /// Ends the play after the bot's first move has settled: enough to learn what that move met.
    bool firstMoveOnly = false;
};

struct TrialResult {
    /// None for a stage that was won.
    FailType lostBy = FailType::None;
    int movesUsed = 0;
    /// Every goal, with what it still asks for.
    std::vector<MissionInfo> goalsLeft;
    /// The goals that the first move met, with all that it set off. A sound stage leaves none to it.
    std::vector<MissionKind> metByFirstMove;
    int score = 0;
    double gameSeconds = 0;

    bool IsWon() const { return lostBy == FailType::None; }
};

/// Lets the bot play a stage once, in a new game of its own, without boosters, continues, easing or a
/// tutorial. The result follows from the stage and the seed alone. No other game may be running.
///
/// Throws DataError for a stage that the reader would refuse, and PlayError when a turn never settles or the
/// board breaks an invariant.
TrialResult PlayStage(const Stage& stage, std::uint64_t seed, const TrialOptions& options = {});

/// The same for a stage that has just been started in the running game.
TrialResult PlayRunningStage(std::uint64_t botSeed, bool skipBonusTime = false,
                             BotSkill skill = BotSkill::Game, bool firstMoveOnly = false);

}  // namespace snackvolt
