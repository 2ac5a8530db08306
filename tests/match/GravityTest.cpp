/*
 * Lays out small boards, lets the pieces fall and compares where they come to rest, with plain
 * columns, holes, cages, set directions and warps. Prepare only lays the board out, so tests can
 * look at it or change it before SetMatchState lets the pieces move, while Start plays at once.
 * Other tests check where the fill starts, a dry run on a VirtualBoard and the speed of a fall.
 */
#include "match/board/VirtualBoard.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GravityTest : public StageTest {
protected:
    // Turns cells into coordinates, keeping their order, so that matchers can compare them and
    // print them.
    static std::vector<Point> PointsOf(const BoardList& cells) {
        std::vector<Point> points;
        for (const Board* cell : cells)
            points.push_back({cell->X, cell->Y});
        return points;
    }
};

/// Donuts, spirals and foods keep their looks through a shuffle, and never match.
const Legend kPieces = {{'d', ":Donut"}, {'s', ":Spiral"}, {'f', ":Misson_Food1"}};

struct FallCase {
    const char* name;
    Picture before;
    // Letters name the sides a cell is filled from: D in every cell makes a piece climb, and L
    // moves it to the right. A ! is the start mark. Left empty, the stage is used without set
    // directions.
    Picture dirs;
    Picture after;
};

// clang-format off
const FallCase kFalls[] = {
    {"straight down, in order",    {"d", "s", "_", "_"}, {},         {"_", "_", "d", "s"}},
    {"across a hole",              {"d", "#", "_"},      {},         {"_", "#", "d"}},
    {"not through a fixed block",  {"d", "X", "_"},      {},         {"d", "X", "_"}},
    {"not through a cage",         {"d", "R:Key/Ice_Cage ", "_"}, {}, {"d", "R:Key ", "_"}},
    {"sideways under a block",     {"dX", "s_"},         {},         {"_X", "sd"}},
    {"down rather than sideways",  {"dX", "__"},         {},         {"_X", "d_"}},
    {"upwards",                    {"_", "_", "d"},      {"D", "D", "D"}, {"d", "_", "_"}},
    {"round a corner",             {"d##", "___"},       {"ULL", "ULL"},  {"_##", "__d"}},
    {"from the side that has one", {"#_", "d_"},         {"U U", "U UL"}, {"#_", "_d"}},
    {"a cell that lists only the start mark falls down", {"d", "_"}, {"U", "!"}, {"_", "d"}},
    {"through a warp",             {"d # _/Warp_Out,1,4", "_/Warp_In,1,4 # _"}, {}, {"_#_", "_#d"}},
};
// clang-format on

TEST_F(GravityTest, PiecesComeToRestWhereTheDirectionsLeadThem) {
    for (const FallCase& fall : kFalls) {
        SCOPED_TRACE(fall.name);
        // The expected board is read through Look as well, so both sides are in the same notation
        // and the table can use the short legend letters.
        Prepare(IslandFrom(fall.after, kPieces));
        const Picture expected = Look(3, 4);

        const Stage stage = IslandFrom(fall.before, kPieces);
        Start(fall.dirs.empty() ? stage : WithDropDirs(stage, fall.dirs));
        EXPECT_EQ(Look(3, 4), expected);
        for (const Board* cell : Match().m_ListBoard) {
            if (!cell->IsItemExist()) continue;
            // The right cell is not enough: the piece must also be drawn exactly at that cell's
            // place.
            EXPECT_EQ(cell->m_Item->Object().localPosition, cell->GetLocalPos());
        }
    }
}

TEST_F(GravityTest, ACircleOfDirectionsOrWarpsSettlesAndLosesNoPiece) {
    // Three donuts and one gap in a loop could move for ever. The first ring has one source per
    // cell, the second has two, and in the third a warp leads from the bottom of a column back to
    // its top.
    const Stage circles[] = {
        WithDropDirs(IslandFrom({"dd", "d_"}, kPieces), {"D! L", "R U"}),
        WithDropDirs(IslandFrom({"dd", "d_"}, kPieces), {"DU LU", "RL UD"}),
        IslandFrom({":Donut/Warp_Out ", "d", "d", "_/Warp_In "}, kPieces),
    };
    for (const Stage& stage : circles) {
        Start(stage);
        Player::Wait(0.4);
        EXPECT_EQ(Item::Count(ItemType::Donut), 3);
    }
}

