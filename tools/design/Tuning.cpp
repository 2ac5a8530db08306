#include "design/Tuning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "design/StageFigures.h"
#include "trials/StageTrial.h"

namespace snackvolt {
namespace {

constexpr int kAttempts = 10;
/// Plays of a move limit, each followed by a correction, before the limit is taken.
constexpr int kCorrections = 6;
/// How the goals stretch after a try that was too hard or too easy, and how far.
constexpr float kEasier = 0.75f;
constexpr float kHarder = 1.35f;
constexpr float kLeastScale = 0.4f;
constexpr float kMostScale = 3.5f;
/// How often a board is designed anew when its wins stay out of reach of the stage's aim.
constexpr int kRedesigns = 4;
constexpr std::uint64_t kRedesignStep = 104'729;
/// The step to another board when smaller goals don't help.
constexpr std::uint64_t kReseed = 7919;
/// How far the wins may miss their target before the goals are stretched.
constexpr float kTolerance = 0.06f;
/// How far the wins on the check's seeds may miss the target before the moves are changed again, and before
/// the board is designed anew; and how close they may come to the edge of the stage's band.
constexpr float kCheckTolerance = 0.08f;
constexpr float kRedesignTolerance = 0.12f;
constexpr float kBandMargin = 0.08f;
/// Changes of the moves after a check that missed.
constexpr int kNudges = 3;
/// How many times the plays of a try a check takes, since it decides what ships.
constexpr int kCheckShare = 2;
/// Seeds of the plays that tune, and of those that set the stars and check the wins, apart from each other
/// and from the low seeds that the route is measured on.
constexpr std::uint64_t kTuneSeeds = 2'000'000;
constexpr std::uint64_t kCheckSeeds = 1'000'000;
constexpr std::uint64_t kCasualSeeds = 3'000'000;
/// A casual player wins every stage now and then: at least this share of the casual bot's plays, with room
/// for luck above the tenth that the route promises. Moves are added until it does, as far as the stage's
/// band lets the game's bot go.
constexpr float kCasualLeast = 0.17f;
constexpr int kCasualSteps = 6;
/// A goal that the first move meets spoils a stage more than any miss of the aim, even in a few plays.
constexpr float kMetAtOnceMiss = 10;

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

/// What one play at a move limit came to.
struct Play {
    int limit = 0;
    bool won = false;
    int moves = 0;
};

/// Plays the stage at its move limit on seeds of its own, so that no choice is made to fit the luck of a few.
void PlayMore(const Stage& stage, int plays, std::uint64_t& nextSeed, std::vector<Play>& played) {
    for (int play = 0; play < plays; ++play) {
        const TrialResult result = PlayStage(stage, nextSeed++, {.skipBonusTime = true});
        played.push_back({stage.limit_Move, result.IsWon(), result.movesUsed});
    }
}

/// The share of plays that a limit of `moves` would win. A limit hardly changes how a game goes before it
/// ends it, so every play that had at least as many moves counts, as a win if it was won within them.
float ShareAt(const std::vector<Play>& played, int moves) {
    int counted = 0, won = 0;
    for (const Play& play : played) {
        if (play.limit < moves) continue;
        ++counted;
        won += play.won && play.moves <= moves ? 1 : 0;
    }
    return counted == 0 ? 0 : static_cast<float>(won) / static_cast<float>(counted);
}

/// The move limit whose share of wins comes nearest the target, of those that suit the goals.
int NearestLimit(const std::vector<Play>& played, float target, const MoveRange& range) {
    int best = range.most;
    float bestMiss = 2;
    for (int moves = range.least; moves <= range.most; ++moves) {
        const float miss = std::abs(ShareAt(played, moves) - target);
        if (miss < bestMiss) best = moves, bestMiss = miss;
    }
    return best;
}

/// Sets a score goal where the bot reaches it in the target share of plays, and returns the moves to play.
int SetScoreGoal(Stage& stage, int number, float target, int plays) {
    const MoveRange range = MovesFor(AskOf(stage));
    const int moves = std::clamp(18 + number / 25 % 12, range.least, std::max(range.least, range.most));
    stage.limit_Move = moves;
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Score) goal.count = std::numeric_limits<int>::max() / 2;
    }
    std::vector<int> scores;
    for (int play = 0; play < 2 * plays; ++play)
        scores.push_back(PlayStage(stage, kTuneSeeds + play, {.skipBonusTime = true}).score);
    std::ranges::sort(scores);
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Score)
            goal.count = static_cast<int>(RoundScore(Quantile(scores, 1 - target)));
    }
    return moves;
}

