// The pages of the first stages: the rules, the special pieces and their pairs, and the boosters.

#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialPages.h"

namespace snackvolt::PageTable {
namespace {

constexpr int UnlockStage(CashItem booster) {
    return UI_ThreeMatch::List_CashItemUnLock[static_cast<int>(booster)];
}

}  // namespace

std::vector<TutorialInfo> Basics() {
    using enum ColorType;
    // clang-format off
    return {
        // stage, page, text, talk box, chef, cells, HUD

        // Swapping, the order and the moves.
        {1, 0, 1430, kLow, Left, Cells({2, 3}, {"..1",
                                                "oo2"})},
        {1, 1, 1431, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},
        {1, 2, 1432, kMiddle, Left, {}, PointAt(kMovesDial), kArrowBelow},

        // The lines.
        Seeded({GREEN, ORANGE, ORANGE},
               {2, 0, 2000, kLow, Right, Cells({4, 1}, {"o.",
                                                        "21",
                                                        "o.",
                                                        "o."})}),
        {2, 1, 2001, kLow, Right, Cells({0, 3}, {"......1..",
                                                 "oooooo2oo"})},

        // The butterfly.
        Seeded({GREEN, PURPLE, GREEN},
               {3, 0, 2002, kLow, Left, Cells({3, 3}, {"oo.",
                                                       "o21"})}),
        {3, 1, 2003, kLow, Left, Cells({4, 4}, {"1..",
                                                "2oo"})},

        // The bomb.
        Seeded({PURPLE, RED, ORANGE, ORANGE},
               {4, 0, 2004, kLow, Right, Cells({3, 3}, {".o..",
                                                        ".o..",
                                                        "12oo"})}),
        {4, 1, 2005, kLow, Right, Cells({2, 5}, {"..1",
                                                 "oo2"})},

        // The cross.
        Seeded({RED, PURPLE, PURPLE, BLUE},
               {5, 0, 2006, kLow, Left, Cells({3, 2}, {".o.",
                                                       ".o.",
                                                       "o2o",
                                                       ".1."})}),
        {5, 1, 2007, kLow, Left, Cells({4, 4}, {"o.",
                                                "21",
                                                "o."})},

        // The rainbow.
        Seeded({RED, PURPLE, PURPLE, YELLOW},
               {6, 0, 2008, kLow, Right, Cells({2, 2}, {"..1..",
                                                        "oo2oo"})}),
        {6, 1, 2009, kLow, Right, Cells({4, 3}, {"1",
                                                 "2"})},

        // The hammer.
        {UnlockStage(CashItem::Hammer), 0, 1433, kMiddle, Right, {}, PointAt(kHammerButton)},

        // Pairs: two lines, and a cross with a line.
        {8, 0, 2010, kLow, Right, Cells({4, 3}, {"1",
                                                 "2"})},
        {8, 1, 2011, kMiddle, Left},

        // Wafers.
        {9, 0, 2012, kLow, Left, Cells({3, 2}, {".1.",
                                                "o2o"})},
        {9, 1, 2013, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // Gaps and fixed blocks.
        {10, 0, 2014, kLow, Right, Cells({2, 1}, {"o...o",
                                                  "o...o",
                                                  "o...o",
                                                  "o...o"})},
        {10, 1, 2015, kLow, Right, Cells({3, 5}, {"o.o"})},

        // Goals of special pieces.
        {11, 0, 2016, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},
        {11, 1, 2017, kLow, Left, Cells({2, 2}, {"..1.",
                                                 "oo2o"})},

        // The bomb booster.
        {UnlockStage(CashItem::Bomb), 0, 1434, kMiddle, Left, {}, PointAt(kBombButton)},

        // A bomb with a line.
        {13, 0, 2018, kLow, Left, Cells({4, 2}, {"1",
                                                 "2"})},
        {13, 1, 2019, kMiddle, Right},

        // A score to reach.
        {14, 0, 2020, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},
        {14, 1, 2021, kMiddle, Left, {}, PointAt(kScorePanel), kArrowBelow},

        // A butterfly with another special piece.
        {15, 0, 2022, kLow, Left, Cells({3, 2}, {"12"})},
        {15, 1, 2023, kMiddle, Right},

        // Two bombs.
        {16, 0, 2024, kHigh, Right, Cells({2, 2}, {"ooooo",
                                                   "oo1oo",
                                                   "oo2oo",
                                                   "ooooo",
                                                   "ooooo"})},

        // Bread.
        {17, 0, 2025, kLow, Left, Cells({3, 4}, {".1.",
                                                 "o2o",
                                                 "ooo"})},
        {17, 1, 2026, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // The lightning.
        {UnlockStage(CashItem::Lightning), 0, 1435, kMiddle, Left, {}, PointAt(kLightningButton)},

        // A rainbow with a line.
        {19, 0, 2027, kLow, Left, Cells({4, 2}, {"1",
                                                 "2"})},

        // Two rainbows.
        {20, 0, 2028, kLow, Right, Cells({4, 3}, {"1",
                                                  "2"})},
    };
    // clang-format on
}

}  // namespace snackvolt::PageTable
