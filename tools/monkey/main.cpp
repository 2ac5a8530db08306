/*
 * Runs a Monkey against the game for a set number of actions and turns the outcome into an exit
 * code. main reads the options, settles the data folder and calls LetLoose, which steps the monkey
 * and rethrows the first failed action as a PlayError with the seed, the action's number and the
 * diary. A full run prints one JSON object to standard output, while a failure is logged and gives
 * exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/graphics/Renderer.h"
#include "platform/Files.h"
#include "trials/Monkey.h"

using namespace snackvolt;

namespace {

/// Throws with the story of what went wrong.
void LetLoose(const GameOptions& options, int actions, const std::string& shot) {
    Monkey monkey{options};
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
        } catch (const std::exception& failure) {
            // The screen is saved before the throw, since unwinding destroys the monkey and the
            // game it holds.
            if (!shot.empty()) CaptureScreen(kDesignSize).SavePng(shot);
            throw PlayError(fmt::format("Seed {}, action {}: {}\nThe last actions were:\n{}", options.seed,
                                        action, failure.what(), monkey.Diary()));
        }
    }
    std::cout << nlohmann::ordered_json{{"actions", actions}, {"taps", monkey.Taps()}} << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    int actions = 5000;
    std::string shot;
    CLI::App commandLine{"Does random things all over the game, and fails if it breaks or gets stuck.",
                         "monkey"};
    commandLine.add_option("--actions", actions, "How many things it does")->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", options.seed, "Seed of the monkey and of the game");
    commandLine.add_option("--data-dir", options.devices.dataFolder,
                           "Where the save and settings.json live; a temporary folder by default");
    commandLine.add_option("--resources", options.devices.resourceFolder, "Stages and tables to use");
    commandLine.add_option("--shot", shot, "Where to write the screen if it fails")->type_name("FILE");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // It outlives LetLoose, so the folder is still there while the game shuts down.
        const TemporaryFolder temporary;
        if (options.devices.dataFolder.empty()) options.devices.dataFolder = temporary.Path();
        LetLoose(options, actions, shot);
        return 0;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
