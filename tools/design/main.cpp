#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/WorldData.h"
#include "design/Tuning.h"
#include "harness/BareGame.h"
#include "platform/Log.h"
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
    bool missions = true;
    int plays = 24;
    std::uint64_t seed = 1;
    int jobs = CoreCount();
    std::string out = "resources/Data/Stage";
};

/// What makes two boards look alike: their cells, without the goals and numbers.
std::string Layout(const Stage& stage) {
    Stage board;
    board.panels = stage.panels;
    board.items = stage.items;
    board.DropDirs = stage.DropDirs;
    return DataManager::Serialize(board);
}

struct Plan {
    int number = 0;
    std::uint64_t seed = 0;
    ShapeKind avoid = ShapeKind::Count;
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

/// The looks of the stages drawn by hand, from the folder that the generated ones go to.
std::map<int, Look> HandMadeLooks(const Request& request) {
    std::map<int, Look> looks;
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        if (IsHandMade(number))
            looks[number] =
                LookOf(DataManager::LoadFromFile<Stage>(fmt::format("{}/{}.txt", request.out, number)));
    }
    return looks;
}

/// Picks a seed for each stage whose board differs from every other, and whose outline and first goal differ
/// from the stage before. Cheap: nothing is played yet.
std::vector<Plan> PlanStages(const Request& request, std::map<int, Look> looks) {
    std::vector<int> numbers;
    for (int number = request.stages.front(); number <= request.stages.back(); ++number) {
        if (!IsHandMade(number)) numbers.push_back(number);
    }
    if (request.missions) {
        for (int part = 0; part < std::ssize(GameData::kPartSizes); ++part) {
            for (int level = 0; level < 5; ++level)
                numbers.push_back(GameData::kMissionStageBase + 1 + 10 * part + level);
        }
    }
    std::vector<Plan> plans;
    std::set<std::string> layouts;
    std::map<int, ShapeKind> shapes;
    for (const int number : numbers) {
        const int before = Before(number);
        const ShapeKind avoid = shapes.contains(before) ? shapes[before] : ShapeKind::Count;
        for (std::uint64_t attempt = 0;; ++attempt) {
            const std::uint64_t seed = request.seed * 1000 + attempt;
            const Draft draft = DesignStage(number, seed, 1, avoid);
            const Look look = LookOf(draft.stage);
            const bool alike =
                (looks.contains(before) && looks[before].IsLike(look)) ||
                (IsHandMade(number + 1) && looks.contains(number + 1) && looks[number + 1].IsLike(look));
            if (attempt < kPlanAttempts && (alike || layouts.contains(Layout(draft.stage)))) continue;
            layouts.insert(Layout(draft.stage));
            plans.push_back({number, seed, avoid});
            shapes[number] = draft.shape;
            looks[number] = look;
            break;
        }
    }
    return plans;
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
    commandLine.add_flag("!--no-missions", request.missions, "Leave the special missions' stages alone");
    commandLine.add_option("--plays", request.plays, "Plays of each try at a stage")
        ->check(CLI::Range(4, 1000));
    commandLine.add_option("--seed", request.seed, "Seed of the whole route");
    commandLine.add_option("--jobs", request.jobs, "Processes to use")->check(CLI::PositiveNumber);
    commandLine.add_option("--out", request.out, "The folder to write the stages into");
    CLI11_PARSE(commandLine, argc, argv);

    const std::map<int, Look> handMade = HandMadeLooks(request);
    std::vector<Plan> plans = PlanStages(request, handMade);
    std::vector<std::optional<nlohmann::json>> results(plans.size());
    bool sound = true;

    // Tunes the stages of the list, each in a process of its own.
    const auto tuneAll = [&](const std::vector<int>& list) {
        const auto tune = [&](int task) {
            const Plan& plan = plans[list[task]];
            const TunedStage result = TuneStage(plan.number, plan.seed, plan.avoid, request.plays);
            return nlohmann::json{{"stage", DataManager::Serialize(result.stage)},
                                  {"theme", result.theme},
                                  {"scale", result.goalScale},
                                  {"target", result.target},
                                  {"winRate", result.winRate},
                                  {"twoStars", result.twoStars},
                                  {"threeStars", result.threeStars}}
                .dump();
        };
        const auto report = [&](int task, const TaskOutcome& outcome) {
            if (outcome.succeeded) {
                results[list[task]] = nlohmann::json::parse(outcome.text);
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
    // Tuning may redesign a board, so one can come out like another, or like the stage before it; the later
    // one is designed again.
    for (int round = 0; round < kConflictRounds; ++round) {
        std::set<std::string> layouts;
        std::map<int, Look> looks = handMade;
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
            if (layouts.insert(Layout(stage)).second && !alike) continue;
            plans[index].seed += kConflictReseed;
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
                                            {"moves", stage.limit_Move},
                                            {"target", result["target"]},
                                            {"winRate", result["winRate"]},
                                            {"twoStars", result["twoStars"]},
                                            {"threeStars", result["threeStars"]},
                                            {"scale", result["scale"]}}
                  << std::endl;
        tuned[index] = stage;
    }

    // The route's record of each stage's goal family.
    const std::string worldPath = request.out + "/World/WorldData.txt";
    WorldData world = DataManager::LoadFromFile<WorldData>(worldPath);
    for (std::size_t index = 0; index < plans.size(); ++index) {
        if (tuned[index] && plans[index].number <= GameData::kRouteLength)
            world.m_DicMissionType[plans[index].number] = tuned[index]->missionType;
    }
    DataManager::SaveToFile(worldPath, world);
    return sound ? 0 : 1;
}
