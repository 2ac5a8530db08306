/*
 * Reads the command line into GameOptions, opens the window, builds the game and runs it until it
 * ends. An exception from any of these steps goes to ReportLaunchFailure and makes the exit code
 * 1.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/LaunchFailure.h"
#include "app/WindowLoop.h"
#include "editor/EditorScene.h"
#include "platform/Files.h"
#include "platform/Window.h"

using namespace snackvolt;

int main(int argc, char** argv) {
    // A new seed for each run, in place of the fixed default of 1 in GameOptions.
    GameOptions options{.devices = {.headless = false}, .seed = std::random_device{}()};

    CLI::App commandLine{"Snackvolt, a match-3 game on a food-truck route.", "snackvolt"};
    commandLine.set_version_flag("--version", "Snackvolt " SNACKVOLT_VERSION);
    commandLine.add_option("--data-dir", options.devices.dataFolder, "Where saves and settings.json live")
        ->type_name("DIR");
    commandLine.add_option("--resources", options.devices.resourceFolder, "Stages and tables to use")
        ->type_name("DIR");
    EditorStart editor;
    std::string set = "A";
    bool isEditing = false;
    CLI::Option* editing = commandLine.add_flag("--editor", isEditing, "Open the stage editor");
    commandLine.add_option("--stage", editor.stage, "The stage that the editor opens")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs(editing);
    commandLine.add_option("--set", set, "The editor's set of stages, A by default")
        ->type_name("LETTER")
        ->check(CLI::Validator(
            [](const std::string& letter) {
                // CLI11 takes an empty string as approval and any other as the complaint. "C"
                // passes, while "c" and "AB" are refused.
                return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z' ? "" : "a capital letter";
            },
            "A-Z"))
        ->needs(editing);
    // Returns from main by itself for --help, --version and bad arguments, before a folder or
    // window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (options.devices.dataFolder.empty()) options.devices.dataFolder = Files::UserDataFolder();
        if (isEditing) {
            // The letter becomes an index from 0, so "C" gives 2, which DataManager turns back
            // into the folder "C".
            editor.set = set[0] - 'A';
            editor.folder = options.devices.dataFolder + "/Stage/";
            editor.settingsFolder = options.devices.dataFolder;
            options.editor = editor;
            // The stages played from the editor keep their save in memory, so the player's stays as it was.
            options.devices.dataFolder.clear();
        }
        // Declared before the game, so it is destroyed after it.
        Window window{"Snackvolt", options.editor ? kEditorSize : kDesignSize};
        Game game{options};
        RunInWindow(game.GetEngine(), window);
        return 0;
    } catch (const std::exception& failure) {
        ReportLaunchFailure(failure, options.devices.resourceFolder);
        return 1;
    }
}
