/*
 * Checks how a stage travels between memory and its JSON file, and what is turned away on reading
 * it back. DataManager::LoadStageFile refuses a stage that can't be played, while LoadFromFile
 * takes it as it stands. BusyStage supplies a playable board that the refusal test spoils one
 * detail at a time. Written files go to a temporary folder, and shipped resources are replaced
 * through devices.resources. The last tests put the world record and the weight tables through
 * similar checks.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "CoreTest.h"
#include "core/DataManager.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/QFileMgr.h"
#include "core/stage/StageValidation.h"
#include "core/util/Strings.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using enum ConveyerBeltDir;
using enum ConveyerBeltType;

// Replaces every layer of the cell, so a second layer has to be pushed afterwards, as BusyStage
// does with the Stele_Hide on cell 10.
void Put(Stage& stage, int cell, PanelData layer) {
    stage.panels[cell].listinfo = {std::move(layer)};
}

void PutBelt(Stage& stage, int cell, ConveyerBeltInfo belt) {
    Put(stage, cell, {.paneltype = PanelType::ConveyerBelt, .addData = DataManager::Serialize(belt)});
}

/// One of everything that spans cells: a 3 x 2 stele at 0 under one cover, a cake at 7, a bauble tree at 27,
/// a belt from 45 that turns a corner, a closed belt at 70, and a warp without a partner.
Stage BusyStage() {
    Stage stage;
    stage.appearColor[2] = true;
    // Cells are numbered row by row, 9 to a row, so cell 9 lies under cell 0. In each layer 4 is
    // the shape and 0 the anchor, the cell where the stele begins.
    for (const int cell : {0, 1, 2, 9, 10, 11})
        Put(stage, cell, {PanelType::Stele, 4, 0});
    stage.panels[10].listinfo.push_back({PanelType::Stele_Hide, 2});
    // The cake takes cells 7, 8, 16 and 17 for its parts A to D, and the tree does the same from
    // 27. The part may advance only in the second Put, after both have used it, and the casts need
    // the four enumerators to be consecutive.
    for (int part = 0; const int offset : {0, 1, 9, 10}) {
        Put(stage, 7 + offset, {static_cast<PanelType>(static_cast<int>(PanelType::Cake_A) + part), 3});
        Put(stage, 27 + offset, {static_cast<PanelType>(static_cast<int>(PanelType::BaubleTree_A) + part++)});
    }
    // A cell's Dir_Out has to meet the facing Dir_In of the next: 45 leaves by Right into the Left
    // of 46, which leaves by Bottom into the Top of 55. All cells of a belt share the last number,
    // WaropIndex.
    PutBelt(stage, 45, {Start, Left, Right, 45});
    PutBelt(stage, 46, {Mid, Left, Bottom, 45});
    PutBelt(stage, 55, {End, Top, Right, 45});
    PutBelt(stage, 70, {Mid, Bottom, Right, 70});
    PutBelt(stage, 71, {Mid, Left, Bottom, 70});
    PutBelt(stage, 80, {Mid, Top, Left, 70});
    PutBelt(stage, 79, {Mid, Right, Top, 70});
    Put(stage, 40, {PanelType::Warp_In, 1, 5});
    return stage;
}

class StageFile : public CoreTest {
protected:
    // Path_Stage is static and outlives the test. usualPath, being a member, takes the old value
    // before this body runs. The sets folder isn't created here, so saving has to make it.
    StageFile() { DataManager::Path_Stage = folder / "sets/"; }
    ~StageFile() override { DataManager::Path_Stage = usualPath; }

    const std::string usualPath = DataManager::Path_Stage;
    const TemporaryFolder folder;
};

TEST_F(StageFile, IsWrittenCompactlyWithNamesInDeclarationOrder) {
    Stage stage;
    stage.missionInfo = {{MissionType::Food, MissionKind::Parfait, 2}};
    // The value 77 is written without a name, as the string "77", and has to come back as the same
    // value.
    stage.items[0] = static_cast<ItemType>(77);
    Put(stage, 0, {PanelType::Ice_Cage, 2});
    const std::string text = DataManager::Serialize(stage);

    EXPECT_THAT(text, StartsWith(R"({"DropDirs":[],"isUseGravity":false,"panels":[{"listinfo":[)"
                                 R"({"paneltype":"Ice_Cage","defence":2,"value":0,"addData":null}]},)"));
    EXPECT_THAT(text, HasSubstr(R"("items":["77","Normal",)"));
    EXPECT_THAT(text, HasSubstr(R"("KeySpawnLineY":null,"appearColor":[false,)"));
    EXPECT_THAT(text,
                HasSubstr(R"("missionInfo":[{"type":"Food","kind":"Parfait","count":2}],"food_MaxExist":0)"));
    // Counts the top-level fields, so one that is added or dropped shows up even if the round trip
    // below still holds.
    EXPECT_EQ(nlohmann::json::parse(text).size(), 73u);
    EXPECT_EQ(DataManager::Deserialize<Stage>(text), stage);
}

TEST_F(StageFile, SurvivesSavingIntoANewSetFolder) {
    Stage stage = BusyStage();
    stage.isUseGravity = true;
    stage.DropDirs.assign(Stage::kCellCount, {DROP_DIR::L, DROP_DIR::List});
    stage.KeySpawnLineY[4] = false;
    stage.scoreStar3 = 5'000'000'000;
    DataManager::SaveStage(7, stage, 3);

    const std::string bytes = Files::Read(folder / "sets/D/7.txt").value();
    EXPECT_THAT(bytes, StartsWith("\xEF\xBB\xBF{"));
    EXPECT_EQ(DataManager::LoadStageFile(folder / "sets\\D\\7.txt"), stage);
    devices.resources->Overlay("Data/Stage/7", bytes);
    EXPECT_EQ(DataManager::LoadStage(7, 3), stage);
}

TEST_F(StageFile, MayBeSparseAndOdd) {
    // Only appearColor is indispensable here, as the "{}" case of the next test shows. The unknown
    // note is passed over, and null leaves defaultSpawnLineY at its default.
    devices.resources->Overlay("Data/Stage/7", R"({"appearColor":[true,false,false,false,false,false],
        "DropDirs":[["D","L"]], "defaultSpawnLineY":null, "note":"no goals, floors or spawn line"})");
    Stage stage = DataManager::LoadStage(7);
    EXPECT_EQ(stage.TimeBomb_FirstCount, 15);
    EXPECT_TRUE(stage.defaultSpawnLineY[8]);

    // Turns the D on cell 0 into U and keeps its L, and extends the one entry to a whole board,
    // without which cell 80 couldn't be read.
    stage.CreateGravity();
    EXPECT_EQ(stage.DropDirs.at(0), (std::vector{DROP_DIR::U, DROP_DIR::L}));
    EXPECT_EQ(stage.DropDirs.at(80), std::vector{DROP_DIR::U});

    // Mystery boxes can leave more bread than the board starts with.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Bread, 5}};
    // This lets a goal of 5 through with no bread on the board. The Bottle goal further down, 3
    // wanted and 1 held, has no such line and is refused.
    stage.MysterySpawnLine[4] = true;
    EXPECT_NO_THROW(ValidateStage(stage));
}

TEST_F(StageFile, ThatIsMalformedIsRefusedByFileAndField) {
    // A nullopt makes the resource missing, while "" is a file with nothing in it. From the items
    // case on, appearColor is absent too, yet the complaint still has to name the bad value. 1e999
    // is too large for a double and fails in the parser; 2147483648, one above the largest int,
    // parses and is refused by its field. Indices in complaints count from 0.
    const std::pair<std::optional<std::string>, const char*> kCases[] = {
        {std::nullopt, "missing"},
        {"", "not valid JSON"},
        {R"({"limit_Move":1e999})", "not valid JSON"},
        {"[]", "expected an object"},
        {"{}", "appearColor: "},
        {R"({"items":["Normal"]})", "items: expected 81 entries, found 1"},
        {R"({"limit_Move":"20"})", "limit_Move: expected a whole number"},
        {R"({"limit_Move":2.5})", "limit_Move: expected a whole number"},
        {R"({"limit_Move":2147483648})", "limit_Move: the number is too large"},
        {R"({"isUseGravity":null})", "isUseGravity: expected true or false"},
        {R"({"missionInfo":[{},{"kind":"Pink"}]})", R"(missionInfo[1].kind: there is no member "Pink")"},
    };
    for (const auto& [text, complaint] : kCases) {
        devices.resources->Overlay("Data/Stage/7", text);
        EXPECT_THAT([] { DataManager::LoadStage(7); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Data/Stage/7.txt: "), HasSubstr(complaint))));
    }
}

TEST_F(StageFile, ThatCannotBePlayedIsRefusedButStillOpensForEditing) {
    // The lambdas capture nothing, so they convert to plain function pointers. A new case should
    // break one rule only, or a different complaint may come first.
    const std::pair<const char*, void (*)(Stage&)> kCases[] = {
        {"DropDirs: expected 81", [](Stage& stage) { stage.isUseGravity = true; }},
        {"DropDirs[0]: the cell has no direction",
         [](Stage& stage) {
             stage.isUseGravity = true;
             // Makes 81 empty lists, enough to pass the count that the case before fails, so the
             // check reaches the cells.
             stage.DropDirs.resize(Stage::kCellCount);
         }},
        {"focus[1]: there is no cell 81",
         [](Stage& stage) {
             stage.focus = {80, 81};
         }},
        {"colors[3]: there is no member 9",
         [](Stage& stage) { stage.colors[3] = static_cast<ColorType>(9); }},
        {"items[3]: CondItem_Last", [](Stage& stage) { stage.items[3] = ItemType::CondItem_Last; }},
        {"BaubleTreeItem[1]: None", [](Stage& stage) { stage.BaubleTreeItem[1] = ItemType::None; }},
        {"missionInfo[0].kind: Red is not a food",
         [](Stage& stage) {
             stage.missionInfo = {{MissionType::Food, MissionKind::Red, 1}};
         }},
        {"panels[41] (x 5, y 4): there is no paneltype 0", [](Stage& stage) { Put(stage, 41, {}); }},
        {"its colour",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Ring, 0});
         }},
        {"the defence of a IceCream_Block is -2147483648, not -1 to 999",
         [](Stage& stage) {
             // 2147483648 doesn't fit an int, so the lowest int is written as a subtraction.
             Put(stage, 41, {PanelType::IceCream_Block, -2147483647 - 1});
         }},
        {"the defence of a Wafer_floor is 1000",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Wafer_floor, 1000});
         }},
        {"panels[41] (x 5, y 4): a Wafer_floor needs a layer at least, and has -1",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Wafer_floor, -1});
         }},
        {"missionInfo[0].count: the goal asks for 3 of Bottle, and the board holds 1",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Bottle_Cage, 1});
             stage.missionInfo = {{MissionType::OrderN, MissionKind::Bottle, 3}};
         }},
        {"missionInfo[0].count: the goal asks for 2 of Bread, and the board holds 0",
         [](Stage& stage) {
             stage.isWaferMission = true;  // Play counts the goal from the wafers.
             stage.missionInfo = {{MissionType::Wafer, MissionKind::Bread, 1}};
             // The wafer's defence of 2 becomes the goal in place of the count of 1 above, so the
             // complaint asks for 2 of Bread.
             Put(stage, 41, {PanelType::Wafer_floor, 2});
         }},
        {"Cake_A lacks its Cake_D", [](Stage& stage) { stage.panels[17] = {}; }},
        {"BaubleTree_B lacks its BaubleTree_A", [](Stage& stage) { stage.panels[27] = {}; }},
        {"Cake_A lacks its Cake_B",  // It would wrap round the edge of the board.
         [](Stage& stage) {
             // Cell 53 is x 8, y 5 and cell 54 is x 0, y 6: neighbours by number only.
             Put(stage, 53, {PanelType::Cake_A});
             Put(stage, 54, {PanelType::Cake_B});
         }},
        {"lacks its part on cell 0", [](Stage& stage) { stage.panels[0] = {}; }},
        {"lacks its part on cell 11",
         [](Stage& stage) {
             Put(stage, 11, {PanelType::Stele, 3, 0});
         }},
        {"doesn't reach here",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Stele, 4, 0});
         }},
        {"the Stele anchored at 0 has no Stele_Hide over it",
         [](Stage& stage) { stage.panels[10].listinfo.back().defence = 0; }},
        {"panels[10] (x 1, y 1): the Stele_Hide lies under the Stele",
         [](Stage& stage) { std::ranges::reverse(stage.panels[10].listinfo); }},
        {"off the board",
         [](Stage& stage) {
             Put(stage, 44, {PanelType::Stele, 1, 44});
         }},
        {"no shape 6",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Stele, 6, 41});
         }},
        {"anchor -1",
         [](Stage& stage) {
             Put(stage, 41, {PanelType::Stele, 1, -1});
         }},
        {"addData: not valid JSON", [](Stage& stage) { Put(stage, 41, {PanelType::ConveyerBelt}); }},
        {"panels[46] (x 1, y 5): the belt has no end", [](Stage& stage) { stage.panels[55] = {}; }},
        {"Dir_Out doesn't join",
         [](Stage& stage) {
             // Cell 46 leaves by Bottom, so 55 has to be entered by Top, not by Left.
             PutBelt(stage, 55, {End, Left, Right, 45});
         }},
        {"Dir_In doesn't join", [](Stage& stage) { stage.panels[45] = {}; }},
        {"differ in WaropIndex",
         [](Stage& stage) {
             PutBelt(stage, 55, {End, Top, Right, 3});
         }},
        {"two belts have the WaropIndex 45",
         [](Stage& stage) {
             PutBelt(stage, 49, {Start, Left, Right, 45});
             PutBelt(stage, 50, {End, Left, Right, 45});
         }},
    };
    for (const auto& [complaint, spoil] : kCases) {
        Stage stage = BusyStage();
        spoil(stage);
        // Saving doesn't check whether the stage can be played, so the spoiled stage reaches the
        // file and LoadFromFile below gives it back unchanged.
        DataManager::SaveStage(7, stage, 0);
        const std::string path = DataManager::StagePath(7, 0);
        EXPECT_THAT([&] { DataManager::LoadStageFile(path); },
                    ThrowsMessage<DataError>(AllOf(StartsWith(path), HasSubstr(complaint))));
        EXPECT_EQ(DataManager::LoadFromFile<Stage>(path), stage) << complaint;
    }
}

TEST_F(StageFile, ThatCannotBeWrittenSaysSo) {
    QFileMgr::File_Create(folder / "sets", "a file where the folder should be");
    EXPECT_THAT([] { DataManager::SaveStage(7, {}, 0); }, ThrowsMessage<DataError>(HasSubstr("sets")));
}

TEST_F(StageFile, WorldRecordKnowsTheWholeRouteAndTakesChanges) {
    // Only stage 12 is given and the folder is new, yet the file has to list every stage from 1 to
    // kRouteLength.
    DataManager::SaveGame_Mission(12, MissionType::Jam);
    const auto world = DataManager::LoadFromFile<WorldData>(folder / "sets/A/World/WorldData.txt");
    EXPECT_EQ(world.m_DicMissionType.at(12), MissionType::Jam);
    for (int stage = 1; stage <= GameData::kRouteLength; ++stage)
        ASSERT_TRUE(world.m_DicMissionType.contains(stage)) << stage;
}

TEST_F(StageFile, WorldRecordWithAGoalTypeThatIsNoMemberIsRefused) {
    // "12" is a number in quotes, the form that items accepts for a value without a name; a goal
    // type in this record may not use it.
    devices.resources->Overlay("Data/Stage/World/WorldData", R"({"m_DicMissionType":{"1":"Jam","2":"12"}})");
    EXPECT_THAT(
        [] { DataManager::LoadWorld(); },
        ThrowsMessage<DataError>(AllOf(HasSubstr("WorldData"), HasSubstr("2: there is no member 12"))));
}

TEST_F(StageFile, WeightTablesAddUpTheirRows) {
    MysteryData mystery = DataManager::LoadMysteryData();
    // Weights that are powers of two make each sum show which columns went into it. All 21 columns
    // give 2^21 - 1, and the set bits of totalonlyItem are columns 0 to 4, 16 to 18 and 20.
    for (int column = 0; column < MysteryData::kColumns; ++column)
        mystery.List_Prob[9][column] = 1 << column;
    mystery.InitTotal();
    EXPECT_EQ(mystery.total[9], (1 << 21) - 1);
    EXPECT_EQ(mystery.totalonlyItem[9], 0b1'0111'0000'0000'0001'1111);
    EXPECT_THAT(mystery.totalonlyItem, testing::Each(testing::Gt(0)));

    S_TreeData tree = DataManager::LoadSTreeData().value();
    tree.InitTotal();
    EXPECT_THAT(tree.total, testing::Each(100));

    devices.resources->Overlay("Data/Stage/Item/S_TreeData", std::nullopt);
    EXPECT_FALSE(DataManager::LoadSTreeData());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("S_TreeData.txt")));
}

// A draw counts its ticket down through the weights, which must not run past the largest int.
TEST_F(StageFile, WeightTablesWithAWeightOutOfRangeAreRefused) {
    // Starts from the table in the folder through a new Resources, not from an earlier overlay, so
    // the table has just one altered weight each time.
    const auto withWeight = [&](const char* table, int row, int column, std::int64_t weight) {
        const std::string resource = fmt::format("Data/Stage/Item/{}", table);
        auto json = nlohmann::json::parse(
            Strings::WithoutByteOrderMark(*Resources{devices.resources->Folder()}.Load(resource)));
        json["List_Prob"][row][column] = weight;
        devices.resources->Overlay(resource, json.dump());
    };
    // All three fit an int, so it is the range check on weights that has to catch them, not a
    // failed conversion.
    for (const std::int64_t weight : {-2147483647ll - 1, 2147483647ll, -1ll}) {
        withWeight("MysteryData", 0, 1, weight);
        EXPECT_THAT(
            [] { DataManager::LoadMysteryData(); },
            ThrowsMessage<DataError>(AllOf(HasSubstr("MysteryData.txt: List_Prob[0][1]"),
                                           HasSubstr(fmt::format("the weight {} is not 0 to", weight)))));
        // The same mistake has a milder result in this table: an empty optional and one logged
        // error in place of an exception.
        withWeight("S_TreeData", 1, 2, weight);
        EXPECT_FALSE(DataManager::LoadSTreeData());
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("S_TreeData.txt: List_Prob[1][2]")));
    }
}

}  // namespace
}  // namespace snackvolt
