/*
 * Drives the stage editor through pointer taps, strokes and wheel turns, then checks what it saved
 * by reading the stage file back from disk. Cells are numbered x + 9 * y, so the cell at (6, 1) is
 * panels[15]; the editor's cells and the saved panels share this numbering. The long test goes
 * from painting through saving, reopening and playing to the way back, and each stage of it needs
 * the one before. The others look at the play screen's corner, the fit of the texts, and a round
 * trip of the shipped stages.
 */
#include <filesystem>

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "EditorTest.h"
#include "core/stage/StageValidation.h"
#include "editor/Comp.h"
#include "editor/DropEBoard.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/text/LabelAudit.h"
#include "harness/StagePlayer.h"
#include "harness/bot/Bot.h"
#include "match/MatchManager.h"
#include "match/panels/Panel.h"
#include "platform/Devices.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ConveyerBeltType;
using enum ConveyerBeltDir;

constexpr int kPlainStage = 7;  // Shipped, and without a tutorial.
constexpr int kUnshipped = 900;

// Reads the text through the live editor, so it may be called only while an EditorManager exists,
// not during play.
const std::string& Status() {
    return EditorManager::Instance().m_Status->text;
}

// Goes by the file on disk rather than the editor's memory, so that a value which was painted but
// not written shows up as a difference.
Stage SavedStage(const std::string& path) {
    return DataManager::LoadFromFile<Stage>(path);
}

// A cell without a belt gives a default ConveyerBeltInfo, so a missing belt fails the comparison
// instead of dereferencing null.
ConveyerBeltInfo BeltIn(const Stage& stage, int x, int y) {
    const PanelData* belt = stage.panels[x + Stage::kSide * y].Find(PanelType::ConveyerBelt);
    return belt != nullptr ? DataManager::Deserialize<ConveyerBeltInfo>(belt->addData) : ConveyerBeltInfo{};
}

/// What the game makes of a stage: without gravity of its own, its directions and rows don't count.
Stage Meaning(Stage stage) {
    // Both sides of a comparison must pass through here: with gravity off, two stages that differ
    // only in DropDirs or in these spawn lines then come out equal. With gravity on, the stage is
    // returned as it came.
    if (!stage.isUseGravity) {
        stage.DropDirs.clear();
        for (Stage::SpawnLine* line :
             {&stage.defaultSpawnLineY, &stage.foodSpawnLineY, &stage.SpiralSpawnLineY,
              &stage.DonutSpawnLineY, &stage.TimeBombSpawnLineY, &stage.MysterySpawnLineY,
              &stage.ChameleonSpawnLineY, &stage.KeySpawnLineY})
            line->fill(true);
    }
    return stage;
}

class StageEditor : public EditorTest {};

