#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Window.h"

using namespace snackvolt;

int main(int argc, char** argv) {
    GameOptions options{.devices = {.headless = false}, .seed = std::random_device{}()};

    CLI::App commandLine{"Snackvolt, a match-3 game on a food-truck route.", "snackvolt"};
    commandLine.set_version_flag("--version", "Snackvolt " SNACKVOLT_VERSION);
    commandLine.add_option("--data-dir", options.devices.dataFolder, "Where saves and settings.json live")
        ->type_name("DIR");
    commandLine.add_option("--resources", options.devices.resourceFolder, "Stages and tables to use")
        ->type_name("DIR");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (options.devices.dataFolder.empty()) options.devices.dataFolder = Files::UserDataFolder();
        Window window{"Snackvolt", kDesignSize};
        Game game{options};
        RunInWindow(game.GetEngine(), window);
        return 0;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
