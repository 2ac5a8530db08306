/*
 * Follows the piece from eating to jumping: it swallows the matches it takes part in, can be
 * picked up once full, and bursts the cells around the one it is dropped on. Tests set the eaten
 * count directly through Fill instead of playing many matches, then tap once to pick the piece up
 * and once more to send it off.
 */
#include "ObstacleTest.h"
#include "match/pieces/obstacles/VurevAzu.h"

namespace snackvolt {
namespace {

class VurevAzuTest : public ObstacleTest {
protected:
    // Replaces whatever is in the cell with a red one that has eaten the given number, by default
    // enough to be full.
    static void Fill(Point cell, int eaten = VurevAzu::MaxEatCnt) {
        At(cell).GenItem(ItemType::VurevAzu, ColorType::RED, eaten, false, false, /*copy=*/true);
    }
};

TEST_F(VurevAzuTest, ItSwallowsItsMatchesAndCanBePickedFromTheEleventhPiece) {
    // The match feeds it two pieces: 8 + 2 = 10 is not yet enough, 9 + 2 = 11 is.
    for (const int eaten : {8, 9}) {
        StartStill(StageFrom({"_Ry", "ygR"}));
        Fill({0, 0}, eaten);
        Play({{2, 1}, {2, 0}});
        EXPECT_EQ(Look(3, 1), Picture{"R:VurevAzu _ _"});
        EXPECT_EQ(SpriteAt({0, 0}), eaten == 9 ? "item_vurevazu_01_full" : "item_vurevazu_01");
        Tap({0, 0});
        EXPECT_EQ(Screens().eaterSelected, eaten == 9);
    }
}

TEST_F(VurevAzuTest, ARunThatItsSquareLeavesOutIsEatenNext) {
    StartStill(StageFrom({"..RR", "..yvR", "..v."}, {{'v', "R:VurevAzu"}}));
    // The swap makes a square in columns 2 and 3 and also a run along row 1 as far as column 4.
    // The R at (4, 1) is outside the square and must still go.
    Play({{2, 2}, {2, 1}});
    EXPECT_EQ(Word({4, 1}), "_");
}

TEST_F(VurevAzuTest, AJumpBurstsNineCellsCarriesJamAndLeavesAnEmptyOneThereWithoutSpendingAMove) {
    for (const char* target : {".", "B:Mystery", "B/Ice_Cage"}) {
        SCOPED_TRACE(target);
        StartStill(StageFrom({"j", "...t"}, {{'j', "./Jam,-1"}, {'t', target}}));
        Fill({0, 0});
        Tap({0, 0});
        Tap({3, 1});
        EXPECT_FALSE(Screens().eaterSelected);
        EXPECT_FALSE(Match().IsWaitingForMove());
        SettleSoundly();

        // The gaps are the cell it left and eight of the nine around (3, 1); the ninth holds the
        // emptied piece. Jam from the starting cell comes along unless the target is caged.
        EXPECT_EQ(Gaps(6, 4), (Picture{"o.ooo.", "..o.o.", "..ooo.", "......"}));
        ASSERT_TRUE(At({3, 1}).Holds(ItemType::VurevAzu));
        EXPECT_EQ(At({3, 1}).m_Item->m_Value, 0);
        EXPECT_EQ(At({3, 1}).m_IsJamBoard, target != std::string{"B/Ice_Cage"});
        EXPECT_EQ(MovesLeft(), 20);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }
}

TEST_F(VurevAzuTest, ItDoesNotLandOnFoodOrItsOwnKindAndATapOnAFullOneLetsItGo) {
    StartStill(StageFrom({". :Misson_Food1 B:VurevAzu"}));
    Fill({0, 0});
    Fill({3, 0});
    Tap({0, 0});
    Tap({1, 0});
    Tap({2, 0});
    EXPECT_TRUE(Screens().eaterSelected);
    Tap({3, 0});
    EXPECT_FALSE(Screens().eaterSelected);
    // With nothing picked up any more, this tap must not send either of the full ones off.
    Tap({5, 5});
    EXPECT_EQ(TimesPlayed("vurevazu_jump"), 0);
}

TEST_F(VurevAzuTest, TheHintGoesOnPulsingWhileAFullOneIsPickedUp) {
    StartStill(StageFrom({}));
    Fill({0, 0});
    Tap({0, 0});
    ASSERT_EQ(Match().m_TouchState, TouchState::VurevAzuDrop);
    Player::Wait(5.5);
    EXPECT_TRUE(Match().m_HintOffer);
}

TEST_F(VurevAzuTest, AStageThatEndsInMidJumpLeavesNothingBehindForTheNext) {
    for (const double seconds : {0.5, 1.1}) {
        StartStill(StageFrom({}));
        Fill({0, 0});
        Tap({0, 0});
        Tap({4, 4});
        Player::Wait(seconds);
        StartStill(StageFrom({}));
        // Leaves time for anything still pending from the cut-off jump to show itself on the new
        // board.
        Player::Wait(2);
        EXPECT_EQ(Item::Count(ItemType::Normal), MatchDefine::kCellCount);
        EXPECT_TRUE(Match().IsWaitingForMove());
    }
}

}  // namespace
}  // namespace snackvolt
