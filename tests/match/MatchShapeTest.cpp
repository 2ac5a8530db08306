/*
 * Checks which cells a match takes and which special piece it leaves behind. A table of boards,
 * each with one swap, covers the basic shapes and which of them wins when two overlap. The tests
 * after it cover pieces that change the outcome: mystery boxes, cages, jam and VurevAzus. All
 * boards are built without falling, so the result can be read where the match happened.
 */
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using MatchShapeTest = StageTest;

// One board, the swap that completes the shape and the board left over. The special piece stands
// where the swapped piece arrived: with four in a row, the red moved from (2,1) to (2,0) leaves R|
// at (2,0).
struct ShapeCase {
    const char* name;
    Picture before;
    Swap swap;
    // Shows which shape won. Where a square beats three, the third red of the row is left
    // standing; where five beats a T, the stem goes too, but only the @ is made.
    Picture after;
};

// clang-format off
const ShapeCase kShapes[] = {
    {"three in a row",     {"RRb",
                            "ygR"},   {{2, 1}, {2, 0}}, {"_ _ _",
                                                         "Y G B"}},
    {"four in a row",      {"RRbR",
                            "ygRy"},  {{2, 1}, {2, 0}}, {"_ _ R| _",
                                                         "Y G B Y"}},
    {"four in a column",   {"Ry",
                            "bR",
                            "Rg",
                            "Ry"},    {{1, 1}, {0, 1}}, {"_ Y",
                                                         "R- B",
                                                         "_ G",
                                                         "_ Y"}},
    {"square",             {"RRy",
                            "RbR"},   {{2, 1}, {1, 1}}, {"_ _ Y",
                                                         "_ R% B"}},
    {"square beats three", {"RRgy",
                            "RbRy",
                            "yRby"},  {{1, 2}, {1, 1}}, {"_ _ G Y",
                                                         "_ R% R Y",
                                                         "Y B B Y"}},
    {"L",                  {"RbRR",
                            "yRgy",
                            "gRyg"},  {{0, 0}, {1, 0}}, {"B R* _ _",
                                                         "Y _ G Y",
                                                         "G _ Y G"}},
    {"T",                  {"yRy",
                            "RbR",
                            "gRg",
                            "yRy"},   {{1, 0}, {1, 1}}, {"Y B Y",
                                                         "_ Rx _",
                                                         "G _ G",
                                                         "Y _ Y"}},
    {"five beats a T",     {"ygRgy",
                            "RRbRR",
                            "ygRgy",
                            "gyRyg"}, {{2, 0}, {2, 1}}, {"Y G B G Y",
                                                         "_ _ @ _ _",
                                                         "Y G _ G Y",
                                                         "G Y _ Y G"}},
    {"both pieces match",  {"RRB",
                            "BBR"},   {{2, 1}, {2, 0}}, {"_ _ _",
                                                         "_ _ _"}},
};
// clang-format on

TEST_F(MatchShapeTest, EachShapeLeavesItsSpecialPieceWhereItWasCompleted) {
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Start(WithoutFalling(StageFrom(shape.before)));
        Play(shape.swap);
        // The boards before the swap use one character per cell, so the length of the first row is
        // the width.
        EXPECT_EQ(Look(std::ssize(shape.before[0]), std::ssize(shape.before)), shape.after);
        EXPECT_EQ(MovesLeft(), 19);
    }
}

TEST_F(MatchShapeTest, AMysteryBoxPassesTheSpecialPieceOnToTheFirstCellOfTheRun) {
    Start(WithoutFalling(StageFrom({"RRbR", "ygmy"}, {{'m', "R:Mystery"}})));
    Play({{2, 1}, {2, 0}});
    // The box completes the four at (2,0), so the special piece has to stand on another cell of
    // the run.
    EXPECT_EQ(WordFor(At({1, 0})), "R|");
}

TEST_F(MatchShapeTest, ACagedPieceDoesNotKeepTheSpecialPieceForLater) {
    Start(WithoutFalling(StageFrom({"RcRR"}, {{'c', "R/Lolly_Cage"}})));
    // Marking the cell and setting the step starts the match at the caged piece itself, without a
    // swap.
    At({1, 0}).m_MatchingCheck = true;
    Match().SetStep(StepType::Matching);
    Settle();
    EXPECT_EQ(Look(4, 1), Picture{"R| R _ _"});
    // The cage gives way and its red stays. A type still noted here could turn that red into a
    // second special piece later.
    EXPECT_EQ(At({1, 0}).m_NextItemType, ItemType::None);
}

TEST_F(MatchShapeTest, AMatchThatTouchesJamSpreadsIt) {
    // Only (0,0) has jam at first. The red run covers (0,0) to (2,0), so the jam reaches those
    // cells and neither the one below nor the one beside the run.
    Start(WithoutFalling(StageFrom({"jRb", "ygR"}, {{'j', "R/Jam,-1"}})));
    Play({{2, 1}, {2, 0}});
    EXPECT_TRUE(At({1, 0}).m_IsJamBoard && At({2, 0}).m_IsJamBoard);
    EXPECT_FALSE(At({2, 1}).m_IsJamBoard || At({3, 0}).m_IsJamBoard);
}

TEST_F(MatchShapeTest, ASquareWithVurevAzusLeavesNoLineThroughThemStanding) {
    // The swap makes a square and also a line from (1,1) to (3,1). A square of plain pieces would
    // leave the third one standing, but here (3,1) must go as well, with plain reds or VurevAzus
    // on top.
    for (const char* topRow : {".RR", ".VV"}) {
        Start(WithoutFalling(StageFrom({topRow, ".V.R", "..V"}, {{'V', "R:VurevAzu"}})));
        Play({{2, 2}, {2, 1}});
        EXPECT_FALSE(At({3, 1}).IsItemExist()) << topRow;
    }
}

}  // namespace
}  // namespace snackvolt
