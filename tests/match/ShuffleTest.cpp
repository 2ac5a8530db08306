/*
 * Checks that the board stays playable: random boards start with a move and without a match,
 * runaway cascades come to an end, a board without moves is shuffled, and one that can't be helped
 * ends the stage. The later tests cover the hint, which depends on the same search for moves, and
 * the focus pieces that take its place. Random boards come from RandomBoard, and written ones pin
 * down single cases.
 */
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

class ShuffleTest : public StageTest {
protected:
    // Fills the board with random cells and keeps only the first flags set. The caller must not
    // ask for more colours than there are flags.
    static Stage RandomBoard(int colors) {
        Stage stage = WithSpawns(StageFrom(Picture(MatchDefine::MaxY, "?????????")));
        std::fill(stage.appearColor.begin() + colors, stage.appearColor.end(), false);
        return stage;
    }

    static bool HasStandingMatch() { return std::ranges::any_of(Match().m_ListBoard, &Board::FormsMatch); }
};

TEST_F(ShuffleTest, ARandomBoardStartsWithAMoveAndWithoutAMatch) {
    for (int colors = 3; colors <= kColorCount; ++colors) {
        // The colours are random, so a single board would prove little.
        for (int repeat = 0; repeat < 10; ++repeat) {
            Prepare(RandomBoard(colors));
            EXPECT_FALSE(HasStandingMatch());
            EXPECT_FALSE(Match().ShufflingCheck());
        }
    }
}

TEST_F(ShuffleTest, FixedColoursStayEvenWhenTheyLineUp) {
    Start(StageFrom({"RRR"}));
    EXPECT_EQ(Look(3, 1), Picture{"R R R"});
}

TEST_F(ShuffleTest, EveryTurnSettlesHoweverFewTheColoursAndKeepsToThem) {
    for (const int colors : {2, 3}) {
        SCOPED_TRACE(colors);
        Start(RandomBoard(colors));
        for (int move = 0; move < 3; ++move) {
            PlayOut();
            Play(HintedSwap());
        }
        EXPECT_FALSE(HasStandingMatch());
        for (const Board* cell : Match().m_ListBoard) {
            if (cell->IsItemExist() && cell->m_Item->m_ItemType == ItemType::Normal) {
                // A number above this belongs to a colour whose flag is off.
                EXPECT_LE(static_cast<int>(cell->m_Item->m_Color), colors) << cell->X << "," << cell->Y;
            }
        }
    }
}

TEST_F(ShuffleTest, ARunawayCascadeFillsWhatItsSpawnsWouldHaveFilledInTheStagesColoursAndNoMore) {
    // Red and yellow only. Nothing reaches the bottom row, under the fixed blocks.
    Stage stage = WithSpawns(IslandFrom({"RRyR", "XXXX", "_yRy"}));
    stage.appearColor = {true, true, false, false, false, false};
    Start(stage);
    // Set before the swap, so that its very first match already counts as part of a runaway
    // cascade.
    Match().ComboCnt = 100;
    Play({{2, 0}, {3, 0}});

    EXPECT_EQ(Gaps(4, 3), (Picture{"....", "....", "o..."}));
    EXPECT_FALSE(HasStandingMatch());
    for (int x = 0; x < 4; ++x) {
        const ColorType color = At({x, 0}).m_Item->m_Color;
        EXPECT_TRUE(color == ColorType::RED || color == ColorType::YELLOW) << x;
    }
}

TEST_F(ShuffleTest, ARunawayCascadeLeavesAGapThatEveryColourWouldMatchForTheNextTurn) {
    // Between the yellow and the red eaters each colour of the stage's lines up, and whatever stood above the
    // gap would fall into it.
    Stage stage = WithSpawns(
        IslandFrom({"X X G X X", "X X R X X", "X X G X X", "y:VurevAzu y:VurevAzu G R:VurevAzu R:VurevAzu"}));
    stage.appearColor = {true, true, false, false, false, false};
    Start(stage);
    Match().ComboCnt = 100;
    // Three greens go from rows 1 to 3, and the red falls to the bottom beside the red pair and
    // goes too. Yellow there would match the left pair and red the right one, so the column has to
    // stay empty.
    Play({{2, 0}, {2, 1}});

    EXPECT_EQ(Gaps(5, 4), (Picture{"..o..", "..o..", "..o..", "..o.."}))
        << testing::PrintToString(Look(5, 4));
    EXPECT_FALSE(HasStandingMatch());
}

