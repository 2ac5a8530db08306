// What the editor guards against: lost work, files written over unasked, and stages that the game can't play.

#include <gmock/gmock.h>

#include "EditorTest.h"
#include "core/stage/QFileMgr.h"
#include "editor/DropEBoard.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"

namespace snackvolt {
namespace {

using testing::HasSubstr;

constexpr int kPlainStage = 7;
// No stage file has this number, so Open shows a new stage until a test has saved one.
constexpr int kUnshipped = 900;

const std::string& Status() {
    return EditorManager::Instance().m_Status->text;
}

// Reads the file without asking whether the stage can be played, so a test can also look at one
// that Play refuses.
Stage Saved(const std::string& path) {
    return DataManager::LoadFromFile<Stage>(path);
}

/// As the editor shows a new stage.
Stage Fresh() {
    Stage stage = EditorManager::NewStageRecord();
    // The screen gives each of the 81 cells an upward arrow that the record in the file doesn't
    // have. Comparisons with the file therefore use NewStageRecord, and those with CSD use Fresh.
    stage.DropDirs.assign(Stage::kCellCount, {DROP_DIR::U});
    return stage;
}

class EditorFaults : public EditorTest {};

TEST_F(EditorFaults, AStageWithoutAFileOpensAsANewOne) {
    Open(kUnshipped);
    EXPECT_THAT(Status(), HasSubstr("A new stage"));
    EXPECT_EQ(Editor().CSD, Fresh());
    EXPECT_EQ(Editor().GetEBoard(80), &Cell(8, 8));
    EXPECT_EQ(Editor().GetEBoard(81), nullptr);
}

TEST_F(EditorFaults, NewAsksBeforeItWritesOverTheFile) {
    Open(kPlainStage);
    Choose("Fixed", "Fixed_Block");
    Paint(4, 4);
    Player::Tap("EditorManager.SaveStage");
    // Taken from the file, not the screen, so the check after KeepStage shows that New alone wrote
    // nothing. ConfirmNewStage then writes at once, without a tap on SaveStage.
    const Stage painted = Saved(FileOf(kPlainStage));

    Player::Tap("EditorManager.NewStage");
    Player::Tap("EditorManager.KeepStage");
    EXPECT_EQ(Saved(FileOf(kPlainStage)), painted);
    EXPECT_EQ(Cell(4, 4).PanelUn_Comp, (PanelLayer{PanelType::Fixed_Block, -1}));

    Player::Tap("EditorManager.NewStage");
    Player::Tap("EditorManager.ConfirmNewStage");
    EXPECT_EQ(Saved(FileOf(kPlainStage)), EditorManager::NewStageRecord());
    EXPECT_EQ(Editor().CSD, Fresh()) << "the screen shows what the file now holds";
    EXPECT_FALSE(Cell(4, 4).PanelUn_Comp);
}

TEST_F(EditorFaults, AWriteThatFailsIsShownAndWorkGoesOn) {
    QFileMgr::File_Create(folder / "Stage", "a file where the set folders should be");
    Open(kUnshipped);
    Player::Tap("EditorManager.SaveStage");
    EXPECT_THAT(Status(), HasSubstr("Not saved"));
    Player::Tap("EditorManager.PlayGame");
    // A change of scene may need a frame to show. Without this one, the check below could pass
    // although Play was about to leave the editor.
    Player::RunFrames(1);
    EXPECT_NE(EditorManager::FindInstance(), nullptr) << "Play stays when the stage can't be saved";
}

TEST_F(EditorFaults, PlayRefusesWhatTheGameWouldButTheStageStillSavesAndOpens) {
    Open(kUnshipped);
    Choose("ConveyerBelt", "ConveyerBelt");
    Paint(3, 3);  // A belt of one cell has nowhere to go.
    Player::Tap("EditorManager.PlayGame");
    Player::RunFrames(1);
    ASSERT_NE(EditorManager::FindInstance(), nullptr);
    EXPECT_THAT(Status(), HasSubstr("The game can't play this stage"));
    EXPECT_THAT(Status(), HasSubstr("panels[30] (x 3, y 3): the belt has no end"));

    // SaveStage was never tapped, so the belt can come back only if Play saved the stage before it
    // refused to run it.
    Open(kUnshipped);
    EXPECT_EQ(Cell(3, 3).PanelUn_Comp, (PanelLayer{PanelType::ConveyerBelt, -1}));
}

// The panels' own flags decide what may go together.
TEST_F(EditorFaults, PaintingFollowsThePanelsAndRefusesWhatDoesNotFit) {
    Open(kUnshipped);
    Choose("Fixed", "Fixed_Block");
    Paint(0, 0);
    Choose("Floor", "Jam");
    Paint(0, 0);
    EXPECT_FALSE(Cell(0, 0).PanelF_Comp) << "a fixed block takes no jam";
    EXPECT_FALSE(Cell(0, 0).Item_Comp) << "nor a piece";

    Choose("Cell", "Default_Empty");
    Paint(1, 0);
    Choose("Normal", "Normal, RED");
    Paint(1, 0);
    EXPECT_FALSE(Cell(1, 0).Item_Comp) << "a gap holds no piece";

    Choose("Drop", "Drop D");
    Paint(2, 2);
    Choose("Cell", "Default_Full");
    // Erasing with the Cell box chosen makes a gap, which also drops the piece and resets the
    // arrows of cell 20 (x 2, y 2).
    Erase(2, 2);
    EXPECT_EQ(Cell(2, 2).PanelD_Comp, (PanelLayer{PanelType::Default_Empty, -1}));
    EXPECT_EQ(Editor().CSD.items[20], ItemType::None);
    EXPECT_EQ(Editor().CSD.DropDirs[20], std::vector{DROP_DIR::U}) << "a gap keeps no arrows";

    const Stage before = Editor().CSD;
    Choose("Cake", "Cake_A");
    Paint(8, 3);
    Paint(3, 8);
    EXPECT_THAT(Status(), HasSubstr("can't start in the last column or row"));
    Choose("Stele", "Stele, Stele_2X2");
    Paint(8, 0);
    Paint(4, 4);
    Paint(5, 5);  // It would overlap the one just placed.
    EXPECT_FALSE(Cell(8, 0).PanelB_Comp);
    // The stele painted at (4, 4) covers cells 40, 41, 49 and 50, each holding the anchor 40. One
    // painted at (5, 5), cell 50, would have changed this value and reached (6, 6).
    EXPECT_EQ(Cell(5, 5).PanelB_Value, 40);
    EXPECT_FALSE(Cell(6, 6).PanelB_Comp);
    for (const int cell : {26, 35, 75, 76})
        EXPECT_EQ(Editor().CSD.panels[cell], before.panels[cell]) << cell;
}

TEST_F(EditorFaults, ErasingADropDirectionReachesTheFile) {
    Open(kUnshipped);
    Choose("Drop", "Drop R");
    Erase(2, 2);
    Paint(2, 2);
    Player::Tap("EditorManager.SaveStage");
    EXPECT_TRUE(Saved(FileOf(kUnshipped)).isUseGravity);

    // With the R gone, every cell has only the default U again, so saving has to turn isUseGravity
    // off as well.
    Erase(2, 2);
    Player::Tap("EditorManager.SaveStage");
    const Stage saved = Saved(FileOf(kUnshipped));
    EXPECT_EQ(saved.DropDirs[20], std::vector{DROP_DIR::U});
    EXPECT_FALSE(saved.isUseGravity);
}

TEST_F(EditorFaults, TheSwitchKeepsTheTogglesOfBothAxes) {
    Open(kUnshipped);
    Player::Tap("EditorManager.Toggle#0,3");
    Player::Tap("EditorManager.clickAllCheckToggle#7");
    Player::Tap("EditorManager.ToggleSwitch");
    Player::RunFrames(1);
    // After the switch the same toggles stand for the rows: #1,5 now changes foodSpawnLineY[5],
    // where before it would have changed foodSpawnLine[5].
    Player::Tap("EditorManager.Toggle#1,5");
    Player::Tap("EditorManager.ToggleSwitch");
    Player::RunFrames(1);
    // The rows are kept only by a stage that has gravity of its own.
    Choose("Drop", "Drop L");
    Erase(0, 0);
    Paint(0, 0);
    Player::Tap("EditorManager.SaveStage");

    const Stage saved = Saved(FileOf(kUnshipped));
    EXPECT_FALSE(saved.defaultSpawnLine[3]);
    EXPECT_TRUE(saved.defaultSpawnLine[4]);
    EXPECT_EQ(saved.KeySpawnLine, Stage::Filled<Stage::kSide>(true));
    EXPECT_FALSE(saved.foodSpawnLineY[5]);
    EXPECT_TRUE(saved.foodSpawnLineY[4]);
    EXPECT_TRUE(saved.foodSpawnLine[5]) << "the columns kept their own";
}

TEST_F(EditorFaults, BeltsCloseIntoLoopsOnlyWhereTheirEndsFaceAndTheWheelTurnsTheirOpenEnds) {
    using enum ConveyerBeltType;
    using enum ConveyerBeltDir;
    Open(kUnshipped);
    Choose("ConveyerBelt", "ConveyerBelt");
    // The two ends are neighbours, but the open side of each points Left, so nothing joins. One
    // notch up turns the start's Left to Bottom and one notch down turns the end's Left to Top;
    // only then do they face and all four cells become Mid.
    Stroke({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(Cell(0, 0).m_ConveyerBeltInfo, (ConveyerBeltInfo{Start, Left, Right, 0})) << "a U stays open";
    EXPECT_EQ(Cell(0, 1).m_ConveyerBeltInfo, (ConveyerBeltInfo{End, Right, Left, 0}));
    Wheel(0, 0, 1);
    EXPECT_EQ(Cell(0, 0).m_ConveyerBeltInfo.Type, Start) << "only the start faces the end";
    Wheel(0, 1, -1);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        EXPECT_EQ(Cell(x, y).m_ConveyerBeltInfo.Type, Mid) << x << "," << y;
    EXPECT_EQ(Cell(0, 0).m_ConveyerBeltInfo.Dir_In, Bottom);
    EXPECT_EQ(Cell(0, 1).m_ConveyerBeltInfo.Dir_Out, Top);

    // This stroke starts leftwards from (5, 0) and ends leftwards on (6, 0), so the end's Left
    // already meets the start's Right and no wheel is needed.
    Stroke({{5, 0}, {4, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {7, 0}, {6, 0}});
    for (const auto& [x, y] : {std::pair{5, 0}, {6, 0}})
        EXPECT_EQ(Cell(x, y).m_ConveyerBeltInfo.Type, Mid) << "ends that meet head on close at once";

    Stroke({{4, 4}, {5, 4}, {6, 4}});
    Wheel(4, 4, 1);
    Wheel(6, 4, -1);
    // The middle cell has no open end, so the wheel must leave it alone. The index 40 in all three
    // is the first cell, 4 * 9 + 4.
    Wheel(5, 4, 1);
    EXPECT_EQ(Cell(4, 4).m_ConveyerBeltInfo, (ConveyerBeltInfo{Start, Bottom, Right, 40}));
    EXPECT_EQ(Cell(5, 4).m_ConveyerBeltInfo, (ConveyerBeltInfo{Mid, Left, Right, 40}));
    EXPECT_EQ(Cell(6, 4).m_ConveyerBeltInfo, (ConveyerBeltInfo{End, Left, Bottom, 40}));

    Choose("Marker", "Warp_Out");
    Paint(8, 8);
    // With Control the wheel changes the warp's number. It goes 0, 0, 1, 2; were the first notch
    // allowed to reach -1, the result would be 1.
    Wheel(8, 8, -1, /*control=*/true);
    Wheel(8, 8, 1, /*control=*/true);
    Wheel(8, 8, 1, /*control=*/true);
    Player::Tap("EditorManager.PlayGame");
    Player::RunFrames(1);
    const Stage saved = Saved(FileOf(kUnshipped));
    EXPECT_EQ(saved.panels[80].Find(PanelType::Warp_Out)->value, 2) << "never below 0";
    // Play has left the editor, so there is no instance. Status() needs one, but it is evaluated
    // only if this check fails, when the editor is still there.
    EXPECT_EQ(EditorManager::FindInstance(), nullptr) << Status();
}

}  // namespace
}  // namespace snackvolt
