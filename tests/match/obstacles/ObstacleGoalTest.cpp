/*
 * Plays the last move of a stage once in favour of its goal and once away from it, and reads the
 * ending from the last popup shown. The table pairs a goal with a picture that one swap satisfies.
 * The loop builds a stage from the two and starts it anew for the second move, so nothing carries
 * over from the first.
 */
#include "ObstacleTest.h"

namespace snackvolt {
namespace {

using ObstacleGoalTest = ObstacleTest;
using enum MissionType;

/// The move bursts the top row's first three cells, or else three cells far from the picture.
TEST_F(ObstacleGoalTest, TheLastMoveWinsEachGoalIfItServesItAndLosesItIfNot) {
    // The swap lifts the R of row 1 to the end of the top row, so whatever has to react stands
    // under, in or beside that run. For Food, the same swap sets the piece down on its FoodArrive
    // cell.
    const std::pair<MissionInfo, Picture> cases[] = {
        {{Wafer, MissionKind::Wafer}, {"R/Wafer_floor R/Wafer_floor y", "y g R"}},
        {{OrderN, MissionKind::Bread}, {"R R y _/Bread_Block", "y g R"}},
        {{OrderN, MissionKind::IceCage}, {"R R y B/Ice_Cage", "y g R"}},
        {{OrderN, MissionKind::LollyCage}, {"R/Lolly_Cage R y", "y g R"}},
        {{OrderN, MissionKind::Cracker}, {"R R y _/Cracker,1", "y g R"}},
        {{OrderN, MissionKind::Bottle}, {"R:Key R y B/Bottle_Cage", "y g R"}},
        {{OrderN, MissionKind::S_Tree}, {"R R y _/S_Tree", "y g R"}},
        {{OrderN, MissionKind::Donut, 1}, {"R R y :Donut", "y g R"}},
        {{OrderN, MissionKind::Spiral, 1}, {"R R y :Spiral", "y g R"}},
        {{OrderS, MissionKind::TimeBomb}, {"R:TimeBomb R y", "y g R"}},
        {{Food, MissionKind::Hamburger, 1}, {"R R :Misson_Food6", "y g R/FoodArrive"}},
        {{Bear, MissionKind::Bear, 1}, {"R:JellyBear R y", "y g R"}},
        {{IceCream, MissionKind::IceCream}, {"R R y _/IceCream_Block", "y g R"}},
        {{Stele, MissionKind::Stele, 1}, {"R/Stele,1,0/Stele_Hide R/Stele,1,0/Stele_Hide y", "y g R"}},
        {{Jam, MissionKind::Jam}, {"R/Jam,-1 R y", "y/Jam,-1 g/Jam,-1 R/Jam,-1"}},
    };
    for (auto [goal, picture] : cases) {
        picture.resize(7);
        // Rows 7 and 8 are under jam already, so the far match covers no new cell for the Jam
        // goal.
        picture.insert(picture.end(), {"jjj", "jjj"});
        auto stage = WithGoals(IslandFrom(picture, {{'j', "./Jam,-1"}}), {goal});
        stage.limit_Move = 1;
        SCOPED_TRACE(EnumUtil::NameOf(goal.kind));

        StartStill(stage);
        Drag({{2, 1}, {2, 0}});
        PlayOut();
        EXPECT_EQ(Screens().popups.back(), "clear");

        StartStill(stage);
        BeginMatchAt({0, 7});
        PlayOut();
        EXPECT_EQ(Screens().popups.back(), "continue 0 1");
    }
}

}  // namespace
}  // namespace snackvolt