// The whole of a designer's round: paint, save, quit, open again, play, and come back.
TEST_F(StageEditor, PaintsSavesReopensAndPlaysAStage) {
    Open(kPlainStage);
    EXPECT_THAT(Status(), HasSubstr("Opened the game's stage"));

    Choose("ConveyerBelt", "ConveyerBelt");
    // The stroke runs right and then down, so the cell at (4, 4) has to become a corner, entered
    // from the left and left through the bottom.
    Stroke({{2, 4}, {3, 4}, {4, 4}, {4, 5}, {4, 6}});
    Choose("Marker", "Warp_In");
    Paint(6, 1);
    Choose("Marker", "Warp_Out");
    Paint(6, 3);
    // One notch with control held gives each warp the value 1, which is checked both in the saved
    // file and after reopening.
    Wheel(6, 1, 1, /*control=*/true);
    Wheel(6, 3, 1, /*control=*/true);
    Choose("Cake", "Cake_A");
    Paint(0, 0);
    Choose("Stele", "Stele, Stele_2X1");
    Paint(5, 7);
    Choose("Floor", "Stele_Hide, 1 layer");
    Stroke({{5, 7}, {6, 7}});
    Choose("Drop", "Drop L");
    Stroke({{6, 0}, {7, 0}, {8, 0}}, PointerButton::Secondary);  // Off with straight down first,
    Stroke({{6, 0}, {7, 0}, {8, 0}});                            // or the cells would take from both sides.
    Player::Tap("EditorManager.SaveStage");
    EXPECT_THAT(Status(), HasSubstr("Saved"));

    const Stage saved = SavedStage(FileOf(kPlainStage));
    EXPECT_NO_THROW(ValidateStage(saved));
    // The last number is the cell where the belt starts: 2 + 9 * 4 = 38. All the cells of the
    // stroke carry it, the end included.
    EXPECT_EQ(BeltIn(saved, 2, 4), (ConveyerBeltInfo{Start, Left, Right, 38}));
    EXPECT_EQ(BeltIn(saved, 4, 4), (ConveyerBeltInfo{Mid, Left, Bottom, 38})) << "the corner";
    EXPECT_EQ(BeltIn(saved, 4, 5), (ConveyerBeltInfo{Mid, Top, Bottom, 38}));
    EXPECT_EQ(BeltIn(saved, 4, 6), (ConveyerBeltInfo{End, Top, Bottom, 38}));
    EXPECT_EQ(saved.panels[15].Find(PanelType::Warp_In)->value, 1);
    EXPECT_EQ(saved.panels[33].Find(PanelType::Warp_Out)->value, 1);
    // One tap with Cake_A at (0, 0) lays the whole two by two cake: the parts B, C and D go to the
    // cells 1, 9 and 10.
    for (const auto& [cell, part] : {std::pair{0, PanelType::Cake_A},
                                     {1, PanelType::Cake_B},
                                     {9, PanelType::Cake_C},
                                     {10, PanelType::Cake_D}})
        EXPECT_EQ(saved.panels[cell].Find(part)->defence, 3) << cell;
    // Both cells of the stele hold the number of its first cell, 5 + 9 * 7 = 68.
    EXPECT_EQ(saved.panels[68].Find(PanelType::Stele)->value, 68);
    EXPECT_EQ(saved.panels[69].Find(PanelType::Stele)->value, 68);
    EXPECT_TRUE(saved.isUseGravity);
    EXPECT_EQ(saved.DropDirs[7], std::vector{DROP_DIR::L});
    EXPECT_EQ(saved.limit_Move, 24) << "what the editor doesn't edit stays";

    // Open destroys the running game before it starts another, so what the cells show from here on
    // was loaded from the saved file.
    Open(kPlainStage);
    EXPECT_THAT(Status(), HasSubstr("Opened " + FileOf(kPlainStage)));
    EXPECT_EQ(Cell(4, 4).m_ConveyerBeltInfo, (ConveyerBeltInfo{Mid, Left, Bottom, 38}));
    EXPECT_EQ(Cell(6, 3).PanelT_Value, 1);
    EXPECT_EQ(Cell(1, 1).PanelUn_Comp, (PanelLayer{PanelType::Cake_D, 3}));
    EXPECT_EQ(Cell(6, 7).PanelB_Value, 68);
    EXPECT_TRUE(Cell(7, 0).Drops().IsOn(DROP_DIR::L));
    EXPECT_EQ(Editor().CSD, saved);

    Player::Tap("EditorManager.PlayGame");
    Player::RunFrames(1);
    // The status is read only if the assertion fails, which is just when an editor is still there
    // to be asked.
    ASSERT_EQ(EditorManager::FindInstance(), nullptr) << Status();
    Player::TapWhenReady("MissionPop.Click_MissionPop");
    MatchManager& match = MatchManager::Instance();
    EXPECT_EQ(match.m_StageIndex, kPlainStage);
    EXPECT_EQ(match.m_CSD.DropDirs[7], std::vector{DROP_DIR::L});
    EXPECT_EQ(MarkersOnBoard().size(), 7u) << "five belt cells and two warps";
    Player::PlayOut();
    Bot bot{1};
    // The stage may end before three moves are made, and the bot must not move after that.
    for (int move = 0; move < 3 && !Player::IsStageOver(); ++move) {
        bot.Move();
        Player::PlayOut();
    }
    EXPECT_LT(match.m_CSD.limit_Move, 24);

    Player::TapWhenReady("MatchManager.GoToEditor");
    Player::RunFrames(2);
    EXPECT_EQ(Cell(2, 4).m_ConveyerBeltInfo.Type, Start);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The way back to the editor, caption and all, keeps clear of the stage screen's own corner buttons.
TEST_F(StageEditor, TheWayBackFromAPlayedStageCoversNoButtonOfTheStageScreen) {
    Open(kPlainStage);
    Player::Tap("EditorManager.PlayGame");
    Player::RunFrames(1);
    Player::TapWhenReady("MissionPop.Click_MissionPop");
    Player::TapWhenReady("TutorialManager.OnClick_Skip");
    Player::PlayOut();
    // Takes the smaller and larger coordinates anew after the transformation, since a mirrored
    // object would swap the two corners.
    const auto worldRect = [](const GameObject& object, const Rect& local) {
        const Affine toWorld = object.LocalToWorld();
        const Vec2 a = toWorld.Apply(local.min), b = toWorld.Apply(local.max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    // The other areas are gathered first and compared afterwards, because the way back may turn up
    // anywhere among them.
    std::vector<std::pair<std::string, Rect>> others;
    std::optional<Rect> back;
    for (const auto& [area, point] : Input::Current().ReachableAreas()) {
        const Rect rect = worldRect(area->Object(), area->rect);
        if (area->Object().name != "MatchManager.GoToEditor") {
            others.emplace_back(area->Object().name, rect);
            continue;
        }
        // Grows from the button's own area to take in each caption, which may reach past it.
        back = rect;
        for (const Label* caption : area->Object().FindAllInChildren<Label>()) {
            const Rect text = worldRect(caption->Object(), caption->MeasuredBounds());
            back = Rect{glm::min(back->min, text.min), glm::max(back->max, text.max)};
        }
    }
    ASSERT_TRUE(back.has_value());
    // A button is named after the operation that it calls; the board's cells and the blockers are not.
    for (const auto& [name, rect] : others) {
        const bool isButton = name.find('.') != std::string::npos;
        EXPECT_FALSE(isButton && back->Overlaps(rect)) << name;
    }
}

TEST_F(StageEditor, EveryTextFitsWithTheWidestPaletteOpen) {
    Open(kPlainStage);
    Player::TapAt(ButtonPoint("CompManager.OnClick#Creator"), PointerButton::Secondary);
    // Proves that the box's extension is really open; otherwise the audit could pass without
    // having seen its entries.
    ASSERT_TRUE(Player::CanTap("CompManager.SetShowComp#Creator_Key_TimeBomb"));
    EXPECT_THAT(AuditLabels(), testing::IsEmpty());
}

// Each cell is written back as an edit would write it, so the editor must hold every cell whole.
TEST_F(StageEditor, OpensAndSavesEveryShippedStageWithItsMeaning) {
    // Any stage will do here: the loop below changes the number and loads again within the same
    // editor.
    Open(1);
    const std::filesystem::path shipped = Engine::Current().GetDevices().resources->Folder() + "/Data/Stage";
    int stages = 0;
    for (const auto& file : std::filesystem::directory_iterator(shipped)) {
        if (file.path().extension() != ".txt") continue;
        // The file name must begin with the stage's number, as std::stoi throws if it finds none.
        const int number = std::stoi(file.path().stem().string());
        const Stage original = DataManager::LoadFromResource<Stage>(DataManager::StageResource(number));
        Editor().m_Stage = number;
        Editor().LoadStage();
        // Writes each cell back although nothing was edited, so that whatever a cell failed to
        // hold is lost from the saved stage and shows in the comparison.
        for (EBoard* cell : Editor().m_ListEBoard)
            cell->SaveCopyData();
        ASSERT_TRUE(Editor().SaveStage()) << Status();
        EXPECT_EQ(Meaning(SavedStage(FileOf(number))), Meaning(original)) << "stage " << number;

        ++stages;
    }
    // Without this, a folder with no stages in it would pass.
    EXPECT_GT(stages, 0);
}

}  // namespace
}  // namespace snackvolt
