/*
 * Wins stages with moves to spare and follows the bonus time: the moves turn into special pieces,
 * these burst, and the result popup comes last. StartWon opens most tests, then PlayOut runs the
 * stage to its end, with or without a tap on the skip button between them. The last two tests look
 * at colours added by long cascades and at a win that falls into a pause.
 */
#include "support/StageTest.h"

namespace snackvolt {
namespace {

class BonusTimeTest : public StageTest {
protected:
    /// A stage without goals is won at once.
    static void StartWon(Stage stage, int moves) {
        stage.limit_Move = moves;
        Start(WithGoals(stage, {}));
    }

    static bool HoldsSpecialPiece() { return Match().GetSpecialItem() != nullptr; }
};

TEST_F(BonusTimeTest, EveryMoveBecomesAPieceAndEverySpecialPieceBursts) {
    StartWon(WithSpawns(StageFrom({"R- B*"})), 6);
    EXPECT_EQ(Match().m_MatchState, MatchState::BonusTime);
    PlayOut();
    EXPECT_EQ(TimesPlayed("move_make"), 6);
    EXPECT_EQ(Screens().shownMoves, 0);
    EXPECT_FALSE(HoldsSpecialPiece());
    EXPECT_EQ(Screens().popups.back(), "clear");
    EXPECT_FALSE(Player::CanTap("MatchManager.SkipAnim"));
}

TEST_F(BonusTimeTest, ATapSkipsItAndPaysForTheMoves) {
    StartWon(WithSpawns(StageFrom({})), 7);
    Player::Tap("MatchManager.SkipAnim");
    PlayOut();
    // Each of the 7 unused moves pays 300.
    EXPECT_EQ(Match().GameScore, 2100);
    EXPECT_EQ(Screens().popups.back(), "clear");
}

TEST_F(BonusTimeTest, ATapAtAnyMomentEndsItWithOneClear) {
    // Thirteen moments, from 1.5 seconds on in steps of 0.35, put the tap into different phases of
    // the bonus time.
    for (double moment = 1.5; moment < 6; moment += 0.35) {
        Screens().popups.clear();
        StartWon(WithSpawns(StageFrom({"R- B* @ R%"})), 8);
        Player::Wait(moment);
        // The button is not there at every moment, and then the round simply runs without a tap.
        if (Player::CanTap("MatchManager.SkipAnim")) Player::Tap("MatchManager.SkipAnim");
        PlayOut();
        // The extra wait gives a second clear popup time to show itself.
        Player::Wait(10);
        EXPECT_THAT(Screens().popups, testing::ElementsAre("goals", "clear")) << moment;
    }
}

TEST_F(BonusTimeTest, MovesThatFindNoPieceToBecomeArePaidAsInASkip) {
    StartWon(IslandFrom({"RRyR"}), 10);
    PlayOut();
    // Only four pieces exist for ten moves, so four moves become pieces and the other six pay 300
    // each, at least 1800 in all.
    EXPECT_EQ(TimesPlayed("move_make"), 4);
    EXPECT_GT(Match().GameScore, 6 * 300);
    EXPECT_EQ(Screens().popups.back(), "clear");
}

TEST_F(BonusTimeTest, ALongCascadeAddsTheLowestMissingColoursOnce) {
    Stage stage = StageFrom({});
    // Three colours start in play. Nine combos add none, ten add one, a later cascade of nineteen
    // adds no other, and forty bring in just one more, BLUE.
    stage.appearColor = {true, false, true, false, false, true};
    StartWon(stage, 5);
    const auto cascade = [](int combos) {
        for (int combo = 0; combo < combos; ++combo)
            Match().ComboPlus(false);
        Match().ComboText();
        return Match().m_AppearColor.size();
    };
    EXPECT_EQ(cascade(9), 3u);
    EXPECT_EQ(cascade(10), 4u);
    EXPECT_EQ(cascade(19), 4u);
    EXPECT_EQ(cascade(40), 5u);
    EXPECT_EQ(Match().m_AppearColor.back(), ColorType::BLUE);
}

TEST_F(BonusTimeTest, AStageThatIsWonWhilePausedGoesOnAfterThePause) {
    Start(WithGoals(StageFrom({"RRy", "ygR"}), {{MissionType::OrderN, MissionKind::Red, 3}}));
    Drag({{2, 1}, {2, 0}});
    // The pause begins while the winning swap is still being worked out, so the win has to wait
    // for Playing to return.
    Match().m_MatchState = MatchState::Pausing;
    Player::Wait(3);
    Match().m_MatchState = MatchState::Playing;
    Player::RunFrames(1);
    EXPECT_EQ(Match().m_MatchState, MatchState::BonusTime);

    // A pause that ends after the result doesn't win it again.
    PlayOut();
    Match().m_MatchState = MatchState::Playing;
    Player::RunFrames(1);
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

}  // namespace
}  // namespace snackvolt
