/*
 * Checks the panels and cages that stand in the way of play: what wears them down, what they count
 * for and what they leave behind. Stages are drawn as rows of words, in which a slash adds a panel
 * and a comma a number for it, and most start still so that nothing but the test's own act changes
 * them. That act is a direct Hit, a match beside the panel, a swap, or moves that pass. The
 * results are then read from the cells, the goals, and the recorded sounds and bubbles.
 */
#include "ObstacleTest.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

using BlockerTest = ObstacleTest;
using enum PanelType;

TEST_F(BlockerTest, ALayeredPanelShowsAndCountsEachLayerAndGoesWithTheLast) {
    const struct {
        const char* word;
        MissionInfo goal;
        const char* spriteAfterOneHit;
        const char* lastSound;
    } cases[] = {
        {"_/Wafer_floor,3", {MissionType::Wafer, MissionKind::Wafer}, "panel_wafer_02", "w_crush"},
        {"_/Bread_Block,3", {MissionType::OrderN, MissionKind::Bread}, "panel_bread_02", "defense_destroy2"},
        {"B/Ice_Cage,3", {MissionType::OrderN, MissionKind::IceCage}, "panel_ice_cage_02", "ice_crush"},
        {"B/Lolly_Cage,3",
         {MissionType::OrderN, MissionKind::LollyCage},
         "panel_lolly_cage_02",
         "cage_destroy"},
        {"_/IceCream_Block,3",
         {MissionType::IceCream, MissionKind::IceCream},
         "panel_icecream_02",
         "icecream_removed"},
        {"_/S_Tree,3", {MissionType::OrderN, MissionKind::S_Tree}, "panel_s_tree_02", "coinbox_destroy"},
    };
    for (const auto& [word, goal, spriteAfterOneHit, lastSound] : cases) {
        SCOPED_TRACE(word);
        // The panel's goal reaches 0 with the third hit. The endless one keeps the stage from
        // being won by it.
        StartStill(WithGoals(StageFrom({"a"}, {{'a', word}}), {goal, kEndlessGoal}));
        Hit({0, 0});
        EXPECT_EQ(At({0, 0}).Panels().at(0)->m_SpriteRender->sprite.Name(), spriteAfterOneHit);
        EXPECT_EQ(GoalLeft(goal.kind), 2);

        Hit({0, 0});
        // Counted just before the last hit, so an earlier use of the same sound does not matter.
        // The third hit has to add exactly one.
        const int heard = TimesPlayed(lastSound);
        Hit({0, 0});
        EXPECT_EQ(TimesPlayed(lastSound), heard + 1);
        EXPECT_EQ(GoalLeft(goal.kind), 0);
        EXPECT_TRUE(At({0, 0}).Panels().empty());
    }
}

TEST_F(BlockerTest, AMatchReachesTheBlocksAndIceNextToItButNoFloorOrOtherCage) {
    StartStill(StageFrom({"_/Bread_Block,2 B/Ice_Cage,2 B/Lolly_Cage,2 .", ". . . B/Bottle_Cage,2",
                          "./Wafer_floor,2 ./Stele_Hide,2"}));
    // The match takes the three cells from (0, 1) to (2, 1), so it touches all the panels here. Of
    // the six, only the bread and the ice go from 2 to 1.
    MatchAt({0, 1});
    EXPECT_EQ(DefenceAt({0, 0}, Bread_Block), 1);
    EXPECT_EQ(DefenceAt({1, 0}, Ice_Cage), 1);
    EXPECT_EQ(DefenceAt({2, 0}, Lolly_Cage), 2);
    EXPECT_EQ(DefenceAt({3, 1}, Bottle_Cage), 2);
    EXPECT_EQ(DefenceAt({0, 2}, Wafer_floor), 2);
    EXPECT_EQ(DefenceAt({1, 2}, Stele_Hide), 2);
}

TEST_F(BlockerTest, ALollyCagedPieceMatchesAndLosesItsCageInPlaceOfBursting) {
    StartStill(StageFrom({"R/Lolly_Cage/Jam,-1 R y", "y g R"}));
    // Lifts the red at (2, 1) into the top row to make three. The two free reds burst, while the
    // caged one keeps its cell and pays with the cage's single layer.
    Play({{2, 1}, {2, 0}});
    EXPECT_EQ(Look(3, 1), Picture{"R _ _"});
    EXPECT_EQ(DefenceAt({0, 0}, Lolly_Cage), 0);
}

