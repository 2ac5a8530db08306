/*
 * Brings stages to their end and checks the continue that is offered, the record that is saved and
 * the easing of later attempts. A loss comes from an emptied move count or from a time bomb at
 * zero, and play resumes through ContinueBonus. The fail count in the save links both halves: the
 * first tests watch it grow and clear, the last two write it before Prepare and read the eased
 * stage.
 */
#include "core/GameManager.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

class StageEndTest : public StageTest {
protected:
    static GameData& Save() { return GameManager::Instance().m_GameData; }

    static void RunOutOfMoves() {
        // The counter is emptied before the step changes, so the Mission step already finds no
        // moves left.
        Match().m_CSD.limit_Move = 0;
        Match().SetStep(StepType::Mission);
    }

    static std::string AppearingColors() {
        std::string letters;
        for (const ColorType color : Match().m_AppearColor)
            letters += EnumUtil::NameOf(color).front();
        return letters;
    }
};

TEST_F(StageEndTest, EachFailOffersABetterContinueAndIsCountedUntilAClear) {
    Start(WithoutFalling(StageFrom({})));
    for (const int type : {0, 1, 2, 2}) {
        RunOutOfMoves();
        Missions().ContinueBonus(type);
        ASSERT_TRUE(Player::WaitUntil([] { return Match().m_MatchState == MatchState::Playing; }));
        EXPECT_EQ(MovesLeft(), 5);
        EXPECT_GT(Item::Count(type == 0   ? ItemType::Normal
                              : type == 1 ? ItemType::Bomb
                                          : ItemType::Rainbow),
                  0);
        Settle();
    }
    // Each continue entry holds the offered type and then the fail count: the offer stops rising
    // at type 2 while the count goes on to 4.
    EXPECT_THAT(Screens().popups,
                ElementsAre("goals", "continue 0 1", "continue 1 2", "continue 2 3", "continue 2 4"));
    EXPECT_EQ(TimesPlayed("tm"), 5);
    EXPECT_EQ(Save().SSD_GetData(kStageNumber).FailCount, 4);

    Start(WithGoals(StageFrom({}), {}));
    Player::Tap("MatchManager.SkipAnim");
    PlayOut();
    // Comparing the whole record also requires FailCount to be back at zero, and the earlier run
    // adds no play to the total.
    EXPECT_EQ(Save().SSD_GetData(kStageNumber), (SSD{.TotalPlayCnt = 1, .TotalClearCnt = 1}));
}

TEST_F(StageEndTest, ATimeBombAtZeroLosesTheStageAndItsContinueWindsEveryBombUp) {
    Stage stage = WithoutFalling(StageFrom({"RRy", "ygR", "B:TimeBomb . R:TimeBomb"}));
    stage.limit_Move = 3;
    Start(stage);
    Item& spent = *At({0, 2}).m_Item;
    Item& other = *At({2, 2}).m_Item;
    spent.SetValue(0);
    // This spends one of three moves, so the loss that follows comes from the bomb and not from
    // the move count.
    Play({{2, 1}, {2, 0}});
    EXPECT_EQ(Screens().popups.back(), "continue 5 1");
    EXPECT_EQ(TimesPlayed("timebomb_explode"), 1);

    spent.SetValue(0);
    other.SetValue(8);
    Missions().ContinueBonus(ContinueType::kTimeBomb);
    Settle();
    EXPECT_TRUE(Match().IsWaitingForMove());
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(spent.m_Value, 5);
    EXPECT_EQ(other.m_Value, 13);
}

// Without the wind-up a bomb that is nearly spent would end the stage before the continue's moves are used.
TEST_F(StageEndTest, AMovesContinueWindsALowBombUpToTheNewMovesAndLeavesAHighOne) {
    Start(WithoutFalling(StageFrom({"ygR", "B:TimeBomb . R:TimeBomb"})));
    Item& low = *At({0, 1}).m_Item;
    Item& high = *At({2, 1}).m_Item;
    low.SetValue(2);
    high.SetValue(8);
    RunOutOfMoves();
    Missions().ContinueBonus(ContinueType::kMoves);
    ASSERT_TRUE(Player::WaitUntil([] { return Match().m_MatchState == MatchState::Playing; }));
    EXPECT_EQ(MovesLeft(), 5);
    // The new move count acts as a floor here: 2 rises to 5 and 8 stays. The time bomb's continue
    // adds 5 to both instead, as 0 to 5 and 8 to 13.
    EXPECT_EQ(low.m_Value, 5);
    EXPECT_EQ(high.m_Value, 8);
}

TEST_F(StageEndTest, AStageThatKeepsBeingLostGetsMoreMovesAndFewerColours) {
    // A colour first turns rare, then leaves. Purple stands last with chance 7 at 4 fails and 3 at
    // 6, and is gone at 7; blue goes the same way from 8 to 11. Orange is a goal, so it outlasts
    // both.
    struct {
        int fails, colors, moves;
        const char* appearing;
        int rareChance;
    } const cases[] = {
        {2, 6, 20, "RYGBPO", 0}, {3, 6, 23, "RYGBPO", 0}, {4, 6, 23, "RYGBOP", 7}, {6, 6, 23, "RYGBOP", 3},
        {7, 6, 23, "RYGBO", 0},  {8, 6, 25, "RYGOB", 7},  {10, 6, 25, "RYGOB", 3}, {11, 6, 25, "RYGO", 0},
        {9, 5, 25, "RYGB", 0},   {40, 4, 25, "RYGB", 0},
    };
    for (const auto& eased : cases) {
        SCOPED_TRACE(eased.fails);
        Stage stage = WithGoals(StageFrom({}), {{MissionType::OrderN, MissionKind::Red, 9},
                                                {MissionType::OrderN, MissionKind::Orange, 9}});
        std::fill(stage.appearColor.begin() + eased.colors, stage.appearColor.end(), false);
        Save().SSD_Save(kStageNumber, {.FailCount = eased.fails});
        Prepare(stage);
        EXPECT_EQ(Screens().shownMoves, eased.moves);
        EXPECT_EQ(AppearingColors(), eased.appearing);
        EXPECT_EQ(Match().m_CrazyColorProb, eased.rareChance);
    }
}

TEST_F(StageEndTest, TheRareColourComesAsRarelyAsItsChanceSaysAndOnlyWhereAllowed) {
    Save().SSD_Save(kStageNumber, {.FailCount = 6});
    Prepare(StageFrom({}));
    int allowed = 0;
    int forbidden = 0;
    for (int draw = 0; draw < 6000; ++draw) {
        allowed += Item::GetColorRandom(true) == ColorType::ORANGE;
        forbidden += Item::GetColorRandom(false) == ColorType::ORANGE;
    }
    // An even draw among six colours would give 1000 oranges in 6000, and three in ten of those
    // make 300.
    EXPECT_NEAR(allowed, 300, 60);
    EXPECT_EQ(forbidden, 0);
}

}  // namespace
}  // namespace snackvolt