/// Whether the wins on the check's seeds sit within `tolerance` of the stage's aim, and well inside its band.
bool InBand(const TunedStage& tuned, int number, float tolerance) {
    const WinRateBand band = BandOf(number);
    return std::abs(tuned.winRate - tuned.target) <= tolerance && tuned.winRate >= band.least + kBandMargin &&
           tuned.winRate <= band.most - kBandMargin;
}

/// The same, a casual player wins often enough too, and no goal is met by the first move: not by a lucky
/// cascade, nor by the pair that waits on the board.
bool Fits(const TunedStage& tuned, int number, float tolerance) {
    return InBand(tuned, number, tolerance) && tuned.casualWinRate >= kCasualLeast && tuned.metAtOnce == 0;
}

/// How far the check's wins lie from the aim, counting a place outside the band, or too few casual wins,
/// thrice.
float Miss(const TunedStage& tuned, int number) {
    const WinRateBand band = BandOf(number);
    const float outside = std::max({0.0f, band.least - tuned.winRate, tuned.winRate - band.most});
    const float casualShort = std::max(0.0f, kCasualLeast - tuned.casualWinRate);
    return std::abs(tuned.winRate - tuned.target) + 2 * outside + 2 * casualShort +
           kMetAtOnceMiss * tuned.metAtOnce;
}

/// The scores of the game bot's wins on `plays` seeds from `seed` on, which moves on past them. `metAtOnce`
/// counts on the plays in which the first move met a goal.
std::vector<int> WinningScores(const Stage& stage, int plays, std::uint64_t& seed, int& metAtOnce) {
    std::vector<int> scores;
    for (int play = 0; play < plays; ++play) {
        const TrialResult result = PlayStage(stage, seed++);
        if (result.IsWon()) scores.push_back(result.score);
        metAtOnce += result.metByFirstMove.empty() ? 0 : 1;
    }
    return scores;
}

float CasualShare(const Stage& stage, int plays) {
    int wins = 0;
    for (int play = 0; play < plays; ++play) {
        const TrialOptions options{.skipBonusTime = true, .bot = BotSkill::Casual};
        wins += PlayStage(stage, kCasualSeeds + play, options).IsWon() ? 1 : 0;
    }
    return static_cast<float>(wins) / static_cast<float>(plays);
}

