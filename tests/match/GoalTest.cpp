/*
 * Checks how a stage's goals are set up, filled and judged. Counts for goals that mean all of
 * something come from the board, a match then lowers the first goal still open, and the last move
 * decides between the clear and the continue popup. The goals are kept in two lists:
 * List_MsInfo_PC changes with the match, List_MsInfo_UI only when the icons have landed.
 */
#include "match/goals/StageGoals.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using GoalTest = StageTest;
using enum MissionKind;

const Picture kThreeReds = {"RRy", "ygR"};
// Lifts the red from the lower row into the gap of the upper one, which completes exactly three
// reds.
const Swap kRedSwap{{2, 1}, {2, 0}};

std::vector<int> CountsOf(const std::vector<MissionInfo>& goals) {
    std::vector<int> counts;
    for (const MissionInfo& goal : goals)
        counts.push_back(goal.count);
    return counts;
}

TEST(StageGoalsTest, GoalsForAllOfSomethingAreCountedFromTheBoard) {
    const Stage board = IslandFrom(
        {"_/Bread_Block,3 _/Bread_Block,2 _/Cracker,5 R/Wafer_floor,2/Ice_Cage,3 R:TimeBomb",
         "_/IceCream_Block,2 R/Lolly_Cage,2 R/Bottle_Cage,4 _/S_Tree,5 R/Jam,-1", "X R/MagicColor"});
    // Bread adds up its layers, 3 + 2 = 5, while the cracker counts as 1 although it is written
    // with a 5.
    const MissionInfo expected[] = {
        {MissionType::OrderN, Bread, 5},      {MissionType::OrderN, Cracker, 1},
        {MissionType::OrderN, IceCage, 3},    {MissionType::OrderN, LollyCage, 2},
        {MissionType::OrderN, Bottle, 4},     {MissionType::OrderN, S_Tree, 5},
        {MissionType::Wafer, Wafer, 2},       {MissionType::OrderS, TimeBomb, 1},
        {MissionType::IceCream, IceCream, 2}, {MissionType::Jam, Jam, 9},
        {MissionType::OrderN, Red, 77},
    };
    for (const MissionInfo& goal : expected) {
        // The 77 is a marker: a derived goal must replace it, and the plain Red goal must keep it.
        Stage stage = WithGoals(board, {{goal.type, goal.kind, 77}});
        DeriveGoals(stage);
        EXPECT_EQ(stage.missionInfo.at(0).count, goal.count) << EnumUtil::NameOf(goal.kind);
    }
}

TEST_F(GoalTest, StelesAddAGoalInFrontAndAFifthGoalIsDropped) {
    const MissionInfo red{MissionType::OrderN, Red, 9};
    // The expectation has to stand before Prepare, which is what logs the error.
    log.ExpectError("미션갯수가 4개 초과!!!!");
    Prepare(WithGoals(StageFrom({"./Stele,1,0/Stele_Hide ./Stele,1,0"}), {red, red, red, red}));
    EXPECT_EQ(Missions().List_MsInfo_PC.front().kind, Stele);
    // The stele goal makes five with the four reds, so the last red is dropped.
    EXPECT_THAT(CountsOf(Missions().List_MsInfo_PC), ElementsAre(1, 9, 9, 9));
}

TEST_F(GoalTest, ProgressFillsTheFirstOpenGoalOfItsKindAndTheHudFollowsWhenTheIconsLand) {
    Start(WithGoals(
        WithoutFalling(StageFrom(kThreeReds)),
        {{MissionType::OrderN, Red, 2}, {MissionType::OrderN, Blue, 4}, {MissionType::OrderN, Red, 5}}));
    Play(kRedSwap);
    // Of three reds, two finish the first goal and the third passes over Blue to the other Red
    // goal, 5 to 4.
    EXPECT_THAT(CountsOf(Missions().List_MsInfo_PC), ElementsAre(0, 4, 4));
    EXPECT_THAT(CountsOf(Missions().List_MsInfo_UI), ElementsAre(2, 4, 5));
    Player::Wait(StageRecorder::kFlightTime);
    EXPECT_THAT(CountsOf(Missions().List_MsInfo_UI), ElementsAre(0, 4, 4));
}

TEST_F(GoalTest, AFamilyWhoseFlagIsOffDoesNotCount) {
    Stage stage = WithGoals(WithoutFalling(StageFrom(kThreeReds)), {{MissionType::OrderN, Red, 3}});
    stage.isOrderNMission = false;
    Start(stage);
    Play(kRedSwap);
    EXPECT_EQ(GoalLeft(Red), 3);
}

TEST_F(GoalTest, TheLastMoveWinsTheStageIfItMeetsTheGoalsAndLosesItIfNot) {
    // The one move takes three reds: enough for a goal of 3, one short for a goal of 4.
    const std::pair<MissionInfo, const char*> cases[] = {
        {{MissionType::OrderN, Red, 3}, "clear"},
        {{MissionType::OrderN, Red, 4}, "continue 0 1"},
        {{MissionType::Score, Score, 50}, "clear"},
    };
    for (const auto& [goal, popup] : cases) {
        Stage stage = WithGoals(WithoutFalling(StageFrom(kThreeReds)), {goal});
        stage.limit_Move = 1;
        Start(stage);
        Drag(kRedSwap);
        PlayOut();
        EXPECT_EQ(Screens().popups.back(), popup);
    }
}

TEST_F(GoalTest, TheWarningComesOnlyWhenAMoveLeavesFive) {
    Stage stage = StageFrom({});
    stage.limit_Move = 6;
    Start(stage);
    Missions().MoveLimitApply();
    Missions().MoveLimitApply();
    // The count runs 6, 5, 4 and back to 5. Reaching five by a gift shows the number but gives no
    // second warning.
    Missions().MoveAddCnt(MissionManager::MoveAddType::None, 1);
    EXPECT_EQ(Screens().shownMoves, 5);
    EXPECT_EQ(Screens().moveWarnings, 1);
}

}  // namespace
}  // namespace snackvolt
