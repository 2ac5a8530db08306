/*
 * Plays a range of stages with the bot and prints one JSON line of totals for each stage. main
 * reads the command line into a Request, PlayAll loads the stages and numbers every play as a
 * task, and RunOnWorkers hands the tasks to worker processes. Each play comes back as JSON text,
 * which the report adds to a running sum until its stage is complete. A play that went wrong is
 * logged and makes the exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "harness/BareGame.h"
#include "platform/Log.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

using namespace snackvolt;

namespace {

struct Request {
    std::vector<int> stages;  ///< The first and, if there is more than one, the last.
    int plays = 1;
    std::uint64_t seed = 1;
    int jobs = CoreCount();
    TrialOptions trial{.wholeGame = true};
};

struct Tally {
    int wins = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tally, wins, gameSeconds, cpuSeconds)

double ToMilliseconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

/// Throws DataError at the first that is refused.
std::vector<Stage> LoadStages(const Request& request) {
    // Held only for its lifetime: it is set up with the resource folder before the first stage is
    // read, and is gone before the workers start.
    const BareGame game{{.devices = {.resourceFolder = request.trial.resourceFolder}}};
    std::vector<Stage> stages;
    for (int number = request.stages.front(); number <= request.stages.back(); ++number)
        stages.push_back(DataManager::LoadStage(number));
    // A single number is both front and back, so it loads one stage; 7-3 loads none and ends here.
    if (stages.empty()) throw std::invalid_argument("--stages: the first is after the last");
    return stages;
}

/// False if any play went wrong.
bool PlayAll(const Request& request) {
    const std::vector<Stage> stages = LoadStages(request);
    // Every stage gets the same seeds. With seed 5 and 3 plays, tasks 0 to 2 have seeds 5 to 7,
    // and task 3, the next stage's first, has 5 again.
    const auto seedOf = [&](int task) { return request.seed + task % request.plays; };

    const auto play = [&](int task) {
        const double start = CpuSeconds();
        const TrialResult result = PlayStage(stages[task / request.plays], seedOf(task), request.trial);
        return nlohmann::json(Tally{result.IsWon(), result.gameSeconds, CpuSeconds() - start}).dump();
    };

    bool sound = true;
    Tally sum;
    const auto report = [&](int task, const TaskOutcome& outcome) {
        const int stage = request.stages.front() + task / request.plays;
        if (outcome.succeeded) {
            const Tally tally = nlohmann::json::parse(outcome.text);
            sum = {sum.wins + tally.wins, sum.gameSeconds + tally.gameSeconds,
                   sum.cpuSeconds + tally.cpuSeconds};
        } else {
            Log::Error("Stage {}, seed {}: {}", stage, seedOf(task), outcome.text);
            sound = false;
        }
        // The sum holds one stage at a time, so tasks have to be reported in order: with 3 plays,
        // task 2 prints the first stage and task 3 starts the next from zero.
        if ((task + 1) % request.plays != 0) return;

        std::cout << nlohmann::ordered_json{{"stage", stage},
                                            {"plays", request.plays},
                                            {"wins", sum.wins},
                                            {"gameSeconds", ToMilliseconds(sum.gameSeconds)},
                                            {"cpuSeconds", ToMilliseconds(sum.cpuSeconds)}}
                  << std::endl;
        sum = {};
    };

    RunOnWorkers(static_cast<int>(stages.size()) * request.plays, request.jobs, play, report);
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kMostPlays = 100'000;

    Request request;
    CLI::App commandLine{"Lets the bot play whole stages, and prints a line of JSON for each.", "autoplay"};
    commandLine.add_option("--stages", request.stages, "A stage, or the first and the last")
        ->type_name("A-B")
        ->delimiter('-')
        ->expected(1, 2)
        ->required();
    // At least 1, because PlayAll divides by it.
    commandLine.add_option("--plays", request.plays, "How often each is played")
        ->check(CLI::Range(1, kMostPlays));
    commandLine.add_option("--seed", request.seed,
                           "Seed of a stage's first play; the others count up from it");
    commandLine.add_option("--jobs", request.jobs, "Processes to use; one for each core by default")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--resources", request.trial.resourceFolder, "Stages and tables to use");
    commandLine.add_option("--bot", request.trial.bot, "How well the bot plays: game or casual")
        ->transform(CLI::CheckedTransformer(kBotSkillNames));
    // The exclamation mark makes the flag store false.
    commandLine.add_flag("!--bare", request.trial.wholeGame,
                         "Leave the screens out: faster, with the same results");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // A lost game still counts as a sound play.
        return PlayAll(request) ? 0 : 1;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