TEST_F(ShuffleTest, ABoardThatCannotBeMadePlayableIsLost) {
    // With a single colour, matches can't be avoided; on two by two cells, no three fit in a line.
    for (const Stage& stage : {RandomBoard(1), IslandFrom({"??", "??"})}) {
        Screens().popups.clear();
        Start(stage);
        EXPECT_EQ(Missions().m_FailType, FailType::ShufflingOver);
        EXPECT_THAT(Screens().popups, ElementsAre("goals", "game over"));
    }
}

TEST_F(ShuffleTest, WithoutAMoveOnlyThePlainPiecesAreRecoloured) {
    Start(WithoutFalling(IslandFrom({"RRyR", "####", "G B* O G", "YPBY"})));
    // The three reds go and no other move is left, which brings on the shuffle.
    Play({{3, 0}, {2, 0}});
    EXPECT_EQ(Match().m_MatchState, MatchState::Shuffling);
    PlayOut();
    EXPECT_TRUE(Match().IsWaitingForMove());
    EXPECT_EQ(WordFor(At({1, 2})), "B*");
    EXPECT_EQ(At({0, 2}).m_Item->Object().localScale, Vec2(1));
    EXPECT_EQ(Screens().shuffleBanners, 1);
    // The swap has cost one move, the shuffle none.
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(ShuffleTest, AShuffleThatFindsNoMoveEndsTheStage) {
    Start(IslandFrom({"RRyR"}));
    // The match leaves a single piece, and no recolouring gives that a move.
    Drag({{3, 0}, {2, 0}});
    PlayOut();
    EXPECT_THAT(Screens().popups, ElementsAre("goals", "game over"));
}

TEST_F(ShuffleTest, ASwapThatMakesOnlyASquareIsNotCountedAsAMove) {
    Prepare(StageFrom({"RRy", "RbR"}));
    // Moving this red to (1,1) would make only a square, while moving it up to (2,0) makes a row
    // of three.
    EXPECT_THAT(Match().GetCanSwitching(&At({2, 1})), ElementsAre(&At({2, 0})));
}

TEST_F(ShuffleTest, AfterFiveIdleSecondsTheLastMoveOnTheBoardPulsesUntilOneIsMade) {
    Start(WithoutFalling(StageFrom({"RRy", "ygR"})));
    Player::Wait(4.9);
    EXPECT_FALSE(Match().m_HintOffer);
    Player::Wait(0.6);
    EXPECT_THAT(Match().List_HintItem, ElementsAre(At({7, 8}).m_Item, At({6, 8}).m_Item, At({8, 7}).m_Item));
    EXPECT_GT(At({8, 7}).m_Item->Object().localScale.x, 1.1f);

    // The move is made far from the hinted pieces, yet they must return to their size.
    Play({{2, 1}, {2, 0}});
    EXPECT_EQ(At({8, 7}).m_Item->Object().localScale, Vec2(1));
}

TEST_F(ShuffleTest, FocusPiecesPulseInPlaceOfAHintUntilTheFirstMove) {
    Stage stage = WithoutFalling(StageFrom({"RRy", "ygR"}));
    // Cells are numbered row by row, nine to a row: 4 * 9 + 4 = 40 is the cell (4,4).
    stage.focus = {40};
    Start(stage);
    Player::Wait(6);
    EXPECT_THAT(Match().List_FocusItem, ElementsAre(At({4, 4}).m_Item));
    EXPECT_FALSE(Match().m_HintOffer);

    Play({{2, 1}, {2, 0}});
    Player::Wait(6);
    EXPECT_FALSE(Match().m_IsFocus);
    EXPECT_TRUE(Match().m_HintOffer);
}

TEST_F(ShuffleTest, ARingNeverStartsUnderItsOwnColour) {
    Prepare(StageFrom({"R", "_/Ring,1 "}));
    // Fixed colours may line up, but this fixed R has to give way because of the ring below it.
    EXPECT_NE(WordFor(At({0, 0})), "R");
}

}  // namespace
}  // namespace snackvolt