TEST_F(BlockerTest, ACrackerBreaksToItsOwnColourOrToADirectHit) {
    StartStill(StageFrom({"_/Cracker,1 _/Cracker,4 _/Cracker,5"}));
    // The match lies under all three crackers, but red breaks just the one numbered 1 and blue the
    // one numbered 4. The last gives way to a direct hit.
    MatchAt({0, 1}, ColorType::RED);
    EXPECT_EQ(Gaps(3, 1), Picture{"o.."});
    MatchAt({0, 1}, ColorType::BLUE);
    EXPECT_EQ(Gaps(3, 1), Picture{"oo."});
    Hit({2, 0});
    EXPECT_EQ(Gaps(3, 1), Picture{"ooo"});
}

TEST_F(BlockerTest, ARandomCrackerTakesAColourOfTheStage) {
    Stage stage = StageFrom({"_/Cracker,7 "});
    // Leaves the third colour as the sole choice, so the random cracker has a certain result.
    stage.appearColor = {false, false, true};
    Prepare(stage);
    EXPECT_EQ(At({0, 0}).GetPanel(Cracker)->m_SpriteRender->sprite.Name(), "panel_cracker_03");
}

TEST_F(BlockerTest, ARingSwallowsAPlainPieceOfItsColourAndLeavesALine) {
    StartStill(StageFrom({"_/Bread_Block . . . .", ". B R* R y", ". . _/Ring,1 . _/Ring,1"}));
    // Both rings now have a red piece above them, but this one is a bomb, so its ring must stay
    // empty. The plain red at (4, 1) is taken, and its ring turns into a red line of either
    // direction.
    At({2, 1}).GenItem(ItemType::Bomb, ColorType::RED);
    At({4, 1}).GenItem(ItemType::Normal, ColorType::RED);
    At({3, 1}).GenItem(ItemType::Normal, ColorType::BLUE);
    PassMoves();
    EXPECT_EQ(Word({2, 2}), "_");
    EXPECT_EQ(Word({4, 1}), "_");
    EXPECT_THAT(Word({4, 2}), testing::AnyOf("R-", "R|"));
    EXPECT_EQ(Panel::Count(Ring), 1);
}

TEST_F(BlockerTest, ARingTakesNoPieceOutOfACage) {
    const Picture kCages{"B/Ice_Cage . B/Lolly_Cage . B/Bottle_Cage", "_/Ring,1 . _/Ring,1 . _/Ring,1"};
    StartStill(StageFrom(kCages));
    for (const int x : {0, 2, 4})
        At({x, 0}).GenItem(ItemType::Normal, ColorType::RED);
    // The reds have the rings' colour and lie right above them, so the cages alone hold them back.
    PassMoves();
    for (const int x : {0, 2, 4}) {
        EXPECT_EQ(Word({x, 0}), "R");
        EXPECT_EQ(Word({x, 1}), "_");
    }
    EXPECT_EQ(Panel::Count(Ring), 3);
}

TEST_F(BlockerTest, AnItemTreeLeavesAPieceFromTheStagesRowOfTheTable) {
    using Outcome = S_TreeItemType;
    const std::pair<Outcome, const char*> cases[] = {{Outcome::Line_C, ".x"},
                                                     {Outcome::Rainbow, "@"},
                                                     {Outcome::Spiral, ":Spiral"},
                                                     {Outcome::VurevAzu, ".:VurevAzu"},
                                                     {Outcome::Key, ".:Key"}};
    for (const auto& [outcome, word] : cases) {
        Stage stage = IslandFrom({"_/S_Tree # . . .", "# # @ . ."});
        stage.S_Tree_SettingType = S_TreeSettingType::Hard;
        StartStill(stage);
        S_TreeData& table = ItemManager::Instance().m_S_TreeData.emplace();
        // Just one outcome in the stage's row gets a weight, which makes the draw certain.
        // InitTotal has to come after it, so that the total includes the weight.
        table.List_Prob[static_cast<int>(S_TreeSettingType::Hard)][static_cast<int>(outcome)] = 5;
        table.InitTotal();
        Hit({0, 0});
        // The dot stands for a colour letter, which is left to chance. Rainbow and spiral have
        // none.
        EXPECT_THAT(Word({0, 0}), testing::MatchesRegex(word));
    }
}