/// Plays the finished stage on fresh seeds, as the player's game would, and sets its stars from the scores
/// of the wins. When the wins miss the aim, the moves are changed and the stage is checked again on other
/// seeds; the best of the checks is kept.
void Check(TunedStage& tuned, int number, int plays) {
    plays *= kCheckShare;
    std::vector<int> best;
    int bestMoves = tuned.stage.limit_Move;
    float bestMiss = 2;
    std::uint64_t seed = kCheckSeeds;
    int checked = 0, metAtOnce = 0;
    const MoveRange range = MovesFor(AskOf(tuned.stage));
    for (int nudge = 0; nudge <= kNudges; ++nudge) {
        std::vector<int> scores = WinningScores(tuned.stage, plays, seed, metAtOnce);
        checked += plays;
        tuned.winRate = static_cast<float>(scores.size()) / static_cast<float>(plays);
        const float miss = tuned.winRate - tuned.target;
        if (std::abs(miss) < bestMiss) {
            best = scores, bestMoves = tuned.stage.limit_Move, bestMiss = std::abs(miss);
        }
        if (InBand(tuned, number, kCheckTolerance)) break;
        const int moves = tuned.stage.limit_Move;
        const int change = std::max(1, static_cast<int>(std::lround(std::abs(miss) * moves * 0.5f)));
        const int next = std::clamp(miss > 0 ? moves - change : moves + change, range.least, range.most);
        if (next == moves) break;
        tuned.stage.limit_Move = next;
    }
    tuned.stage.limit_Move = bestMoves;
    tuned.winRate = static_cast<float>(best.size()) / static_cast<float>(plays);
    // A casual player must win now and then: more moves, as far as the band lets the game's bot go.
    const float ceiling = BandOf(number).most - kBandMargin;
    tuned.casualWinRate = CasualShare(tuned.stage, plays);
    for (int step = 0; step < kCasualSteps && tuned.casualWinRate < kCasualLeast; ++step) {
        const int moves = tuned.stage.limit_Move;
        const int next = std::min(range.most, moves + std::max(1, moves / 8));
        if (next == moves || tuned.winRate >= ceiling) break;
        tuned.stage.limit_Move = next;
        best = WinningScores(tuned.stage, plays, seed, metAtOnce);
        checked += plays;
        tuned.winRate = static_cast<float>(best.size()) / static_cast<float>(plays);
        tuned.casualWinRate = CasualShare(tuned.stage, plays);
    }
    tuned.metAtOnce = static_cast<float>(metAtOnce) / static_cast<float>(checked);
    std::vector<int>& scores = best;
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
TunedStage TuneOnce(int number, std::uint64_t seed, std::uint64_t variant, const ShapeAvoid& avoid, int plays,
                    Plainness plain) {
    TunedStage tuned;
    tuned.target = TargetWinRate(number);

    float scale = 1;
    std::uint64_t nextSeed = kTuneSeeds;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Draft draft = DesignStage(number, seed, scale, avoid, plain, variant);
        tuned = {draft.stage, draft.theme, draft.shape, draft.split, scale, tuned.target};
        Stage& stage = tuned.stage;
        if (HasScoreGoal(stage)) {
            SetScoreGoal(stage, number, tuned.target, plays);
            break;
        }

        // The bot plays with every move that suits the goals first; how many each win took tells the share of
        // wins that any move limit would leave. The limit nearest the target is then played, and all the
        // plays together tell it again, until it stays.
        const MoveRange range = MovesFor(AskOf(stage));
        const bool fits = range.least <= range.most;
        stage.limit_Move = range.most;
        std::vector<Play> played;
        PlayMore(stage, 2 * plays, nextSeed, played);
        const bool last = attempt + 1 == kAttempts;
        if ((!fits || ShareAt(played, range.most) < tuned.target) && !last) {
            // Too hard even with every move: smaller goals, and past a point another board altogether.
            scale *= kEasier;
            if (scale < kLeastScale) {
                scale = 1;
                variant += kReseed;
            }
            continue;
        }
        int moves = NearestLimit(played, tuned.target, range);
        for (int step = 0; step < kCorrections; ++step) {
            stage.limit_Move = moves;
            PlayMore(stage, plays, nextSeed, played);
            const int next = NearestLimit(played, tuned.target, range);
            if (next == moves) break;
            moves = next;
        }
        stage.limit_Move = moves;
        const float share = ShareAt(played, moves);
        if (last) break;
        if (share > tuned.target + kTolerance && moves == range.least && scale < kMostScale) {
            scale *= kHarder;
            continue;
        }
        if (share < tuned.target - kTolerance && moves == range.most) {
            scale *= kEasier;
            if (scale < kLeastScale) scale = 1, variant += kReseed;
            continue;
        }
        break;
    }
    Check(tuned, number, plays);
    return tuned;
}
}  // namespace

TunedStage TuneStage(int number, std::uint64_t seed, const ShapeAvoid& avoid, int plays) {
    // A board whose wins stay away from the aim, whatever its goals and moves, gives way to another; of
    // those tried, the one nearest the aim ships.
    TunedStage best;
    float bestMiss = 100;
    for (int round = 0; round <= kRedesigns + 1; ++round) {
        // Last of all plain stages on the same outline: its turn in the rotation alone, then colours alone.
        const Plainness plain = round < kRedesigns    ? Plainness::None
                                : round == kRedesigns ? Plainness::TurnOnly
                                                      : Plainness::Colours;
        const std::uint64_t variant = plain == Plainness::None ? round * kRedesignStep : 0;
        TunedStage tuned = TuneOnce(number, seed, variant, avoid, plays, plain);
        tuned.designs = round + 1;
        if (Fits(tuned, number, kRedesignTolerance)) return tuned;
        if (const float miss = Miss(tuned, number); miss < bestMiss) best = tuned, bestMiss = miss;
    }
    return best;
}

}  // namespace snackvolt
