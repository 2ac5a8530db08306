#include "design/Tuning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "trials/StageTrial.h"

namespace snackvolt {
namespace {

constexpr int kFewestMoves = 15;
constexpr int kMostMoves = 45;
constexpr int kAttempts = 12;
/// Plays of a move limit, each followed by a correction, before the goals are changed instead.
constexpr int kCorrections = 6;
/// How the goals stretch after a try that was too hard or too easy, and how far.
constexpr float kEasier = 0.75f;
constexpr float kHarder = 1.35f;
constexpr float kLeastScale = 0.4f;
constexpr float kMostScale = 3.5f;
/// The fewest wins that a stage may come to, and how often a board is designed anew to reach them.
constexpr float kLeastWinRate = 0.25f;
constexpr int kRedesigns = 8;
constexpr std::uint64_t kRedesignStep = 104'729;
/// The step to another board when smaller goals don't help.
constexpr std::uint64_t kReseed = 7919;
/// How far the wins may miss their target before the goals are stretched.
constexpr float kTolerance = 0.08f;
/// Seeds of the plays that set the stars and measure the wins, away from those that tune.
constexpr std::uint64_t kCheckSeeds = 1'000'000;

std::int64_t RoundScore(double score) {
    return std::max<std::int64_t>(100, static_cast<std::int64_t>(score / 100) * 100);
}

bool HasScoreGoal(const Stage& stage) {
    return std::ranges::any_of(stage.missionInfo,
                               [](const MissionInfo& goal) { return goal.type == MissionType::Score; });
}

/// The value below which `share` of the sorted values lie.
template <class T>
T Quantile(const std::vector<T>& sorted, float share) {
    const auto index = static_cast<std::size_t>(std::clamp(share, 0.0f, 1.0f) * (sorted.size() - 1));
    return sorted[index];
}

/// The share of plays that are won. Each measurement takes seeds of its own, so that no choice is made to fit
/// the luck of a few.
float WinShare(const Stage& stage, int plays, std::uint64_t& nextSeed) {
    int wins = 0;
    for (int play = 0; play < plays; ++play)
        wins += PlayStage(stage, nextSeed++, {.skipBonusTime = true}).IsWon() ? 1 : 0;
    return static_cast<float>(wins) / static_cast<float>(plays);
}

/// Sets a score goal where the bot reaches it in the target share of plays, and returns the moves to play.
int SetScoreGoal(Stage& stage, int number, float target, int plays) {
    const int moves = std::clamp(18 + number / 25 % 12, kFewestMoves, kMostMoves);
    stage.limit_Move = moves;
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Score) goal.count = std::numeric_limits<int>::max() / 2;
    }
    std::vector<int> scores;
    for (int play = 0; play < plays; ++play)
        scores.push_back(PlayStage(stage, play + 1, {.skipBonusTime = true}).score);
    std::ranges::sort(scores);
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Score)
            goal.count = static_cast<int>(RoundScore(Quantile(scores, 1 - target)));
    }
    return moves;
}

/// Plays the finished stage on fresh seeds, and sets its stars from the scores of the wins.
void SetStars(TunedStage& tuned, int plays) {
    std::vector<int> scores;
    for (int play = 0; play < plays; ++play) {
        const TrialResult result = PlayStage(tuned.stage, kCheckSeeds + play);
        if (result.IsWon()) scores.push_back(result.score);
    }
    tuned.winRate = static_cast<float>(scores.size()) / static_cast<float>(plays);
    Stage& stage = tuned.stage;
    if (scores.empty()) {
        stage.scoreStar1 = 1000, stage.scoreStar2 = 5000, stage.scoreStar3 = 10000;
        return;
    }
    std::ranges::sort(scores);
    // Every win earns a star; most earn two, and about a quarter three.
    stage.scoreStar1 = RoundScore(scores.front() * 0.6);
    stage.scoreStar2 = std::max(stage.scoreStar1 + 100, RoundScore(Quantile(scores, 0.3f)));
    stage.scoreStar3 = std::max(stage.scoreStar2 + 100, RoundScore(Quantile(scores, 0.75f)));
    const auto share = [&](std::int64_t least) {
        return static_cast<float>(std::ranges::count_if(scores, [&](int score) { return score >= least; })) /
               static_cast<float>(scores.size());
    };
    tuned.threeStars = share(stage.scoreStar3);
    tuned.twoStars = share(stage.scoreStar2);
}

