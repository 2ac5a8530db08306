/*
 * Drives the launched game through text commands and checks the JSON that comes back. Ask returns
 * any answer, while Run also expects it to be ok, so failing commands go through Ask. Load writes
 * a stage to the fixture's folder and returns the command that reads it, which the caller still
 * has to send.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "harness/DriveCommand.h"
#include "platform/Files.h"
#include "support/GameTest.h"
#include "support/StagePicture.h"

namespace snackvolt {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class StageCommandsTest : public GameTest {
protected:
    StageCommandsTest() { Launch(); }

    static json Ask(const std::string& line) { return json::parse(RunDriveCommand(line)); }
    static json Run(const std::string& line) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }
    // The space in the file name shows that the command takes a path with spaces. Each call
    // overwrites the same file, so send the command before calling again.
    std::string Load(const Stage& stage) const {
        const std::string path = m_Folder.Path() + "/my stage.txt";
        DataManager::SaveToFile(path, stage);
        return "load " + path;
    }

private:
    TemporaryFolder m_Folder;
};

TEST_F(StageCommandsTest, LoadsAFileSwapsAndTellsTheState) {
    // Swapping (3, 0) and (2, 0) turns R R B R into R R R B. That takes 3 from the order of 10,
    // and one layer from the wafer of 2 under the first red.
    Run(Load(WithoutFalling(WithGoals(StageFrom({"R/Wafer_floor,2/FoodArrive R B R", "B:TimeBomb ."}),
                                      {{MissionType::OrderN, MissionKind::Red, 10}}))));
    Run("swap 3 0 2 0");
    // The move isn't counted yet at this point; it shows as 19 once the swap has settled.
    EXPECT_EQ(Run("state")["moves"], 20);
    Run("settle");

    json state = Run("state");
    const json cells = state["cells"];
    // The cells are taken out so that all the other fields can be compared whole, which also
    // catches a field too many.
    state.erase("cells");
    EXPECT_EQ(state,
              json::parse(R"({"ok": true, "gameState": "ThreeMatch", "matchState": "Playing", "step": "Wait",
        "stage": 9999, "moves": 19, "score": 160, "gold": 0, "stars": 0, "coins": 0, "levelCleared": 0,
        "frontier": 0, "boosters": [2, 2, 2], "popups": [], "goals": [{"kind": "Red", "count": 7}]})"));
    ASSERT_EQ(cells.size(), 81u);
    EXPECT_EQ(cells[0], json::parse(R"({"item": "None", "color": "None", "value": 0, "panels": [
        {"type": "Default_Full", "defence": -1}, {"type": "Wafer_floor", "defence": 1},
        {"type": "FoodArrive", "defence": 1}]})"));
    // Cells are listed row by row, so index 9 is the first cell of the second row.
    EXPECT_EQ(cells[9], json::parse(R"({"item": "TimeBomb", "color": "BLUE", "value": 14,
        "panels": [{"type": "Default_Full", "defence": -1}]})"));
}

TEST_F(StageCommandsTest, PlaysSomeMovesOrToTheEndAndStartsAStageOverAPopup) {
    Run(Load(WithSpawns(StageFrom({}))));
    Run("play 3");
    EXPECT_EQ(Run("state")["moves"], 17);
    // Without a number the command plays on until the stage is over, here until the moves run out.
    Run("play");
    EXPECT_EQ(Run("state")["matchState"], "GameFail");
    EXPECT_FALSE(Run("state")["popups"].empty());

    // The popup of the lost stage is still open, and the command has to get past it by itself.
    Run("stage 1");
    const json state = Run("state");
    EXPECT_EQ(state["stage"], 1);
    EXPECT_EQ(state["step"], "Wait");
    EXPECT_TRUE(state["popups"].empty());
    EXPECT_THAT(Run("buttons").dump(), testing::Not(HasSubstr("Tutorial")));
}

TEST_F(StageCommandsTest, PlaysFromTheGoalPreviewThroughATutorial) {
    // Nothing is loaded or closed beforehand, so the command alone has to reach a board and make
    // its move.
    EXPECT_EQ(Run("play 1")["played"], 1);
}

TEST_F(StageCommandsTest, ABadCommandSaysWhyAndChangesNothing) {
    Run("stage 2");
    const json before = Run("state");
    Stage colourless = StageFrom({});
    // Without any colour to appear the file can still be written, but loading it has to fail.
    colourless.appearColor = {};

    const std::pair<std::string, std::string> kCases[] = {{Load(colourless), "appearColor"},
                                                          {"stage 7777", "7777"},
                                                          {"swap 0 0 9 0", "no cell (9, 0)"},
                                                          {"cell 1", "missing"},
                                                          {"play -1", "negative"}};
    // An answer without an error reads as an empty text here, so a command that wrongly succeeds
    // fails the match instead of throwing.
    for (const auto& [line, complaint] : kCases)
        EXPECT_THAT(Ask(line).value("error", ""), HasSubstr(complaint));
    // The whole state is compared, cells and popups included, after all the bad commands have run.
    EXPECT_EQ(Run("state"), before);
}

}  // namespace
}  // namespace snackvolt
