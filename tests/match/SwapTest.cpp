/*
 * Drives the board through presses, drags and taps, and checks which of them become a swap or a
 * booster press. Tests that act during a swap use Drag and settle later. The moves left, the
 * sounds played and the recorded booster presses show whether an input was accepted.
 */
#include "support/StageTest.h"

namespace snackvolt {
namespace {

class SwapTest : public StageTest {
protected:
    /// The red at (2, 1) completes the top row; the blue at (2, 4) completes the fourth.
    void SetUp() override { Start(WithoutFalling(StageFrom({"RRy", "ygR", "gyg", "BBy", "ygB"}))); }

    const Swap kRed{{2, 1}, {2, 0}};
    const Swap kBlue{{2, 4}, {2, 3}};
};

TEST_F(SwapTest, ASwapThatMatchesNothingGoesBackAndCostsNoMove) {
    const Picture before = Look();
    Play({{0, 0}, {0, 1}});
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(TimesPlayed("popup"), 1);
    // The pieces must also lie exactly on their cells again, not just belong to them.
    for (const Point cell : {Point{0, 0}, Point{0, 1}})
        EXPECT_EQ(At(cell).m_Item->Object().localPosition, At(cell).GetLocalPos());
}

TEST_F(SwapTest, AnAcceptedSwapSpendsOneMoveAndIsAnnouncedOnce) {
    int announced = 0;
    Match().SwitchingApply.Subscribe(Screens(), [&announced] { ++announced; });
    Play(kRed);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Screens().shownMoves, 19);
    EXPECT_EQ(Match().GameScore, 3 * ItemKind::Find(ItemType::Normal)->DestoryScore);
}

TEST_F(SwapTest, NoSecondSwapOrBoosterStartsWhileOneIsUnderWay) {
    Drag(kRed);
    Drag(kBlue);
    Match().SetTouchState(TouchState::CashItemUse);
    Tap({0, 3});
    Settle();
    EXPECT_EQ(Gaps(3, 4), (Picture{"ooo", "...", "...", "..."}));
    EXPECT_THAT(Screens().boosterPresses, testing::IsEmpty());
}

TEST_F(SwapTest, APressStaysArmedOverADiagonalPieceAndEndsWithAReleaseAnywhere) {
    Player::Press(PointOf({2, 1}));
    // (3, 0) touches (2, 1) only at a corner, so it neither swaps nor ends the press, and the move
    // to (2, 0) still counts.
    Player::MoveTo(PointOf({3, 0}));
    EXPECT_TRUE(Match().IsWaitingForMove());
    Player::MoveTo(PointOf({2, 0}));
    Player::Release();
    Settle();
    EXPECT_EQ(MovesLeft(), 19);

    // Off the edge of the board, and then back over a neighbour with the button up.
    Player::Drag(PointOf({0, 3}), PointOf({0, 3}) - Vec2{40, 0});
    // Cells are about 70 wide, so the 40 to the left ended just past the edge, where the release
    // must still disarm the press.
    Player::MoveTo(PointOf({0, 4}));
    EXPECT_TRUE(Match().IsWaitingForMove());
}

TEST_F(SwapTest, ACagedPieceCannotBeSwapped) {
    Start(StageFrom({"RRy", "ygc"}, {{'c', "R/Ice_Cage"}}));
    Play(kRed);
    // The first drag starts on the caged piece and this one ends on it.
    Play({kRed.to, kRed.from});
    EXPECT_EQ(TimesPlayed("blockchange"), 0);
}

TEST_F(SwapTest, ABoosterIsAimedAtPiecesAndPanelsButNotAtHoles) {
    Start(WithoutFalling(StageFrom({"R#X_"})));
    Match().SetTouchState(TouchState::CashItemUse);
    for (int x = 0; x < 4; ++x)
        Tap({x, 0});
    EXPECT_THAT(Screens().boosterPresses, testing::ElementsAre(&At({0, 0}), &At({2, 0}), &At({3, 0})));
}

TEST_F(SwapTest, AHeldTurnTakesNoInputAndDoesNotEnd) {
    {
        const TurnHold hold = Match().HoldTurn();
        Drag(kRed);
        At({0, 3}).Brust();
        Player::Wait(3);
        EXPECT_EQ(Match().m_StepType, StepType::Matching);
    }
    Settle();
    // The drag was ignored and a direct burst costs nothing, so all 20 moves remain after the
    // hold's scope ends.
    EXPECT_EQ(MovesLeft(), 20);
}

}  // namespace
}  // namespace snackvolt
