#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/DataManager.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "harness/Player.h"
#include "platform/Files.h"
#include "support/LogWatch.h"

namespace snackvolt {

/// The editor of the real game, headless, on a set folder of its own. Everything it does goes through the
/// pointer, as a designer would do it.
class EditorTest : public testing::Test {
protected:
    ~EditorTest() override {
        m_Game.reset();
        DataManager::Path_Stage = m_UsualPath;
        DataManager::LoadsFromSets = false;
    }

    /// Starts the program as `snackvolt --editor --stage N` would.
    void Open(int stage, int set = 0) {
        m_Game.reset();
        GameOptions options{.devices = {.resourceFolder = resources}, .skipIntro = true};
        options.editor = EditorStart{.stage = stage, .set = set, .folder = folder / "Stage/"};
        m_Game.emplace(options);
        Player::RunFrames(2);
    }
    static EditorManager& Editor() { return EditorManager::Instance(); }
    static EBoard& Cell(int x, int y) { return *Editor().GetEBoard(x + Stage::kSide * y); }
    static Vec2 PointOf(int x, int y) { return Editor().CellPoint(x + Stage::kSide * y); }
    std::string FileOf(int stage, char set = 'A') const {
        return folder / fmt::format("Stage/{}/{}.txt", set, stage);
    }

    /// Picks a palette entry: from its box if it shows there, else from the box's extension.
    static void Choose(const std::string& box, const std::string& entry);
    static void Paint(int x, int y) { Player::TapAt(PointOf(x, y)); }
    static void Erase(int x, int y) { Player::TapAt(PointOf(x, y), PointerButton::Secondary); }
    /// Presses on the first cell, slides over the others in turn, and lets go on the last.
    static void Stroke(std::initializer_list<std::pair<int, int>> cells,
                       PointerButton button = PointerButton::Primary);
    static void Wheel(int x, int y, float notches, bool control = false);
    /// The centre of a button, which may be reached with any mouse button.
    static Vec2 ButtonPoint(const std::string& name);

    LogWatch& log = LogWatch::Current();
    const TemporaryFolder folder;
    std::string resources;

private:
    std::optional<Game> m_Game;
    const std::string m_UsualPath = DataManager::Path_Stage;
};

}  // namespace snackvolt
