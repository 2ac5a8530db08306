#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/WorldData.h"
#include "design/Shape.h"
#include "design/StageFigures.h"
#include "design/Tuning.h"
#include "harness/BareGame.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

using namespace snackvolt;

namespace {

/// Designs of a stage tried before one that differs enough is taken anyway.
constexpr int kPlanAttempts = 200;
/// Rounds of designing again the stages that came out like another, and the step to a new seed.
constexpr int kConflictRounds = 6;
constexpr std::uint64_t kConflictReseed = 31;

struct Request {
    std::vector<int> stages{1, GameData::kRouteLength};
    /// When given, only these stages, route or special missions', are designed, in place of `stages`.
    std::vector<int> only;
    bool missions = true;
    int plays = 16;
    std::uint64_t seed = 1;
    int jobs = CoreCount();
    std::string out = "resources/Data/Stage";
    /// Plays the stages that are in `out` instead of designing them, on seeds from `seed` up.
    bool measure = false;
    BotSkill bot = BotSkill::Game;
};

/// Whether a board would repeat one already chosen: the outline of a stage near it, or a cell or two off it,
/// or a look like any.
bool Repeats(int number, const Stage& stage, const std::map<int, Stage>& chosen) {
    for (const auto& [other, board] : chosen) {
        if (other == number) continue;
        const bool near = std::abs(other - number) <= kOutlineDistance;
        if ((near && SameOutline(board, stage)) || LooksAlike(stage, board)) return true;
    }
    return false;
}

struct Plan {
    int number = 0;
    std::uint64_t seed = 0;
    ShapeAvoid avoid;
};

/// What a player sees first of a stage: the outline of its board, and its first goal.
struct Look {
    std::string outline;
    MissionKind goal = MissionKind::None;