/// One design of the stage, tuned.
TunedStage TuneOnce(int number, std::uint64_t seed, std::uint64_t variant, ShapeKind avoid, int plays,
                    bool plain) {
    TunedStage tuned;
    tuned.target = TargetWinRate(number);
    const int needed = std::max(1, static_cast<int>(std::ceil(tuned.target * plays)));

    float scale = 1;
    std::uint64_t nextSeed = 1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Draft draft = DesignStage(number, seed, scale, avoid, plain, variant);
        tuned = {draft.stage, draft.theme, scale, tuned.target};
        Stage& stage = tuned.stage;
        if (HasScoreGoal(stage)) {
            SetScoreGoal(stage, number, tuned.target, plays);
            break;
        }

        // The bot plays as if the moves were endless; how many each win took tells the share of wins that any
        // move limit would leave.
        stage.limit_Move = kMostMoves;
        std::vector<int> movesOfWins;
        for (int play = 0; play < plays; ++play) {
            const TrialResult result = PlayStage(stage, nextSeed++, {.skipBonusTime = true});
            if (result.IsWon()) movesOfWins.push_back(result.movesUsed);
        }
        std::ranges::sort(movesOfWins);
        const bool last = attempt + 1 == kAttempts;
        if (std::ssize(movesOfWins) < needed && !last) {
            // Too hard even with every move: smaller goals, and past a point another board altogether.
            scale *= kEasier;
            if (scale < kLeastScale) {
                scale = 1;
                variant += kReseed;
            }
            continue;
        }
        int moves =
            movesOfWins.empty()
                ? kMostMoves
                : std::max(kFewestMoves, movesOfWins[std::min<std::size_t>(needed, movesOfWins.size()) - 1]);
        // A move limit changes how the game goes, so the estimate is played out and narrowed down between the
        // most moves found too few and the fewest found too many.
        int tooFew = kFewestMoves - 1, tooMany = kMostMoves + 1;
        int best = moves;
        float bestMiss = 2, share = 0;
        for (int step = 0; step < kCorrections; ++step) {
            stage.limit_Move = moves;
            const float played = WinShare(stage, plays, nextSeed);
            const float miss = played - tuned.target;
            if (std::abs(miss) < bestMiss) best = moves, bestMiss = std::abs(miss), share = played;
            if (std::abs(miss) <= kTolerance) break;
            (miss > 0 ? tooMany : tooFew) = moves;
            if (tooMany - tooFew <= 1) break;
            const int change = std::max(1, static_cast<int>(std::lround(std::abs(miss) * moves * 0.6f)));
            int next = miss > 0 ? moves - change : moves + change;
            if (tooFew >= kFewestMoves && tooMany <= kMostMoves) next = (tooFew + tooMany) / 2;
            next = std::clamp(next, std::max(tooFew + 1, kFewestMoves), std::min(tooMany - 1, kMostMoves));
            if (next == moves) break;
            moves = next;
        }
        moves = best;
        stage.limit_Move = moves;
        if (last) break;
        if (share > tuned.target + kTolerance && moves == kFewestMoves && scale < kMostScale) {
            scale *= kHarder;
            continue;
        }
        if (share < tuned.target - kTolerance && moves == kMostMoves) {
            scale *= kEasier;
            if (scale < kLeastScale) scale = 1, variant += kReseed;
            continue;
        }
        break;
    }
    SetStars(tuned, plays);
    return tuned;
}
}  // namespace

TunedStage TuneStage(int number, std::uint64_t seed, ShapeKind avoid, int plays) {
    // A board that the bot can hardly ever win, whatever its goals, gives way to another.
    TunedStage tuned;
    for (int round = 0; round < kRedesigns; ++round) {
        tuned = TuneOnce(number, seed, round * kRedesignStep, avoid, plays, false);
        if (tuned.winRate >= kLeastWinRate) return tuned;
    }
    // Last of all, an order of colours on the same outline.
    return TuneOnce(number, seed, 0, avoid, plays, true);
}

}  // namespace snackvolt