TEST_F(GravityTest, HolesWhoseDirectionsRunInACircleDeliverNothing) {
    // From the open cell the search goes up to (0,1), then right, up, left and down to (0,1)
    // again, all holes. It must end with nothing instead of going round.
    Prepare(WithDropDirs(IslandFrom({"##", "##", "_#"}), {"DL", "RU"}));
    EXPECT_EQ(At({0, 2}).GetDropBoard(), nullptr);
}

TEST_F(GravityTest, AWarpedPieceKeepsItsColourAndValue) {
    Prepare(IslandFrom({"B:TimeBomb/Warp_In # _/Warp_Out"}));
    At({0, 0}).m_Item->SetValue(4);
    Match().SetMatchState(MatchState::Playing);
    Settle();
    EXPECT_EQ(Look(3, 1), Picture{"_ # B:TimeBomb"});
    EXPECT_EQ(At({2, 0}).m_Item->m_Value, 4);
}

TEST_F(GravityTest, TheFillStartsAtTheLowerEndOfEachColumnUnlessTheStageSaysWhere) {
    const Stage stage = IslandFrom({"..", ".X", ".."});
    Prepare(stage);
    // The block splits the second column, so it has two lower ends, one above the block and one at
    // the bottom.
    EXPECT_THAT(PointsOf(Match().m_ListDropStart), ElementsAre(Point{0, 2}, Point{1, 0}, Point{1, 2}));
    EXPECT_EQ(Match().m_ListDropHead.size(), 9u);

    Prepare(WithDropDirs(stage, {"U U", "U U", "U UL"}));
    EXPECT_THAT(PointsOf(Match().m_ListDropStart),
                UnorderedElementsAre(Point{0, 2}, Point{1, 0}, Point{1, 2}));

    // Once a cell carries the start mark, it alone is a start and the lower ends no longer count.
    Prepare(WithDropDirs(stage, {"U U", "!D U"}));
    EXPECT_THAT(PointsOf(Match().m_ListDropStart), ElementsAre(Point{0, 1}));
    EXPECT_EQ(At({0, 1}).Drop_Dir(), DROP_DIR::D);
}

TEST_F(GravityTest, ADryRunForeseesAMatchWithoutMovingAnything) {
    Prepare(StageFrom({"R", "f", "B", "y/FoodArrive R/Jam,-1 R", "X"}, kPieces));
    const Picture before = Look();
    {
        VirtualBoard dryRun;
        // Emptying both cells lets the food drop onto its arrival cell and leave, so that the R
        // above it comes down to (0,3).
        dryRun.VirtualItem(At({0, 2})) = dryRun.VirtualItem(At({0, 3})) = nullptr;
        dryRun.VirtualCreateItem(At({3, 3}), ItemType::Bomb, ColorType::RED);
        dryRun.VirtualMyGravityDropItemRow(At({0, 3}));

        // Leftwards from (4,3) lie the virtual red bomb, two reds, one of them on jam, and the
        // fallen R: four cells.
        const VirtualBoard::Run run =
            dryRun.VirtualFindMatches_Dir_Recursive(At({4, 3}), ColorType::RED, SQR_DIR::LEFT);
        EXPECT_EQ(run.cells.size(), 4u);
        EXPECT_TRUE(run.touchesJam);
    }
    EXPECT_EQ(Look(), before);
    EXPECT_EQ(Item::Count(ItemType::Bomb), 0);
}

TEST_F(GravityTest, APieceGathersSpeedAsItFalls) {
    Prepare(IslandFrom({"d", "_", "_", "_", "_", "_"}, kPieces));
    Match().SetMatchState(MatchState::Playing);
    std::vector<std::int64_t> framesInCell(6);
    while (Match().m_StepType == StepType::Matching) {
        Player::RunFrames(1);
        // A cell gains one for each frame in which a piece is falling into it. The start from rest
        // takes 13 frames, later cells 4 each.
        for (int y = 1; y < 6; ++y)
            framesInCell[y] += At({0, y}).m_DropAnim;
    }
    // The frame in which it lands is not counted.
    EXPECT_THAT(framesInCell, ElementsAre(0, 13, 4, 4, 4, 4));
    EXPECT_EQ(TimesPlayed("drop"), 1);
}

}  // namespace
}  // namespace snackvolt