    bool IsLike(const Look& other) const { return outline == other.outline || goal == other.goal; }
};

Look LookOf(const Stage& stage) {
    Look look;
    for (const Pannels& cell : stage.panels)
        look.outline += cell.Find(PanelType::Default_Full) ? '#' : '.';
    if (!stage.missionInfo.empty()) look.goal = stage.missionInfo.front().kind;
    return look;
}

/// The stage played just before, on the route or in a special mission's part; 0 for none.
int Before(int number) {
    if (number <= GameData::kMissionStageBase) return number - 1;
    return (number - GameData::kMissionStageBase - 1) % 10 == 0 ? 0 : number - 1;
}

/// The motif of a board, so that the looks that stand out are kept apart.
struct Motif {
    ShapeKind shape = ShapeKind::Count;  ///< Count for a stage drawn by hand.
    bool split = false;
};

/// Whether a board is cut into a left and a right half: its middle column is all gaps.
bool IsSplit(const Stage& stage) {
    for (int y = 0; y < Stage::kSide; ++y) {
        if (stage.panels[CellOf(Stage::kSide / 2, y)].Find(PanelType::Default_Full)) return false;
    }
    return true;
}

/// What a stage keeps away from: the motif of the stage before, and the looks of the four before it, and of
/// the drawn ones among the four after it, that mustn't come twice within five stages.
ShapeAvoid AvoidFor(int number, const std::map<int, Motif>& motifs) {
    ShapeAvoid avoid;
    int before = Before(number);
    for (int step = 0; step < 4 && before > 0; ++step, before = Before(before)) {
        const auto found = motifs.find(before);
        if (found == motifs.end()) continue;
        if (step == 0) avoid.before = found->second.shape;
        avoid.windows = avoid.windows || found->second.shape == ShapeKind::Windows;
        avoid.split = avoid.split || found->second.split;
    }
    // The drawn stages that follow are there already.
    for (int after = number + 1; after <= number + 4 && number <= GameData::kRouteLength; ++after) {
        const auto found = motifs.find(after);
        if (IsHandMade(after) && found != motifs.end()) avoid.split = avoid.split || found->second.split;
    }
    return avoid;
}

bool Clashes(const Motif& motif, const ShapeAvoid& avoid) {
    return (motif.shape == avoid.before && motif.shape != ShapeKind::Count) ||
           (avoid.windows && motif.shape == ShapeKind::Windows) || (avoid.split && motif.split);
}

/// The numbers of the stages that the request names, the special missions' after the route's.
std::vector<int> Numbers(const Request& request, bool handMadeToo) {
    if (!request.only.empty()) {
        std::vector<int> numbers;
        std::ranges::copy_if(request.only, std::back_inserter(numbers),
                             [&](int number) { return handMadeToo || !IsHandMade(number); });
        return numbers;
    }
    std::vector<int> numbers;
    for (int number = request.stages.front(); number <= request.stages.back(); ++number) {
        if (handMadeToo || !IsHandMade(number)) numbers.push_back(number);
    }
    if (request.missions) {
        for (int part = 0; part < std::ssize(GameData::kPartSizes); ++part) {
            for (int level = 0; level < 5; ++level)
                numbers.push_back(GameData::kMissionStageBase + 1 + 10 * part + level);
        }
    }
    return numbers;
}

/// The looks and motifs of the stages that stay as they are, from the folder that the generated ones go to:
/// those drawn by hand, and those that the request leaves out.
std::map<int, Look> FixedLooks(const Request& request, std::map<int, Motif>& motifs,
                               std::map<int, Stage>& boards) {
    const std::vector<int> requested = Numbers(request, false);
    std::vector<int> fixed;
    for (int number = 1; number <= GameData::kRouteLength; ++number)
        fixed.push_back(number);
    for (int part = 0; part < std::ssize(GameData::kPartSizes); ++part) {
        for (int level = 0; level < 5; ++level)
            fixed.push_back(GameData::kMissionStageBase + 1 + 10 * part + level);
    }
    std::map<int, Look> looks;
    for (const int number : fixed) {
        if (std::ranges::find(requested, number) != requested.end()) continue;
        const std::string path = fmt::format("{}/{}.txt", request.out, number);
        if (!IsHandMade(number) && !Files::Exists(path)) continue;
        const Stage stage = DataManager::LoadFromFile<Stage>(path);
        boards[number] = stage;
        looks[number] = LookOf(stage);
        motifs[number] = {ShapeKind::Count, IsSplit(stage)};
    }
    return looks;
}

/// Picks a seed for each stage whose board differs from every other, and whose outline and first goal differ
/// from the stage before. Cheap: nothing is played yet.
std::vector<Plan> PlanStages(const Request& request, std::map<int, Look> looks, std::map<int, Motif> motifs,
                             std::map<int, Stage> boards) {
    const std::vector<int> numbers = Numbers(request, false);
    std::vector<Plan> plans;
    for (const int number : numbers) {
        const int before = Before(number);
        const ShapeAvoid avoid = AvoidFor(number, motifs);
        for (std::uint64_t attempt = 0;; ++attempt) {
            const std::uint64_t seed = request.seed * 1000 + attempt;
            const Draft draft = DesignStage(number, seed, 1, avoid);
            const Look look = LookOf(draft.stage);
            const bool alike =
                (looks.contains(before) && looks[before].IsLike(look)) ||
                (IsHandMade(number + 1) && looks.contains(number + 1) && looks[number + 1].IsLike(look));
            const bool clashes = Clashes({draft.shape, draft.split}, avoid);
            const bool faulty = !GoalFaults(draft.stage, /*withMoves=*/false).empty();
            if (attempt < kPlanAttempts &&
                (alike || clashes || faulty || Repeats(number, draft.stage, boards)))
                continue;
            boards[number] = draft.stage;
            plans.push_back({number, seed, avoid});
            motifs[number] = {draft.shape, draft.split};
            looks[number] = look;
            break;
        }
    }
    return plans;
}

/// Lets the bot play each stage of the folder as the player's game would, and prints for each its wins, the
/// stars of those wins, and the moves and scores that they took.
int Measure(const Request& request) {
    const std::vector<int> numbers = Numbers(request, true);
    std::vector<Stage> stages;
    for (const int number : numbers)
        stages.push_back(DataManager::LoadFromFile<Stage>(fmt::format("{}/{}.txt", request.out, number)));
    const int plays = request.plays;
    std::vector<int> wins(stages.size()), twoStars(stages.size()), threeStars(stages.size()),
        withoutMoves(stages.size());
    std::vector<std::vector<int>> moves(stages.size()), scores(stages.size());
    bool sound = true;
    const auto play = [&](int task) {
        const TrialResult result =
            PlayStage(stages[task / plays], request.seed + task % plays, {.bot = request.bot});
        return nlohmann::json{{"won", result.IsWon()}, {"score", result.score}, {"moves", result.movesUsed}}
            .dump();
    };
    const auto report = [&](int task, const TaskOutcome& outcome) {
        const int index = task / plays;
        const Stage& stage = stages[index];
        if (!outcome.succeeded) {
            Log::Error("Stage {}, seed {}: {}", numbers[index], request.seed + task % plays, outcome.text);
            sound = false;
        } else {
            const nlohmann::json result = nlohmann::json::parse(outcome.text);
            if (result["won"].get<bool>()) {
                const int score = result["score"].get<int>();
                ++wins[index];
                twoStars[index] += score >= stage.scoreStar2 ? 1 : 0;
                threeStars[index] += score >= stage.scoreStar3 ? 1 : 0;
                withoutMoves[index] += result["moves"].get<int>() == 0 ? 1 : 0;
                moves[index].push_back(result["moves"].get<int>());
                scores[index].push_back(score);
            }
        }
        if ((task + 1) % plays != 0) return;
        std::ranges::sort(moves[index]);
        std::ranges::sort(scores[index]);
        std::cout << nlohmann::ordered_json{{"stage", numbers[index]},
                                            {"plays", plays},
                                            {"wins", wins[index]},
                                            {"twoStars", twoStars[index]},
                                            {"threeStars", threeStars[index]},
                                            {"wonWithoutMoves", withoutMoves[index]},
                                            {"moves", stage.limit_Move},
                                            {"movesOfWins", moves[index]},
                                            {"scoresOfWins", scores[index]}}
                  << std::endl;
    };
    RunOnWorkers(static_cast<int>(stages.size()) * plays, request.jobs, play, report);
    return sound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine{
        "Designs the stages that aren't drawn by hand, and tunes them by letting the bot play.", "stagegen"};
    commandLine.add_option("--stages", request.stages, "A stage, or the first and the last")
        ->type_name("A-B")
        ->delimiter('-')
        ->expected(1, 2);
    commandLine
        .add_option("--only", request.only,
                    "Only these stages, of the route or the special missions, in place of --stages")
        ->delimiter(',');
    commandLine.add_flag("!--no-missions", request.missions, "Leave the special missions' stages alone");
    commandLine.add_option("--plays", request.plays, "Plays of each try at a stage")
        ->check(CLI::Range(4, 1000));
    commandLine.add_option("--seed", request.seed, "Seed of the whole route");
    commandLine.add_option("--jobs", request.jobs, "Processes to use")->check(CLI::PositiveNumber);
    commandLine.add_option("--out", request.out, "The folder to write the stages into");
    commandLine.add_flag("--measure", request.measure,
                         "Play the stages of the folder, the drawn ones too, from --seed on, and print the "
                         "wins, their stars, moves and scores");
    commandLine.add_option("--bot", request.bot, "With --measure, how well the bot plays: game or casual")
        ->transform(CLI::CheckedTransformer(kBotSkillNames));
    CLI11_PARSE(commandLine, argc, argv);
    if (request.measure) return Measure(request);

    std::map<int, Motif> fixedMotifs;
    std::map<int, Stage> fixedBoards;
    const std::map<int, Look> fixed = FixedLooks(request, fixedMotifs, fixedBoards);
    std::vector<Plan> plans = PlanStages(request, fixed, fixedMotifs, fixedBoards);
    std::vector<std::optional<nlohmann::json>> results(plans.size());
    bool sound = true;

    // Tunes the stages of the list, each in a process of its own.
    const auto tuneAll = [&](const std::vector<int>& list) {
        const auto tune = [&](int task) {
            const Plan& plan = plans[list[task]];
            const TunedStage result = TuneStage(plan.number, plan.seed, plan.avoid, request.plays);
            return nlohmann::json{{"stage", DataManager::Serialize(result.stage)},
                                  {"theme", result.theme},
                                  {"shape", static_cast<int>(result.shape)},
                                  {"split", result.split},
                                  {"scale", result.goalScale},
                                  {"target", result.target},
                                  {"winRate", result.winRate},
                                  {"casualWinRate", result.casualWinRate},
                                  {"metAtOnce", result.metAtOnce},
                                  {"twoStars", result.twoStars},
                                  {"threeStars", result.threeStars},
                                  {"designs", result.designs}}
                .dump();
        };
        const auto report = [&](int task, const TaskOutcome& outcome) {
            if (outcome.succeeded) {
                results[list[task]] = nlohmann::json::parse(outcome.text);
                // A long run shows how far it has come.
                const nlohmann::json& result = *results[list[task]];
                std::cerr << fmt::format("stage {}: {:.0f} % of wins, {:.0f} % casual, aiming at {:.0f} %\n",
                                         plans[list[task]].number, 100 * result["winRate"].get<float>(),
                                         100 * result["casualWinRate"].get<float>(),
                                         100 * result["target"].get<float>());
            } else {
                Log::Error("Stage {}: {}", plans[list[task]].number, outcome.text);
                sound = false;
            }
        };
        RunOnWorkers(static_cast<int>(list.size()), request.jobs, tune, report);
    };

    std::vector<int> list(plans.size());
    std::iota(list.begin(), list.end(), 0);
    tuneAll(list);
    // Tuning may redesign a board, so one can come out like another, like the stage before it, or with a
    // look that one of the last few had; the later one is designed again.
    for (int round = 0; round < kConflictRounds; ++round) {
        std::map<int, Stage> boards = fixedBoards;
        std::map<int, Look> looks = fixed;
        std::map<int, Motif> motifs = fixedMotifs;
        list.clear();
        for (std::size_t index = 0; index < plans.size(); ++index) {
            if (!results[index]) continue;
            const Stage stage =
                DataManager::Deserialize<Stage>((*results[index])["stage"].get<std::string>());
            const Look look = LookOf(stage);
            const int before = Before(plans[index].number);
            const int after = plans[index].number + 1;
            const bool alike = (looks.contains(before) && looks[before].IsLike(look)) ||
                               (IsHandMade(after) && looks.contains(after) && looks[after].IsLike(look));
            looks[plans[index].number] = look;
            const Motif motif{static_cast<ShapeKind>((*results[index])["shape"].get<int>()),
                              (*results[index])["split"].get<bool>()};
            const ShapeAvoid avoid = AvoidFor(plans[index].number, motifs);
            motifs[plans[index].number] = motif;
            const bool repeats = Repeats(plans[index].number, stage, boards);
            boards[plans[index].number] = stage;
            if (!repeats && !alike && !Clashes(motif, avoid) && GoalFaults(stage).empty()) continue;
            plans[index].seed += kConflictReseed;
            plans[index].avoid = avoid;
            list.push_back(static_cast<int>(index));
        }
        if (list.empty()) break;
        tuneAll(list);
    }

    std::vector<std::optional<Stage>> tuned(plans.size());
    for (std::size_t index = 0; index < plans.size(); ++index) {
        if (!results[index]) continue;
        const nlohmann::json& result = *results[index];
        const Stage stage = DataManager::Deserialize<Stage>(result["stage"].get<std::string>());
        const int number = plans[index].number;
        DataManager::SaveToFile(fmt::format("{}/{}.txt", request.out, number), stage);
        std::cout << nlohmann::ordered_json{{"stage", number},
                                            {"theme", result["theme"]},
                                            {"shape", result["shape"]},
                                            {"moves", stage.limit_Move},
                                            {"target", result["target"]},
                                            {"winRate", result["winRate"]},
                                            {"casualWinRate", result["casualWinRate"]},
                                            {"metAtOnce", result["metAtOnce"]},
                                            {"twoStars", result["twoStars"]},
                                            {"threeStars", result["threeStars"]},
                                            {"scale", result["scale"]},
                                            {"designs", result["designs"]}}
                  << std::endl;
        tuned[index] = stage;
    }

    // The route's record of each stage's goal family, which the map's buttons show: the drawn stages' too.
    const std::string worldPath = request.out + "/World/WorldData.txt";
    WorldData world = DataManager::LoadFromFile<WorldData>(worldPath);
    for (std::size_t index = 0; index < plans.size(); ++index) {
        if (tuned[index] && plans[index].number <= GameData::kRouteLength)
            world.m_DicMissionType[plans[index].number] = tuned[index]->missionType;
    }
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        if (IsHandMade(number))
            world.m_DicMissionType[number] =
                DataManager::LoadFromFile<Stage>(fmt::format("{}/{}.txt", request.out, number)).missionType;
    }
    DataManager::SaveToFile(worldPath, world);
    return sound ? 0 : 1;
}
