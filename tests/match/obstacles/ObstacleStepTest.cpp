/*
 * Checks what the board does by itself once a move has been played: ice cream spreads, belts
 * carry, bombs run out, colours change and bears climb or appear. A test draws the few cells that
 * matter, stops pieces from falling in most cases, and passes moves in the far corner so that the
 * picture changes through these steps alone. Neighbours are chosen to leave a single possible
 * outcome where the game would otherwise pick one.
 */
#include "ObstacleTest.h"
#include "match/panels/fixtures/ConveyerBeltPanel.h"
#include "match/panels/fixtures/MagicColorPanel.h"

namespace snackvolt {
namespace {

using ObstacleStepTest = ObstacleTest;
using enum PanelType;

TEST_F(ObstacleStepTest, IceCreamSpreadsItsLayersToAPlainPieceAndRaisesItsGoal) {
    const Stage stage = StageFrom({". R* .", "R _/IceCream_Block,2 B/Lolly_Cage", ". B ."});
    // Of the block's four neighbours, one is a special piece, one is caged and one lies on the
    // belt, so the spread can go only to the left. The copy has two layers as well, which makes
    // the goal 2 + 2 = 4.
    StartStill(WithGoals(WithBelt(stage, {1, 2}, "LRR"), {{MissionType::IceCream, MissionKind::IceCream}}));
    PassMoves();
    EXPECT_EQ(DefenceAt({0, 1}, IceCream_Block), 2);
    EXPECT_EQ(GoalLeft(MissionKind::IceCream), 4);
}

TEST_F(ObstacleStepTest, AHitOnIceCreamStartsItsIntervalAgain) {
    Stage stage = StageFrom({"_/IceCream_Block,3 "});
    stage.IceCream_Interval = 2;
    StartStill(stage);
    PassMoves();
    // This match hits the block on the second move, when it was due to spread. The count starts
    // over, so the third move brings nothing and the fourth brings the second block. Three layers
    // let the block outlive the hit.
    MatchAt({1, 0});
    PassMoves();
    EXPECT_EQ(Panel::Count(IceCream_Block), 1);
    PassMoves();
    EXPECT_EQ(Panel::Count(IceCream_Block), 2);
}

TEST_F(ObstacleStepTest, AnIceCreamSourceNeverBreaksAndMakesBlocksOfOneLayerByItsOwnInterval) {
    Stage stage = StageFrom({"_/IceCream_Creator,3 .", "X ."});
    stage.IceCream_Interval = 9;
    stage.IceCreamCreator_Interval = 2;
    StartStill(stage);
    // As many hits as the source has layers must leave it working. The long interval for ordinary
    // blocks keeps them from adding any of their own.
    Hit({0, 0}, 3);
    PassMoves();
    EXPECT_EQ(Panel::Count(IceCream_Block), 0);
    PassMoves();
    EXPECT_EQ(DefenceAt({1, 0}, IceCream_Block), 1);
}

TEST_F(ObstacleStepTest, ABeltMovesItsPiecesOnByOneCell) {
    const struct {
        const char* name;
        Picture before;
        // The side by which pieces enter the first cell, then the side by which they leave each
        // cell in turn. TRBL enters (0, 0) from the top, goes right to (1, 0), down to (1, 1) and
        // out to the left.
        const char* sides;
        Picture after;
        bool closed = false;
    } cases[] = {
        {"straight", {"R B- R*"}, "LRRR", {"R* R B-"}},
        {"round a corner", {"R B- X", "X R* X"}, "TRBL", {"R* R X", "X B- X"}},
        {"with gaps", {"R _ _"}, "LRRR", {"_ R _"}},
        {"empty", {"_ _ _"}, "LRRR", {"_ _ _"}},
        {"closed", {"R B X", "B* R* X"}, "BRBLT", {"B* R X", "R* B X"}, true},
        {"blocked", {"R _/Bread_Block B"}, "LRRR", {"R _ B"}},
    };
    for (const auto& [name, before, sides, after, closed] : cases) {
        StartStill(WithBelt(StageFrom(before), {0, 0}, sides, closed));
        // A piece that leaves an open belt comes back in at its start, as R* does in the straight
        // case. One block on the belt holds up all of it.
        PassMoves();
        EXPECT_EQ(Look(3, static_cast<int>(after.size())), after) << name;
    }
}

TEST_F(ObstacleStepTest, ABeltsTrackRunsFromTheSideThatPiecesEnterByToTheOneTheyLeaveBy) {
    const std::map<char, Vec2> outwards = {{'L', {-1, 0}}, {'T', {0, 1}}, {'R', {1, 0}}, {'B', {0, -1}}};
    for (const auto& [in, entrance] : outwards) {
        for (const auto& [out, exit] : outwards) {
            if (in == out) continue;
            const std::string sides{in, out, out};
            Prepare(WithBelt(StageFrom({}), {4, 4}, sides));
            const SpriteRenderer& track = *At({4, 4}).GetConveyerBeltPanel()->m_SpriteRender;
            const Affine place = track.Object().LocalToParent();
            // The straight sprite is drawn from left to right and the corner from left to bottom.
            // Turning the corner clockwise by a quarter gives top to left, but top to right needs
            // a mirror image too, so both ends are checked.
            const Vec2 drawnExit = outwards.at(track.sprite == "panel_belt_straight" ? 'R' : 'B');
            EXPECT_LT(Length(place.Apply(outwards.at('L')) - entrance), 0.01f) << sides;
            EXPECT_LT(Length(place.Apply(drawnExit) - exit), 0.01f) << sides;
        }
    }
}

TEST_F(ObstacleStepTest, AMatchThatABeltMakesAtItsEmptyEndBurstsInTheSameTurn) {
    StartStill(WithBelt(StageFrom({"R _", ". R", ". R"}), {0, 0}, "LRR"));
    PassMoves();
    // R moves from (0, 0) to (1, 0) and completes the column there, while the gap from the belt's
    // end comes round to (0, 0).
    EXPECT_EQ(Gaps(2, 3), (Picture{"oo", ".o", ".o"}));
}

TEST_F(ObstacleStepTest, ABombThatHasRunOutRidesTheBeltAndBlowsUpWhereItLands) {
    Stage stage = WithBelt(StageFrom({"B R:TimeBomb"}), {0, 0}, "LRR");
    stage.TimeBomb_FirstCount = 1;
    StartStill(stage);
    // The one move both uses up the count and carries the bomb from the belt's last cell to its
    // first, so the failure has to name the piece in its new place.
    PassMoves();
    EXPECT_EQ(Missions().m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(Missions().TimeBombOver, At({0, 0}).m_Item);
}

TEST_F(ObstacleStepTest, ChameleonsAndMagicCellsRecolourAfterASwapOnlyAndTheNewColourMatches) {
    for (const char* word : {"R:Chameleon", "R/MagicColor"}) {
        Stage stage = StageFrom({"a.BBa", "m"}, {{'a', word}, {'m', ":Donut/MagicColor"}});
        // Two colours are allowed, so a red piece has one other colour to take. The one in column
        // 4 then completes the run with the two B pieces, while the one in column 0 stays to be
        // looked at.
        stage.appearColor = {true, false, false, true};
        StartStill(stage);
        Hit({0, 7});
        EXPECT_EQ(ColorAt({0, 0}), ColorType::RED);

        PassMoves();
        EXPECT_THAT(SpriteAt({0, 0}), testing::EndsWith("_04"));
        EXPECT_EQ(At({0, 0}).m_Item->Object().localScale, Vec2{1});
        EXPECT_EQ(Gaps(5, 1), Picture{"..ooo"});
        // The Donut on a magic cell has no colour and must not be given one.
        EXPECT_EQ(ColorAt({0, 1}), ColorType::None);
    }
}

TEST_F(ObstacleStepTest, AMagicCellSpinsWhileItRecoloursAndStopsUpright) {
    StartStill(StageFrom({"R/MagicColor ."}));
    const GameObject& look = At({0, 0}).GetPanel<MagicColorPanel>()->m_SpriteRender->Object();
    // MatchAt would settle the board and so run past the spin that is to be caught halfway.
    BeginMatchAt({0, 7});
    ASSERT_TRUE(Player::WaitUntil([] { return Match().m_StepType == StepType::MagicColor; }));
    Player::Wait(0.2);
    EXPECT_NE(look.localRotation, 0);
    SettleSoundly();
    EXPECT_EQ(look.localRotation, 0);
}

const Legend kBears = {
    {'r', "R:JellyBear"}, {'b', "B:JellyBear"}, {'c', "R/Lolly_Cage"}, {'s', "B/JellyBearStart"}};

TEST_F(ObstacleStepTest, BearsClimbACellEachMoveOverHolesButNotIntoCagesAndGetAwayAtTheTop) {
    StartStill(StageFrom({"Ycr..B", "bb...#", "r....r"}, kBears));
    PassMoves();
    // A bear trades places with the piece above it. Y is passed down twice in column 0, from row 0
    // to row 2, as two bears climb. The bear under the cage stays, and the one in the top row
    // leaves a plain R.
    EXPECT_EQ(Look(3, 3), (Picture{"B:JellyBear R R", "R:JellyBear B:JellyBear O", "Y G P"}));
    EXPECT_EQ(Word({5, 0}), "R:JellyBear");
}

TEST_F(ObstacleStepTest, ABearThatClimbsDownTheScreenAlsoMovesOnlyOnce) {
    const Stage stage = StageFrom({"", "", "", "", "", "", "", "....r"}, kBears);
    Picture dirs(9, "....D");
    dirs[0] = "U! .";
    Start(WithDropDirs(stage, dirs));
    // The bear goes from row 7 to row 8, the last one. If it were met again there in the same
    // pass, it would be gone after the first move.
    PassMoves();
    EXPECT_EQ(Word({4, 8}), "R:JellyBear");
    PassMoves();
    EXPECT_EQ(Word({4, 8}), "R");
}

TEST_F(ObstacleStepTest, BearsSpawnByTheIntervalUpToTheLimitAndLeaveOnceTheirGoalIsMet) {
    Stage stage = WithGoals(StageFrom({"XXXX", "sXXs", "XXXX"}, kBears),
                            {{MissionType::Bear, MissionKind::Bear, 1}, kEndlessGoal});
    stage.Bear_Interval = 2;
    stage.Bear_MaxExist = 2;
    StartStill(stage);
    // Bears come on the second and fourth moves; the sixth would bring a third, but the limit is
    // two.
    for (const int expected : {0, 1, 1, 2, 2, 2}) {
        PassMoves();
        EXPECT_EQ(Item::Count(ItemType::JellyBear), expected);
    }
    // Bursting one bear meets the goal of 1. The other then has to leave, while the endless goal
    // keeps the stage open for more moves.
    Hit({0, 1});
    PassMoves(3);
    EXPECT_EQ(Item::Count(ItemType::JellyBear), 0);
}

TEST_F(ObstacleStepTest, ABearSpawnsOnASpecialPieceOnlyAsALastResortAndNeverOnFoodOrASpentBomb) {
    const std::pair<const char*, int> cases[] = {
        {"R*/JellyBearStart @/JellyBearStart", 1},
        {":Misson_Food1/JellyBearStart R:TimeBomb/JellyBearStart", 0}};
    for (const auto& [row, bears] : cases) {
        Stage stage = StageFrom({row, "X X X"});
        stage.Bear_MaxExist = stage.TimeBomb_FirstCount = 1;
        StartStill(stage);
        PassMoves();
        // The jump is heard even where the bear finds no piece to land on.
        EXPECT_EQ(TimesPlayed("bear_jump"), 1);
        EXPECT_EQ(Item::Count(ItemType::JellyBear), bears) << row;
    }
}

}  // namespace
}  // namespace snackvolt
