/*
 * Sets up single pieces in small pictures, makes moves or plain hits, and checks what becomes of
 * the pieces. Most tests hold the board still, so that nothing refills or shifts the picture. The
 * warp and food tests let pieces fall, because they ask where a piece comes out or comes to rest.
 */
#include "ObstacleTest.h"
#include "engine/graphics/Label.h"
#include "match/pieces/ItemManager.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

using ObstaclePieceTest = ObstacleTest;

TEST_F(ObstaclePieceTest, DonutsAndSpiralsBurstNextToAMatchButDoNotPassItOn) {
    StartStill(StageFrom({":Donut :Spiral", ":Donut/Wafer_floor :Spiral"}));
    // The match lies in row 2 and touches the lower pair only. The upper pair and the floor under
    // the lower Donut would suffer too if the burst were passed on.
    MatchAt({0, 2});
    EXPECT_EQ(Look(2, 2), (Picture{":Donut :Spiral", "_ _"}));
    EXPECT_EQ(DefenceAt({0, 1}, PanelType::Wafer_floor), 1);
}

TEST_F(ObstaclePieceTest, AMatchedMysteryBoxLeavesItsOutcome) {
    StartStill(StageFrom({"R:Mystery R y", "y g R"}));
    MysteryData& table = ItemManager::Instance().m_MysteryData.emplace();
    // A weight for this one outcome takes the chance out of the draw. InitTotal has to follow,
    // since it works from the weights.
    table.List_Prob[0][static_cast<int>(MysteryItemType::Bomb_Ice)] = 1;
    table.InitTotal();
    Play({{2, 1}, {2, 0}});
    EXPECT_EQ(Look(3, 1), Picture{"R* _ _"});
    EXPECT_EQ(DefenceAt({0, 0}, PanelType::Ice_Cage), 1);
}

TEST_F(ObstaclePieceTest, ATimeBombCountsOnlySwapsTicksFromFiveAndLosesTheStageAtZero) {
    Stage stage = StageFrom({"R:TimeBomb . . B:TimeBomb"});
    stage.TimeBomb_FirstCount = 5;
    StartStill(stage);
    const Label& dial = *At({0, 0}).m_Item->Object().FindInChildren<Label>();
    // The hit goes to the second bomb, so the board changes without a swap and the first bomb's
    // dial must stay at 5.
    Hit({3, 0});
    EXPECT_EQ(dial.text, "5");
    EXPECT_EQ(TimesPlayed("timebomb_ticking"), 0);

    // Four swaps take the dial through 4, 3, 2 and 1, with one tick each; the fifth brings it to
    // zero, and continuing sets it back to the first count.
    PassMoves(4);
    EXPECT_EQ(dial.text, "1");
    EXPECT_EQ(TimesPlayed("timebomb_ticking"), 4);

    PassMoves();
    EXPECT_EQ(Missions().m_FailType, FailType::TimeBombOver);
    Missions().ContinueBonus(ContinueType::kTimeBomb);
    EXPECT_EQ(dial.text, "5");
}

TEST_F(ObstaclePieceTest, AWarpKeepsABombsCountAndWhatAVurevAzuHasEaten) {
    Start(
        IslandFrom({"R:TimeBomb/Warp_In,1,1 B:VurevAzu/Warp_In,1,2 # Y/Warp_Out,1,1 G/Warp_Out,1,2 # @ @"}));
    At({0, 0}).m_Item->SetValue(7);
    At({1, 0}).m_Item->SetValue(11);
    // Emptying the two exits draws the pieces through, from column 0 to 3 and from column 1 to 4.
    Hit({3, 0});
    Hit({4, 0});
    ASSERT_EQ(Look(5, 1), Picture{"_ _ # R:TimeBomb B:VurevAzu"});
    EXPECT_EQ(At({3, 0}).m_Item->m_Value, 7);
    EXPECT_EQ(SpriteAt({4, 0}), "item_vurevazu_04_full");
    EXPECT_EQ(At({3, 0}).m_Item->Object().Parent(), Match().GameField) << "it is still clipped";
}

TEST_F(ObstaclePieceTest, FoodOutlastsHitsAndIsServedWhereItComesToRestOnAnArrival) {
    Start(WithGoals(IslandFrom({":Misson_Food4 # @ @", "R", "B/FoodArrive "}),
                    {{MissionType::Food, MissionKind::Parfait, 1}, kEndlessGoal}));
    Hit({0, 0});
    // Bursting the B lowers the column by one cell: R now covers the arrival and the food waits
    // above it. The next hit removes R, and the food drops onto the arrival and is served.
    Hit({0, 2});
    EXPECT_EQ(Look(1, 3), (Picture{"_", ":Misson_Food4", "R"}));
    Hit({0, 2});
    EXPECT_EQ(Word({0, 2}), "_");
    EXPECT_EQ(GoalLeft(MissionKind::Parfait), 0);
}

TEST_F(ObstaclePieceTest, InCashModeBlueOnesChangeTheirLookOrWearABadgeForAsLongAsTheyAreBlue) {
    *GlobalDataHandler::fetchedV = GlobalDataHandler::fixedVersion;
    GlobalDataHandler::setPayPalActive(true);
    StartStill(StageFrom({"B:Mystery B:TimeBomb . B:Chameleon B:VurevAzu . B:JellyBear R:JellyBear"}));
    Player::Wait(0.6);
    EXPECT_EQ(SpriteAt({0, 0}), "item_cash_mystery");
    EXPECT_EQ(SpriteAt({1, 0}), "item_cash_timebomb");

    const auto wearsBadge = [](int x) {
        return At({x, 0}).m_Item->m_SpriteRender->Object().Child(0).IsActive();
    };
    EXPECT_TRUE(wearsBadge(3) && wearsBadge(4) && wearsBadge(6));
    EXPECT_FALSE(wearsBadge(7));
    // The move recolours the Chameleon in column 3, which must then lose its badge.
    PassMoves();
    EXPECT_FALSE(wearsBadge(3));
}

}  // namespace
}  // namespace snackvolt