TEST_F(BlockerTest, NeitherARingNorATreePutsAPieceIntoAnotherBlock) {
    StartStill(StageFrom({". .", "_/Bread_Block/Ring,1 _/Bread_Block/S_Tree"}));
    // Red is the ring's colour, and the hit below lands on the tree's cell. Either could bring in
    // a piece if the bread were not there, yet both lower cells must stay empty.
    At({0, 0}).GenItem(ItemType::Normal, ColorType::RED);
    Hit({1, 1});
    EXPECT_EQ(Look(2, 2), (Picture{"R G", "_ _"}));
}

TEST_F(BlockerTest, EachKeyOpensALockOfEveryBottleAndTheKeysLeftOverTurnPlain) {
    StartStill(WithGoals(StageFrom({"R:Key . B:Key . R:Key", "B/Bottle_Cage,2 . R/Bottle_Cage,1"}),
                         {{MissionType::OrderN, MissionKind::Bottle}, kEndlessGoal}));
    // A direct hit on a bottle opens nothing: all three locks, two on the left and one on the
    // right, are still there.
    Hit({0, 1});
    EXPECT_EQ(GoalLeft(MissionKind::Bottle), 3);

    // One key takes a lock from both bottles, 2 to 1 and 1 to 0. The next key opens the last lock,
    // and so the third, with nothing left to open, becomes a plain red.
    Hit({0, 0});
    EXPECT_EQ(DefenceAt({0, 1}, Bottle_Cage), 1);
    EXPECT_EQ(DefenceAt({2, 1}, Bottle_Cage), 0);
    EXPECT_EQ(Word({4, 0}), "R:Key");

    Hit({2, 0});
    EXPECT_EQ(GoalLeft(MissionKind::Bottle), 0);
    EXPECT_EQ(Word({4, 0}), "R");
}

TEST_F(BlockerTest, KeysThatBurstTogetherOpenNoMoreLocksThanThereAre) {
    StartStill(StageFrom({"R:Key R:Key y B/Bottle_Cage,2", "y g R:Key"}));
    // The swap makes a match of three keys for two locks, so only two bubbles may fly, and the
    // third key must go without one.
    Play({{2, 1}, {2, 0}});
    EXPECT_EQ(std::ranges::count(Screens().bubbles, ColorType::None, &StageRecorder::Bubble::color), 2);
    EXPECT_EQ(Panel::Count(Bottle_Cage), 0);
    EXPECT_EQ(Item::Count(ItemType::Key), 0);
}

TEST_F(BlockerTest, ASteleIsCollectedWithTheLastLayerOfItsLastCover) {
    StartStill(StageFrom(
        {"ab", "ac"},
        {{'a', "./Stele,3,0/Stele_Hide"}, {'b', "./Stele,3,0"}, {'c', "./Stele,3,0/Stele_Hide,2"}}));
    // One hit on each cell removes both single covers. The cover at (1, 1) has two layers, so the
    // stele is still not collected, and the next hit there frees it and empties all four cells.
    for (const Point cell : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        Hit(cell);
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 1);

    Hit({1, 1});
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 0);
    for (const Board* cell : At({0, 0}).GetBoardAround2X2(0, false))
        EXPECT_TRUE(cell->Panels().empty());
}

const Legend kCake = {{'a', "_/Cake_A,3"}, {'b', "_/Cake_B,3"}, {'c', "_/Cake_C,3"}, {'d', "_/Cake_D,3"}};

TEST_F(BlockerTest, ACakeTakesTwoHitsOnEachQuarterAndThenClearsTheBoardButForOtherCakes) {
    StartStill(StageFrom({"ab..ab", "cd..cd"}, kCake));
    // A quarter starts at 3 and yields two hits, so the other three of these five do nothing. With
    // the hits that follow, seven of the eight are made and no cell may be empty yet.
    Hit({0, 0}, 5);
    EXPECT_EQ(TimesPlayed("bigBauble_destroy1"), 2);
    Hit({1, 0}, 2);
    Hit({0, 1}, 2);
    Hit({1, 1});
    EXPECT_EQ(Gaps(6, 3), (Picture{"......", "......", "......"}));

    // The eighth hit. It reaches as far as (8, 8) but leaves the second cake at (4, 0) whole, with
    // all its layers.
    Hit({1, 1});
    EXPECT_EQ(TimesPlayed("bigBauble_destroy2"), 1);
    EXPECT_EQ(Gaps(6, 3), (Picture{"oooo..", "oooo..", "oooooo"}));
    EXPECT_EQ(Word({8, 8}), "_");
    EXPECT_EQ(DefenceAt({4, 0}, Cake_A), 3);
}

