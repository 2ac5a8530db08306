// The pages of the stages that bring a new mechanic to the route.

#include "screens/tutorial/TutorialPages.h"

namespace snackvolt::PageTable {

// Rows fill TutorialInfo by position, so a changed field order there shifts every value here, and
// a row that stops early leaves the later fields at their defaults. Picture rows count y upwards
// from the origin's y. In page 1 of stage 25, origin {4, 4} with "21" as its third row puts the
// swap's start at (5, 6) and its end at (4, 6); Cells lists those two first, then the shown cells
// (4, 4), (4, 5) and (4, 7). Each 'v' or '^' yields two entries, the plain cell and its shifted
// marker, so page 0 of stage 25 gives 1 + 5 * 2 = 11.
std::vector<TutorialInfo> Mechanics() {
    // clang-format off
    return {
        // stage, page, text, talk box, chef, cells, HUD

        // Food and its arrival.
        {25, 0, 2030, kHigh, Left, Cells({2, 4}, {"..o..",
                                                  ".....",
                                                  ".....",
                                                  "vvvvv"})},
        {25, 1, 2031, kLow, Left, Cells({4, 4}, {"o.",
                                                 "o.",
                                                 "21",
                                                 "o."})},

        // Ice cages.
        {34, 0, 2032, kLow, Right, Cells({3, 2}, {".1.",
                                                  "o2o",
                                                  ".o."})},

        // Donuts.
        {43, 0, 2033, kLow, Left, Cells({3, 0}, {".1.",
                                                 "o2o",
                                                 "ooo"})},

        // Lolly cages.
        {52, 0, 2034, kLow, Right, Cells({3, 2}, {"..1",
                                                  "oo2"})},

        // Warps.
        {61, 0, 2035, kLow, Right, Cells({0, 1}, {".....^^^^",
                                                  ".........",
                                                  ".........",
                                                  ".........",
                                                  ".........",
                                                  ".........",
                                                  "vvvv....."})},
        {61, 1, 2036, kLow, Right, Cells({1, 1}, {".....^.",
                                                  ".....o.",
                                                  ".....o.",
                                                  ".....21",
                                                  ".....o.",
                                                  "o......",
                                                  "v......"})},

        // Jam.
        {71, 0, 2037, kLow, Left, Cells({3, 2}, {".21",
                                                 ".o.",
                                                 "ooo",
                                                 "ooo"})},
        {71, 1, 2038, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // Spirals.
        {81, 0, 2039, kLow, Left, Cells({3, 0}, {".1.",
                                                 "o2o",
                                                 "ooo"})},
        {81, 1, 2040, kMiddle, Right},

        // Creators.
        {91, 0, 2041, kLow, Left, Cells({3, 0}, {"ooo",
                                                 "...",
                                                 "o2o",
                                                 ".1."})},
        {91, 1, 2042, kHigh, Left, Cells({0, 5}, {"oo.....oo",
                                                  "oo.....oo"})},

        // Ice cream.
        {101, 0, 2043, kLow, Left, Cells({3, 3}, {".1.",
                                                  "o2o",
                                                  "ooo"})},
        {101, 1, 2044, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // Turned gravity.
        {112, 0, 2045, kLow, Right, Cells({2, 3}, {".o",
                                                   "12",
                                                   ".o"})},

        // Conveyor belts.
        {123, 0, 2046, kHigh, Left, Cells({0, 2}, {"ooooooooo",
                                                   ".........",
                                                   ".........",
                                                   ".........",
                                                   "ooooooooo"})},
        {123, 1, 2047, kLow, Left, Cells({0, 2}, {"ooooooooo",
                                                  ".........",
                                                  "...o2o...",
                                                  "....1...."})},

        // Time bombs.
        {134, 0, 2048, kLow, Right, Cells({1, 3}, {".o...o.",
                                                   "o..o..o",
                                                   ".o...o.",
                                                   "..o.o.."})},
        {134, 1, 2049, kLow, Right, Cells({3, 3}, {"..1",
                                                   "oo2"})},

        // Jelly bears.
        {145, 0, 2050, kLow, Left, Cells({3, 4}, {"..1",
                                                  "oo2"})},
        {145, 1, 2051, kHigh, Left, Cells({2, 8}, {"ooooo"})},

        // Crackers.
        {156, 0, 2052, kLow, Right, Cells({3, 3}, {".1.",
                                                   "o2o",
                                                   ".o."})},
        {156, 1, 2053, kMiddle, Left},

        // The cake.
        {167, 0, 2054, kLow, Left, Cells({3, 1}, {".1.",
                                                  "o2o",
                                                  "oo.",
                                                  "oo."})},
        {167, 1, 2055, kLow, Left, Cells({3, 3}, {"oo",
                                                  "oo"})},

        // The ice cream source.
        {178, 0, 2056, kHigh, Right, Cells({1, 7}, {"o.....o"})},
        {178, 1, 2057, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // Mystery boxes.
        {190, 0, 2058, kLow, Right, Cells({3, 3}, {"..1",
                                                   "oo2"})},

        // Steles.
        {202, 0, 2059, kLow, Right, Cells({3, 1}, {".1.",
                                                   "o2o"})},
        {202, 1, 2060, kMiddle, Right, {}, PointAt(kGoalPanel), kArrowBelow},

        // Keys and bottle cages.
        {214, 0, 2061, kHigh, Right, Cells({0, 7}, {"o.......o",
                                                    "o.ooooo.o"})},
        {214, 1, 2062, kLow, Right, Cells({3, 4}, {"..1",
                                                   "oo2"})},

        // Chameleons.
        {226, 0, 2063, kLow, Right, Cells({4, 3}, {"o.",
                                                   "o.",
                                                   "21"})},
        {226, 1, 2064, kMiddle, Left},

        // Item trees.
        {238, 0, 2065, kLow, Right, Cells({3, 3}, {".1.",
                                                   "o2o",
                                                   ".o."})},

        // Magic colour.
        {250, 0, 2066, kLow, Right, Cells({2, 2}, {"..o..",
                                                   ".o.o.",
                                                   "o...o",
                                                   ".o.o.",
                                                   "..o.."})},
        {250, 1, 2067, kLow, Right, Cells({2, 0}, {"..1..",
                                                   ".o2o.",
                                                   "..o..",
                                                   ".o.o.",
                                                   "o...o",
                                                   ".o.o.",
                                                   "..o.."})},

        // The owl.
        {262, 0, 2068, kLow, Right, Cells({4, 3}, {"1",
                                                   "2"})},

        // Rings.
        {274, 0, 2069, kLow, Right, Cells({3, 3}, {".o..",
                                                   "oo21",
                                                   ".o.."})},

        // The bauble tree.
        {286, 0, 2070, kLow, Right, Cells({2, 2}, {".1.",
                                                   "o2o",
                                                   ".oo",
                                                   ".oo"})},
        {286, 1, 2071, kLow, Right, Cells({3, 4}, {"oo",
                                                   "oo"})},

        // Creators of obstacles.
        {298, 0, 2072, kLow, Right, Cells({1, 0}, {"o.o",
                                                   "...",
                                                   "o2o",
                                                   ".1."})},
        {298, 1, 2073, kLow, Right, Cells({4, 0}, {"o"})},

        // Winding gravity.
        {311, 0, 2074, kLow, Left, Cells({2, 0}, {"o...o",
                                                  "o...o",
                                                  "o...o",
                                                  "ooooo",
                                                  "..o..",
                                                  "..o.."})},
        {311, 1, 2075, kLow, Left, Cells({3, 3}, {"ooo",
                                                  ".21",
                                                  ".o."})},

        // The VurevAzu.
        {323, 0, 2076, kLow, Left, Cells({3, 2}, {"..1",
                                                  "oo2"})},
        {323, 1, 2077, kMiddle, Right},
        // The first one to be full opens this page, and moves the light to its own cell.
        {323, 11, 1436, kLow, Left, Cells({4, 3}, {"1"})},
    };
    // clang-format on
}

}  // namespace snackvolt::PageTable
