/*
 * Runs one game for a whole session on standard input and flushes each reply, so a caller can wait
 * for it before sending the next command.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "harness/DriveCommand.h"
#include "harness/HeadlessGame.h"
#include "platform/Files.h"
#include "platform/Log.h"

using namespace snackvolt;

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App commandLine{"Plays Snackvolt headless: one command a line in, one line of JSON out.", "drive"};
    commandLine.add_option("--seed", options.seed, "Seed of the game's random numbers");
    commandLine.add_option("--data-dir", options.devices.dataFolder,
                           "Where saves live; a temporary folder by default");
    commandLine.add_option("--resources", options.devices.resourceFolder, "Stages and tables to use");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Declared ahead of the game, so it is destroyed after it.
        const TemporaryFolder temporary;
        if (options.devices.dataFolder.empty()) options.devices.dataFolder = temporary.Path();

        const HeadlessGame game{options};
        // Quitting is tested before the read, so a command that quits ends the loop without
        // waiting for another line.
        for (std::string line; !Engine::Current().IsQuitting() && std::getline(std::cin, line);)
            std::cout << RunDriveCommand(line) << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        // An exception that gets here ends the session, with later commands unread.
        Log::Error("{}", failure.what());
        return 1;
    }
}
