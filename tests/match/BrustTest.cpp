/*
 * Bursts cells by a swap or by calling Brust directly, lets the board settle, and checks score,
 * goals, gaps and neighbours. Most boards are built without falling, so that a gap stays where the
 * burst left it.
 */
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using BrustTest = StageTest;

const int kPlainScore = ItemKind::Find(ItemType::Normal)->DestoryScore;

TEST_F(BrustTest, EachFrameWithAMatchRaisesTheComboThatMultipliesThePoints) {
    // Each three that go bring the next three together.
    Start(IslandFrom({"G#", "B#", "R#", "R#", "yR", "B#", "B#", "G#", "G#"}));
    // Reds meet in rows 2 to 4, then the blue drops onto rows 5 and 6, then the green onto 7 and
    // 8. The count starts at 1, so the factors are 1, 2 and 3 and the banner shows 4.
    Play({{1, 4}, {0, 4}});
    EXPECT_EQ(Match().GameScore, 3 * kPlainScore * (1 + 2 + 3));
    EXPECT_THAT(Screens().comboBanners, ElementsAre(4));
    EXPECT_EQ(TimesPlayed("combo3"), 1);
    EXPECT_EQ(Match().ComboCnt, 1);
}

TEST_F(BrustTest, APieceThatIsReplacedInMidBurstCountsForNothingAndFreesItsCell) {
    // The new piece arrives at 0.1 seconds: after the burst without delay has begun, but before
    // the one of 0.8 is due.
    for (const float delay : {0.0f, 0.8f}) {
        Start(WithGoals(WithoutFalling(StageFrom({"R"})), {{MissionType::OrderN, MissionKind::Red, 5}}));
        At({0, 0}).Brust(/*rangebrust=*/false, delay);
        Player::Wait(0.1);
        At({0, 0}).GenItem(ItemType::Normal, ColorType::BLUE);
        Player::Wait(2);
        EXPECT_EQ(Look(1, 1), Picture{"B"});
        EXPECT_EQ(GoalLeft(MissionKind::Red), 5);
        EXPECT_TRUE(Match().IsWaitingForMove());
    }
}

TEST_F(BrustTest, ACellThatIsBurstTwiceLosesOnePieceAndPaysOnce) {
    Start(WithoutFalling(StageFrom({"R"})));
    At({0, 0}).Brust();
    At({0, 0}).Brust();
    Settle();
    EXPECT_THAT(Screens().bubbles, ElementsAre(StageRecorder::Bubble{kPlainScore, ColorType::RED}));
}

TEST_F(BrustTest, ARangeBurstHitsWhateverIsInTheCellWhenItsTimeComes) {
    Start(StageFrom({"RX", "BX", "XX"}));
    At({0, 1}).Brust(/*rangebrust=*/true, 2);
    // The plain burst empties the cell at once and the red falls in, so the delayed one takes the
    // red.
    At({0, 1}).Brust();
    Settle();
    EXPECT_EQ(Gaps(1, 2), (Picture{"o", "o"}));
}

TEST_F(BrustTest, ABurstTakesTheDonutsBesideItButTheyTakeNoOthers) {
    Start(WithoutFalling(StageFrom({"Rdd", "dd."}, {{'d', ":Donut"}})));
    At({0, 0}).Brust();
    Settle();
    EXPECT_EQ(Gaps(3, 2), (Picture{"oo.", "o.."}));
}

}  // namespace
}  // namespace snackvolt
