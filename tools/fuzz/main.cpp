/*
 * Runs a series of seeded trials on worker processes, then prints one JSON line with their number,
 * the faults and a tally of how the others ended. main reads the options into a Request and passes
 * it to FuzzInputs or to Fuzz, which plays random stages. Both give RunOnWorkers one function that
 * turns a task number into a text, and another that counts the outcome. A task's seed is worked
 * out from its number alone, so a logged seed and the same options are enough to repeat a failure.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "platform/Log.h"
#include "trials/InputFuzz.h"
#include "trials/RandomStage.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

using namespace snackvolt;

namespace {

struct Request {
    int count = 100;
    std::uint64_t seed = 1;
    int jobs = CoreCount();
    bool specials = false;
    bool inputs = false;
    // Empty means that the kinds take turns, seed by seed.
    std::optional<InputKind> kind;
    std::string folder = ".";
};

/// False if any stage went wrong.
bool Fuzz(const Request& request) {
    // The stage is rebuilt from its seed each time it is needed: once to play it and again to save
    // it after a fault. This relies on RandomStage giving the same stage for the same seed and
    // mix.
    const auto stageOf = [&](int task) {
        return RandomStage(request.seed + task, request.specials ? StageMix::Specials : StageMix::Anything);
    };
    // The text is the key under which the ending is counted. A lost game is an ending like a won
    // one, not a fault.
    const auto play = [&](int task) {
        const TrialResult result = PlayStage(stageOf(task), request.seed + task, {.wholeGame = true});
        return std::string{result.IsWon() ? "Won" : EnumUtil::NameOf(result.lostBy)};
    };

    int faults = 0;
    std::map<std::string, int> endings;
    RunOnWorkers(request.count, request.jobs, play, [&](int task, const TaskOutcome& outcome) {
        if (outcome.succeeded) {
            ++endings[outcome.text];
            return;
        }
        ++faults;
        // With --seed 40, task 2 has seed 42 and is saved as fuzz-42.txt.
        const std::string path = fmt::format("{}/fuzz-{}.txt", request.folder, request.seed + task);
        Log::Error("Seed {}: {} ({})", request.seed + task, outcome.text, path);
        DataManager::SaveToFile(path, stageOf(task));
    });

    std::cout << nlohmann::ordered_json{{"stages", request.count}, {"faults", faults}, {"endings", endings}}
              << std::endl;
    return faults == 0;
}

/// False if any input was neither accepted nor refused as it should be.
bool FuzzInputs(const Request& request) {
    const FuzzSave save;
    // The seed decides the kind, so that one kind alone takes every sixth seed, and each seed stands for the
    // same input whichever way it is run.
    constexpr auto kKinds = static_cast<std::uint64_t>(InputKind::Count);
    std::uint64_t first = request.seed;
    // Moves up to the first seed that yields the wanted kind. With six kinds, --seed 10 and kind
    // 1, the remainders run 4, 5, 0, 1, so first becomes 13 and the tasks take 13, 19, 25 and so
    // on. Without a kind the loop stops at once, before the empty optional is read.
    while (request.kind && first % kKinds != static_cast<std::uint64_t>(*request.kind))
        ++first;
    const std::uint64_t step = request.kind ? kKinds : 1;
    const auto seedOf = [&](int task) { return first + step * static_cast<std::uint64_t>(task); };
    const auto kindOf = [&](int task) { return static_cast<InputKind>(seedOf(task) % kKinds); };
    const auto feed = [&](int task) {
        return fmt::format("{} {}", NameOf(kindOf(task)), FuzzInput(kindOf(task), seedOf(task), save));
    };

    int faults = 0;
    std::map<std::string, int> endings;
    RunOnWorkers(request.count, request.jobs, feed, [&](int task, const TaskOutcome& outcome) {
        if (outcome.succeeded) {
            ++endings[outcome.text];
            return;
        }
        ++faults;
        Log::Error("Seed {}, a mutated {}: {}", seedOf(task), NameOf(kindOf(task)), outcome.text);
    });

    std::cout << nlohmann::ordered_json{{"inputs", request.count}, {"faults", faults}, {"endings", endings}}
              << std::endl;
    return faults == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine{"Lets the bot play random stages, and saves each one that goes wrong.", "fuzz"};
    commandLine.add_option("--count", request.count, "How many stages")->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", request.seed,
                           "Seed of the first stage and its play; the others count up");
    commandLine.add_option("--jobs", request.jobs, "Processes to use; one for each core by default")
        ->check(CLI::PositiveNumber);
    commandLine.add_flag("--specials", request.specials, "Crowd the boards with special pieces");
    commandLine.add_flag("--inputs", request.inputs,
                         "Mutate the stage files, tables, settings, saved rows and server answers instead, "
                         "each of which must be accepted or refused with the name of its file");
    // Spaces become hyphens so that a kind can be typed as one word on the command line.
    std::map<std::string, InputKind> kinds;
    for (int kind = 0; kind < static_cast<int>(InputKind::Count); ++kind) {
        std::string name{NameOf(static_cast<InputKind>(kind))};
        std::ranges::replace(name, ' ', '-');
        kinds.emplace(name, static_cast<InputKind>(kind));
    }
    // The transformer swaps the typed name for its enum value before the option is converted. The
    // option --inputs must be added before this, because needs() looks it up by name.
    commandLine
        .add_option("--kind", request.kind,
                    "With --inputs, mutate only this kind of input, taking its seeds from --seed on")
        ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case))
        ->needs("--inputs");
    commandLine.add_option("--out", request.folder, "Where failing stages go")->type_name("DIR");
    // On --help or a bad option this macro returns from main, so nothing below runs.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return (request.inputs ? FuzzInputs(request) : Fuzz(request)) ? 0 : 1;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
