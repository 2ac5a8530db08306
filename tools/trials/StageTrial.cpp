/*
 * Starts a stage in a new game, whole or bare, and lets a bot play it to its end. The match and
 * the goals are singletons that the loop reads live, so the game object has to outlive the play.
 * Each pass makes at most one bot move and then runs the game until it waits again, the stage is
 * over or the bonus time may be skipped.
 */
#include "trials/StageTrial.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "core/stage/StageValidation.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "harness/BareGame.h"
#include "harness/HeadlessGame.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "match/goals/MissionManager.h"
#include "trials/BoardInvariants.h"

namespace snackvolt {
namespace {

/// Only a VurevAzu's jump costs no move, and it takes matches to fill one again.
constexpr int kMostTurnsWithoutMove = 100;

/// The goals that asked for something before and ask for nothing now.
std::vector<MissionKind> MetSince(const std::vector<MissionInfo>& before,
                                  const std::vector<MissionInfo>& now) {
    std::vector<MissionKind> met;
    // Goals are paired by position, so both lists must keep the same order.
    for (std::size_t goal = 0; goal < std::min(before.size(), now.size()); ++goal) {
        // A goal going from 3 to 0 counts as met; one that was at 0 from the start doesn't.
        if (before[goal].count > 0 && now[goal].count <= 0) met.push_back(now[goal].kind);
    }
    return met;
}

}  // namespace

TrialResult PlayStage(const Stage& stage, std::uint64_t seed, const TrialOptions& options) {
    const GameOptions gameOptions{.devices = {.resourceFolder = options.resourceFolder}};
    if (options.wholeGame) {
        const HeadlessGame game{gameOptions};
        // Seeding after the game is built keeps draws made during its start-up from changing the
        // play.
        Random::SeedStreams(seed);
        Player::OpenStage(stage);
        return PlayRunningStage(seed, options.skipBonusTime, options.bot, options.firstMoveOnly);
    }

    ValidateStage(stage);
    const BareGame game{gameOptions};
    Random::SeedStreams(seed);
    MatchManager::Instance().m_StageIndex = Player::kLooseStage;
    MatchManager::Instance().StartGame(stage);
    return PlayRunningStage(seed, options.skipBonusTime, options.bot, options.firstMoveOnly);
}

TrialResult PlayRunningStage(std::uint64_t botSeed, bool skipBonusTime, BotSkill skill, bool firstMoveOnly) {
    const MatchManager& match = MatchManager::Instance();
    const MissionManager& missions = MissionManager::Instance();
    const int moveLimit = match.m_CSD.limit_Move;
    const double startTime = Time::Now();
    const BoardInvariants invariants;
    Bot bot{botSeed, skill};
    // A copy, because the live list changes as the goals are worked off.
    const std::vector<MissionInfo> atStart = missions.List_MsInfo_PC;
    // Empty until a move has settled, which differs from a first move that met no goal.
    std::optional<std::vector<MissionKind>> metByFirstMove;

    for (int turnsWithoutMove = 0;;) {
        const int movesBefore = match.m_CSD.limit_Move;
        // While the stage isn't yet waiting, a pass makes no move and just runs the game on.
        const bool moved = match.IsWaitingForMove();
        if (moved) {
            invariants.Check();
            bot.Move();
        }
        Player::RunTurnUntil([&] {
            return match.IsWaitingForMove() || Player::IsStageOver() ||
                   (skipBonusTime && match.m_MatchState == MatchState::BonusTime);
        });
        if (moved && !metByFirstMove) metByFirstMove = MetSince(atStart, missions.List_MsInfo_PC);
        // This follows the line that records the first move, or firstMoveOnly would stop too late.
        if (!match.IsWaitingForMove() || (firstMoveOnly && metByFirstMove)) break;

        turnsWithoutMove = match.m_CSD.limit_Move < movesBefore ? 0 : turnsWithoutMove + 1;
        if (turnsWithoutMove > kMostTurnsWithoutMove)
            throw PlayError("The game takes none of the bot's moves");
    }

    // None also comes back when firstMoveOnly ends a play that is still undecided.
    return {.lostBy = match.m_MatchState == MatchState::GameFail ? missions.m_FailType : FailType::None,
            .movesUsed = moveLimit - match.m_CSD.limit_Move,
            .goalsLeft = missions.List_MsInfo_PC,
            .metByFirstMove = metByFirstMove.value_or(std::vector<MissionKind>{}),
            .score = match.GameScore,
            .gameSeconds = Time::Now() - startTime};
}

}  // namespace snackvolt
