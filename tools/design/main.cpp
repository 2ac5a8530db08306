#include <iostream>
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

constexpr int kDuplicateRounds = 5;
constexpr std::uint64_t kDuplicateReseed = 31;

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

/// Picks a seed for each stage whose board differs from every other, and whose shape and first goal differ
/// from the stage before. Cheap: nothing is played yet.
std::vector<Plan> PlanStages(const Request& request) {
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
    ShapeKind previousShape = ShapeKind::Count;
    MissionKind previousGoal = MissionKind::None;
    for (const int number : numbers) {
        for (std::uint64_t attempt = 0;; ++attempt) {
            const std::uint64_t seed = request.seed * 1000 + attempt;
            const Draft draft = DesignStage(number, seed, 1, previousShape);
            const MissionKind goal = draft.stage.missionInfo.front().kind;
            if (attempt < 50 && (goal == previousGoal || layouts.contains(Layout(draft.stage)))) continue;
            layouts.insert(Layout(draft.stage));
            plans.push_back({number, seed, previousShape});
            previousShape = draft.shape;
            previousGoal = goal;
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

    std::vector<Plan> plans = PlanStages(request);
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
    // Tuning may redesign a board, so one can come out like another; the later one is designed again.
    for (int round = 0; round < kDuplicateRounds; ++round) {
        std::set<std::string> layouts;
        list.clear();
        for (std::size_t index = 0; index < plans.size(); ++index) {
            if (!results[index]) continue;
            const Stage stage =
                DataManager::Deserialize<Stage>((*results[index])["stage"].get<std::string>());
            if (layouts.insert(Layout(stage)).second) continue;
            plans[index].seed += kDuplicateReseed;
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