TEST_F(BlockerTest, ACakeWithTooManyLayersGoesOffOnlyOnce) {
    StartStill(StageFrom({"_/Cake_A,9 _/Cake_B,9", "_/Cake_C,9 _/Cake_D,9"}));
    // Seven hits here and one on (1, 0) make eight, the number that sets off the cake in the test
    // above. The ninth, on (1, 1), must not set it off again.
    Hit({0, 0}, 7);
    At({1, 0}).Brust();
    Hit({1, 1});
    EXPECT_EQ(TimesPlayed("bigBauble_destroy2"), 1);
}

Stage BaubleTreeStage() {
    Stage stage = StageFrom({"_/BaubleTree_A _/BaubleTree_B", "_/BaubleTree_C _/BaubleTree_D"});
    stage.BaubleTreeItem = {ItemType::Donut, ItemType::Donut, ItemType::Spiral, ItemType::Rainbow};
    return stage;
}

TEST_F(BlockerTest, TheFourthHitOnABaubleTreeThrowsTheStagesPiecesAndTheFifthStartsAgain) {
    StartStill(BaubleTreeStage());
    // The hits fall on different quarters but count for one tree, and the first three throw
    // nothing.
    for (const Point cell : {Point{0, 0}, {1, 0}, {0, 1}})
        Hit(cell);
    EXPECT_EQ(Item::Count(ItemType::Donut), 0);

    Hit({1, 1});
    EXPECT_EQ(Item::Count(ItemType::Donut), 2);
    EXPECT_EQ(Item::Count(ItemType::Spiral), 1);
    EXPECT_EQ(Item::Count(ItemType::Rainbow), 1);
    EXPECT_TRUE(std::ranges::none_of(Match().m_ListBoard, &Board::m_MatchingCheck));

    // The match touches the tree twice, but it ignores a hit while it grows.
    MatchAt({0, 2});
    // Four hits and one from the match, not two.
    EXPECT_EQ(TimesPlayed("cre_candy2"), 5);
    EXPECT_EQ(TimesPlayed("tm"), 2);
}

TEST_F(BlockerTest, ABaubleTreeWithTooFewTargetsLandsWhatItCan) {
    // The red at (2, 0) is the one plain piece beside the tree, so of the four pieces thrown just
    // the first, a donut, finds a place. The turn must still come to an end.
    Stage stage = IslandFrom({"_/BaubleTree_A _/BaubleTree_B R", "_/BaubleTree_C _/BaubleTree_D # @ @"});
    stage.BaubleTreeItem = BaubleTreeStage().BaubleTreeItem;
    StartStill(stage);
    Hit({0, 0}, 4);
    EXPECT_EQ(Word({2, 0}), ":Donut");
}

TEST_F(BlockerTest, BonusTimeEndsEvenAmongTreesWhosePiecesKeepHittingThem) {
    const Legend tree = {{'a', "_/BaubleTree_A"},
                         {'b', "_/BaubleTree_B"},
                         {'c', "_/BaubleTree_C"},
                         {'d', "_/BaubleTree_D"},
                         {'-', "?-"}};
    Picture rows;
    for (int pair = 0; pair < 4; ++pair)
        rows.insert(rows.end(), {"ab-?@?-ab", "cd?-@-?cd"});
    Stage stage = StageFrom(rows, tree);
    // The trees throw nothing but rainbows, which can hit the trees again and make them throw
    // more.
    stage.BaubleTreeItem.fill(ItemType::Rainbow);
    stage.appearColor = {true, true, true, true};
    // With no goals the stage is won at once and goes into bonus time. The real check is that
    // PlayOut comes back at all; the last popup then shows that the stage was cleared.
    Start(WithGoals(WithSpawns(stage), {}));
    PlayOut();
    EXPECT_EQ(Screens().popups.back(), "clear");
}

}  // namespace
}  // namespace snackvolt
