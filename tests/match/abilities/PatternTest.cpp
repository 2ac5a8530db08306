// The exact cells that each special piece and each pair clears.

#include <set>

#include "AbilityTest.h"

namespace snackvolt {
namespace {

using PatternTest = AbilityTest;

// The row is written out, so it fits only while kSide is 9.
const Picture kWholeBoard(Stage::kSide, "ooooooooo");

/// Gaps, without the untouched rows at the bottom.
Picture Trimmed(Picture gaps) {
    // Stops at the first row from below that has a gap. Untouched rows above it stay, because a
    // row's index is its y on the board. An expected picture must therefore end in a row with an
    // "o", or it can never be equal.
    while (!gaps.empty() && gaps.back() == ".........")
        gaps.pop_back();
    return gaps;
}

// clang-format off
TEST_F(PatternTest, APieceInAMatchClearsItsCells) {
    // The drag puts a red under those at (0, 0) and (0, 1), so the match alone clears the top
    // three cells of column 0, and each picture has them. What lies beyond is the work of the
    // special pieces. The cross at (0, 0) adds the diagonal down to (8, 8). The bomb there adds
    // just (1, 0) and (1, 1), as the rest of its 3x3 square is off the board or already in the
    // match.
    const struct {
        const char* name;
        Picture board;  // Moving (1, 2) to the left makes three reds.
        Picture cleared;
    } kCases[] = {
        {"row", {"R  .",
                 "R- .",
                 "g  R"}, {"o........",
                           "ooooooooo",
                           "o........"}},
        {"a spiral stops the shot", {"R  .",
                                     "R- . . . :Spiral",
                                     "g  R"}, {"o........",
                                               "ooooo....",
                                               "o........"}},
        {"so does an item tree, but not a hole", {"R  .",
                                                  "R- . # . . _/S_Tree,5",
                                                  "g  R"}, {"o........",
                                                            "oo.oo....",
                                                            "o........"}},
        {"column", {"R| .",
                    "R  .",
                    "g  R"}, Picture(9, "o........")},
        {"cross in a corner", {"Rx .",
                               "R  .",
                               "g  R"}, {"o........",
                                         "oo.......",
                                         "o.o......",
                                         "...o.....",
                                         "....o....",
                                         ".....o...",
                                         "......o..",
                                         ".......o.",
                                         "........o"}},
        {"bomb in a corner", {"R* .",
                              "R  .",
                              "g  R"}, {"oo.......",
                                        "oo.......",
                                        "o........"}},
        {"a line sets off a bomb and a cross", {"R  .",
                                                "R- . . B* . . . Bx",
                                                "g  R"}, {"o.ooo.o.o",
                                                          "ooooooooo",
                                                          "o.ooo.o.o",
                                                          ".....o...",
                                                          "....o....",
                                                          "...o.....",
                                                          "..o......",
                                                          ".o.......",
                                                          "o........"}},
        {"and the bonus pieces", {"R  .",
                                  "R- . . :BonusBomb . . . :BonusCross",
                                  "g  R"}, {"o..o..o.o",
                                            "ooooooooo",
                                            "o..o..o.o"}},
    };
    // In the stopped shots, the spiral at (4, 1) is cleared and the shot ends with it, while the
    // tree at (5, 1) keeps its cell. The hole at (2, 1) lets the shot through and does not count
    // as a gap. In the last case the bonus bomb at (3, 1) takes the cells above and below it, and
    // the bonus cross at (7, 1) its four diagonal neighbours.
    for (const auto& [name, board, cleared] : kCases) {
        // Nothing may fall, or the gaps would be filled again before they are read.
        Start(WithoutFalling(StageFrom(board)));
        Play({{1, 2}, {0, 2}});
        EXPECT_EQ(Trimmed(Gaps()), cleared) << name;
    }
}

TEST_F(PatternTest, APairClearsTheSameCellsWhicheverIsDragged) {
    // A pair's pattern is centred on the cell that the drag ends on, here (4, 4) or (0, 0). Two
    // bombs clear all cells up to two away from it: 5x5 in the middle, but 3x3 in the corner,
    // where the rest is off the board.
    const Swap inTheMiddle{kBeside, kCentre};
    const Swap intoTheCorner{{1, 0}, {0, 0}};
    // Pairs with the same picture stand together. "B-" and "B|" share theirs, so a line's
    // direction no longer matters once it is paired. A cross clears the same row, column and
    // diagonals with a line as with a second cross. With a bomb, its diagonals become three cells
    // wide and the row and column are left alone.
    const struct {
        std::vector<std::pair<std::string, std::string>> pairs;
        Swap swap;
        Picture cleared;
    } kCases[] = {
        {{{"R-", "B-"}, {"R-", "B|"}, {"R|", "B|"}}, inTheMiddle, {"....o....",
                                                                   "....o....",
                                                                   "....o....",
                                                                   "....o....",
                                                                   "ooooooooo",
                                                                   "....o....",
                                                                   "....o....",
                                                                   "....o....",
                                                                   "....o...."}},
        {{{"Rx", "B-"}, {"Rx", "B|"}, {"Rx", "Bx"}}, inTheMiddle, {"o...o...o",
                                                                   ".o..o..o.",
                                                                   "..o.o.o..",
                                                                   "...ooo...",
                                                                   "ooooooooo",
                                                                   "...ooo...",
                                                                   "..o.o.o..",
                                                                   ".o..o..o.",
                                                                   "o...o...o"}},
        {{{"R*", "B-"}, {"R*", "B|"}}, inTheMiddle, {"...ooo...",
                                                     "...ooo...",
                                                     "...ooo...",
                                                     "ooooooooo",
                                                     "ooooooooo",
                                                     "ooooooooo",
                                                     "...ooo...",
                                                     "...ooo...",
                                                     "...ooo..."}},
        {{{"R*", "B-"}}, intoTheCorner, {"ooooooooo",
                                         "ooooooooo",
                                         "oo.......",
                                         "oo.......",
                                         "oo.......",
                                         "oo.......",
                                         "oo.......",
                                         "oo.......",
                                         "oo......."}},
        {{{"R*", "Bx"}}, inTheMiddle, {"oo.....oo",
                                       "ooo...ooo",
                                       ".ooo.ooo.",
                                       "..ooooo..",
                                       "...ooo...",
                                       "..ooooo..",
                                       ".ooo.ooo.",
                                       "ooo...ooo",
                                       "oo.....oo"}},
        {{{"R*", "B*"}}, inTheMiddle, {".........",
                                       ".........",
                                       "..ooooo..",
                                       "..ooooo..",
                                       "..ooooo..",
                                       "..ooooo..",
                                       "..ooooo.."}},
        {{{"R*", "B*"}}, intoTheCorner, {"ooo......",
                                         "ooo......",
                                         "ooo......"}},
        {{{"@", "@"}}, intoTheCorner, kWholeBoard},
    };
    for (const auto& [pairs, swap, cleared] : kCases) {
        // Copies, not references, since the loop below exchanges the two words and the table is
        // const.
        for (auto [dragged, other] : pairs) {
            // The first pass drags the pair as listed. The step then exchanges the words, so the
            // second pass drags the other piece over the same two cells and must give the same
            // picture.
            for (int way = 0; way < 2; ++way, std::swap(dragged, other)) {
                Start(StillStage({{swap.from, dragged}, {swap.to, other}}));
                Play(swap);
                EXPECT_EQ(Trimmed(Gaps()), cleared) << dragged << " onto " << other;
                // The swap costs one of the 20 moves, however many cells it clears.
                EXPECT_EQ(MovesLeft(), 19);
            }
        }
    }
}

// The only blue piece, at (2, 2), is the butterfly's target and the rainbow's.
TEST_F(PatternTest, AButterflyOrARainbowTakesItsPartnersAbilityToATarget) {
    // The pair's own cells, (3, 4) and (4, 4), are the "oo" in row 4 of the pictures. All else is
    // the ability at work from (2, 2): row 2 for "R-", column 2 for "R|", a 3x3 square for "R*".
    // For "Rx" one diagonal from (2, 2) runs through (4, 4), which is why row 4 gains just the
    // cell at (0, 4).
    const struct {
        std::string first, second;
        Picture cleared;
    } kCases[] = {
        {"R%", "R-", {".........",
                      ".........",
                      "ooooooooo",
                      ".........",
                      "...oo...."}},
        {"R%", "R|", {"..o......",
                      "..o......",
                      "..o......",
                      "..o......",
                      "..ooo....",
                      "..o......",
                      "..o......",
                      "..o......",
                      "..o......"}},
        {"R%", "Rx", {"o...o....",
                      ".o.o.....",
                      "..o......",
                      ".o.o.....",
                      "o..oo....",
                      ".....o...",
                      "......o..",
                      ".......o.",
                      "........o"}},
        {"R%", "R*", {".........",
                      ".ooo.....",
                      ".ooo.....",
                      ".ooo.....",
                      "...oo...."}},
        {"@", "B",   {".........",
                      ".........",
                      "..o......",
                      ".........",
                      "...oo...."}},
        {"@", "R%",  {".........",
                      ".........",
                      "..o......",
                      ".........",
                      "...oo...."}},
    };
    for (auto [dragged, other, cleared] : kCases) {
        for (int way = 0; way < 2; ++way, std::swap(dragged, other)) {
            // The goal for blue draws the butterfly to (2, 2). Nine is more blue than the move can
            // collect, so the goal stays open throughout.
            Start(WithMoreGoals(StillStage({{kBeside, dragged}, {kCentre, other}, {{2, 2}, "B"}}),
                                {{MissionType::OrderN, MissionKind::Blue, 9}}));
            Play({kBeside, kCentre});
            EXPECT_EQ(Trimmed(Gaps()), cleared) << dragged << " onto " << other;
        }
    }
}

// The partner is the only red piece, so it alone changes into its own kind, and bursts where it stands.
TEST_F(PatternTest, ARainbowSetsOffItsPartnerWhereItStands) {
    // Both pictures are centred on (4, 4), where the partner lies before the swap, and not on the
    // cell it is dragged to. The cross shows the rainbow's own cell too, as (3, 4) is on neither
    // diagonal; in the bomb's picture it is hidden in the square.
    const struct {
        std::string partner;
        Picture cleared;
    } kCases[] = {
        {"R*", {".........",
                ".........",
                ".........",
                "...ooo...",
                "...ooo...",
                "...ooo..."}},
        {"Rx", {"o.......o",
                ".o.....o.",
                "..o...o..",
                "...o.o...",
                "...oo....",
                "...o.o...",
                "..o...o..",
                ".o.....o.",
                "o.......o"}},
    };
    for (const auto& [partner, cleared] : kCases) {
        // The pieces keep their cells here and the drag itself turns round, unlike in the tests
        // that exchange the words. That is what shows that the burst does not move with the
        // partner.
        for (const Swap swap : {Swap{kBeside, kCentre}, Swap{kCentre, kBeside}}) {
            Start(StillStage({{kBeside, "@"}, {kCentre, partner}}));
            Play(swap);
            EXPECT_EQ(Trimmed(Gaps()), cleared) << partner << " from " << swap.from.x;
        }
    }
}
// clang-format on

TEST_F(PatternTest, OtherPiecesOnlySwapBack) {
    // Each pair holds at least one special piece, but the two neither combine nor make a match, so
    // the swap is undone.
    const std::pair<std::string, std::string> kStrangers[] = {
        {"R-", "B"},     {"R*", "B"},           {"R%", "B:Key"},      {":Ghost", ":Ghost"},
        {"@", ":Donut"}, {":Ghost", ":Spiral"}, {"@", ":BonusCross"}, {"R*", ":BonusBomb"},
    };
    for (auto [dragged, other] : kStrangers) {
        for (int way = 0; way < 2; ++way, std::swap(dragged, other)) {
            Start(StillStage({{kBeside, dragged}, {kCentre, other}}));
            // Taken from the started board, so that the comparison covers all cells and not just
            // the two that were swapped.
            const Picture before = Look();
            Play({kBeside, kCentre});
            EXPECT_EQ(Look(), before) << dragged << " onto " << other;
            // A swap that is undone costs no move.
            EXPECT_EQ(MovesLeft(), 20);
        }
    }
}

TEST_F(PatternTest, APairCountsOnceBesidesItsTwoPieces) {
    using enum MissionKind;
    // A multiset, because two lines count Line twice. Kinds that a row does not name are checked
    // as well and must count 0, so "R*" with "B%" may add to Bomb and to nothing else in the
    // range.
    const struct {
        std::string first, second;
        std::multiset<MissionKind> counted;
    } kCases[] = {
        {"R-", "B|", {Line, Line, Line_Line}},
        {"Rx", "B|", {Cross, Line, Cross_Line}},
        {"Rx", "Bx", {Cross, Cross, Cross_Cross}},
        {"R*", "B-", {Bomb, Line, Bomb_Line}},
        {"R*", "Bx", {Bomb, Cross, Bomb_Cross}},
        {"R*", "B*", {Bomb, Bomb, Bomb_Bomb}},
        {"R*", "B%", {Bomb}},
        {"@", "B|", {Rainbow, Line, Rainbow_Line}},
        {"@", "Bx", {Rainbow, Cross, Rainbow_Cross}},
        {"@", "B*", {Rainbow, Bomb, Rainbow_Bomb}},
        {"@", "@", {Rainbow, Rainbow, Rainbow_Rainbow}},
        {":Ghost", "B-", {Line, Bomb, Bomb, Bomb}},
    };
    // Higher than the largest count in the table, which is 3, so that the goal is never used up
    // and no count is cut off at zero.
    constexpr int kWanted = 9;
    for (auto [dragged, other, counted] : kCases) {
        for (int way = 0; way < 2; ++way, std::swap(dragged, other)) {
            // Each kind gets a fresh start with a goal of its own, and the loop relies on the
            // order of the enum from Line to Rainbow_Rainbow. For "R-" and "B|", Line goes from 9
            // to 7, Line_Line from 9 to 8, and the others stay at 9.
            for (MissionKind kind = Line; kind <= Rainbow_Rainbow; kind = Extensions::Next(kind)) {
                Start(WithMoreGoals(StillStage({{kBeside, dragged}, {kCentre, other}}),
                                    {{MissionType::OrderS, kind, kWanted}}));
                Play({kBeside, kCentre});
                EXPECT_EQ(kWanted - GoalLeft(kind), static_cast<int>(counted.count(kind)))
                    << dragged << " onto " << other << ": " << EnumUtil::NameOf(kind);
            }
        }
    }
}

}  // namespace
}  // namespace snackvolt
