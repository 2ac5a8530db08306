/*
 * Checks which pieces enter the board and when: by column and row flags, tutorial seeds, rules for
 * minimum, maximum and interval, creators, food goals and the table of mystery boxes. Most
 * counting tests use EmptyColumn, one open column that fills from the top, and call MoveAndRefill
 * once per pretended move. Pieces that are not plain stay in the column, so its counts show what
 * the rules have let in so far.
 */
#include "core/DataManager.h"
#include "match/pieces/ItemManager.h"
#include "platform/Resources.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

class SpawnTest : public StageTest {
protected:
    /// An empty first column that spawns, walled off from the filler.
    static Stage EmptyColumn() {
        // The blocks in the second column keep neighbouring pieces from sliding in, so whatever
        // appears in the first has been spawned.
        Stage stage = StageFrom(Picture(MatchDefine::MaxY, "_X"));
        stage.defaultSpawnLine[0] = true;
        return stage;
    }

    static int CountInColumn(ItemType type) {
        return static_cast<int>(
            std::ranges::count_if(At({0, 0}).GetBoardDir(SQR_DIR::BOTTOM),
                                  [type](const Board* cell) { return cell->Holds(type); }));
    }

    /// As if a move had taken every plain piece out of the first column.
    static void MoveAndRefill() {
        // Both intervals are moved on before any gap opens, because the refill further down is
        // what they govern.
        ItemManager::Instance().IntervalApply();
        Missions().MissionInterval();
        for (Board* cell : At({0, 0}).GetBoardDir(SQR_DIR::BOTTOM)) {
            // Only plain pieces go; destroying spawned obstacles would spoil the running count.
            if (cell->Holds(ItemType::Normal)) cell->ItemDestroy();
        }
        Match().SetStep(StepType::Matching);
        Settle();
    }
};

TEST_F(SpawnTest, OnlyTheFlaggedColumnsAndRowsSpawn) {
    Stage stage = StageFrom({"_X_X#", "XXXX_", "XXXXX"});
    stage.defaultSpawnLine[0] = stage.defaultSpawnLine[4] = true;
    stage.defaultSpawnLineY[1] = false;
    Start(stage);
    EXPECT_EQ(Gaps(5, 2), (Picture{"..o..", "....."}));

    // The same stage, now with drop directions. Only then does the cleared row flag count, and
    // (4,1), filled a moment ago, stays empty. (2,0) is empty both times, as its column has no
    // flag.
    Start(WithDropDirs(stage, {}));
    EXPECT_EQ(Gaps(5, 2), (Picture{"..o..", "....o"}));
}

TEST_F(SpawnTest, TheTutorialsSeedsComeFirstAndInOrder) {
    Prepare(EmptyColumn());
    Board::List_Seed = {ColorType::RED, ColorType::BLUE, ColorType::GREEN};
    Board::isTutorialSeed = true;
    Match().TutorialCheck();
    Settle();
    // The first seed falls to the bottom and the second lands on it, so the column reads upwards
    // in the order of the list.
    EXPECT_EQ(WordFor(At({0, 8})) + WordFor(At({0, 7})), "RB");
    EXPECT_FALSE(*Board::isTutorialSeed);
}

TEST_F(SpawnTest, ObstaclesKeepToTheirMinimumMaximumIntervalAndCap) {
    struct {
        int minExist, maxExist, interval, spawnCnt;
        std::vector<int> afterEachMove;
    } const cases[] = {
        {0, 2, 1, 1, {1, 2, 2}},
        {3, 5, 1, 1, {3, 4, 5}},
        {0, 6, 3, 2, {0, 0, 2, 2, 2, 4}},
    };
    for (const auto& rule : cases) {
        Stage stage = EmptyColumn();
        stage.ChameleonSpawnLine[0] = true;
        stage.Chameleon_MinExist = rule.minExist;
        stage.Chameleon_MaxExist = rule.maxExist;
        stage.Chameleon_Interval = rule.interval;
        stage.Chameleon_SpawnCnt = rule.spawnCnt;
        Start(stage);
        EXPECT_EQ(CountInColumn(ItemType::Chameleon), 0) << "the stage before has left its counters";

        std::vector<int> counts;
        while (counts.size() < rule.afterEachMove.size()) {
            MoveAndRefill();
            counts.push_back(CountInColumn(ItemType::Chameleon));
        }
        EXPECT_EQ(counts, rule.afterEachMove);
    }
}

TEST_F(SpawnTest, ACreatorIgnoresTheColumnFlagsButMakesKeysOnlyForBottles) {
    Stage stage = StageFrom({"_/Creator_Sprial X _/Creator_Key X", "_X_X", "XXXX"});
    stage.Spiral_MaxExist = stage.Spiral_SpawnCnt = stage.Key_MaxExist = stage.Key_SpawnCnt = 1;
    Start(stage);
    EXPECT_EQ(WordFor(At({0, 1})), ":Spiral");
    EXPECT_TRUE(At({2, 1}).Holds(ItemType::Normal));

    // A bottle anywhere on the board is enough; this one stands far from the creator.
    LayersAt(stage, {5, 5}).push_back({PanelType::Bottle_Cage, 1});
    Start(stage);
    EXPECT_TRUE(At({2, 1}).Holds(ItemType::Key));
}

TEST_F(SpawnTest, NoMoreFoodSpawnsThanTheGoalsAskForCountingWhatIsPlaced) {
    Stage stage = WithGoals(EmptyColumn(), {{MissionType::Food, MissionKind::Parfait, 3}});
    // One food is already placed, so of the three asked for only two may spawn, although
    // food_MaxExist would allow nine.
    stage.items[5] = ItemType::Misson_Food4;
    stage.colors[5] = ColorType::None;
    stage.foodSpawnLine[0] = true;
    stage.food_MaxExist = 9;
    stage.food_Interval = stage.food_SpawnCnt = 1;
    Start(stage);

    std::vector<int> counts{CountInColumn(ItemType::Misson_Food4)};
    for (int move = 0; move < 3; ++move) {
        MoveAndRefill();
        counts.push_back(CountInColumn(ItemType::Misson_Food4));
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 2));
}

TEST_F(SpawnTest, AMysteryBoxOnABeltNeverBecomesAPanel) {
    MysteryData table;
    // At 1000 to 1 a box is all but sure to turn into bread. The box on the belt can't, which
    // leaves it the bomb.
    table.List_Prob[0][static_cast<int>(MysteryItemType::Bread3)] = 1000;
    table.List_Prob[0][static_cast<int>(MysteryItemType::Bomb)] = 1;
    GetDevices().resources->Overlay("Data/Stage/Item/MysteryData", DataManager::Serialize(table));

    Start(WithoutFalling(StageFrom({"R:Mystery X B:Mystery"})));
    At({2, 0}).m_IsConveyerBeltBoard = true;
    At({0, 0}).Brust();
    At({2, 0}).Brust();
    Settle();
    EXPECT_EQ(Look(3, 1), Picture{"_ X B*"});
    EXPECT_EQ(DefenceAt({0, 0}, PanelType::Bread_Block), 3);
}

}  // namespace
}  // namespace snackvolt
