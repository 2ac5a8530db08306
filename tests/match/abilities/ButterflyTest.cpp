/*
 * Checks where a butterfly flies and what happens to its target on the way. The first tests lay
 * out a board with Show, which replaces the goals directly, and sample the random choice through
 * Targets without any flight. The later ones start real stages and judge the flight by the gaps,
 * the jam, the goal counts and the sounds. Goals matter throughout, because they steer the choice.
 */
#include <set>

#include "AbilityTest.h"

namespace snackvolt {
namespace {

using Cells = std::vector<Point>;

class ButterflyTest : public AbilityTest {
protected:
    /// Every cell that it may choose, in board order.
    static Cells Targets(bool isJam = false) {
        std::set<const Board*> chosen;
        // The choice is random, so repeated draws collect the possible cells. With five equally
        // likely cells, 100 draws miss one about once in a billion runs. A null result matches no
        // cell and drops out.
        for (int draw = 0; draw < 100; ++draw)
            chosen.insert(AbilityManager::GetFlyTargetBoard(isJam));
        return CellsWhere([&chosen](const Board& cell) { return chosen.contains(&cell); });
    }

    /// Lays a board out with these goals left, whatever its stage would derive from it.
    static void Show(const Picture& board, const std::vector<std::pair<MissionKind, int>>& goals) {
        const Stage stage = IslandFrom(board);
        Prepare(stage);
        // A board without a move has been recoloured.
        for (const Board* cell : Match().m_ListBoard) {
            // The stage's own colours are put back, because the expected cells depend on them.
            if (cell->Holds(ItemType::Normal)) cell->m_Item->SetColor(stage.colors[cell->Index]);
        }
        // The goals are replaced after Prepare, so that those of the stage itself don't remain in
        // the list.
        Missions().List_MsInfo_PC.clear();
        for (const auto& [kind, count] : goals)
            Missions().List_MsInfo_PC.push_back({{}, kind, count});
    }
};

TEST_F(ButterflyTest, ItChoosesAmongTheCellsThatHelpMost) {
    using enum MissionKind;
    // A count of 0 is a finished goal. With red open and the donut done, only (0, 0) qualifies:
    // the red at x = 5 is bottled and the one at x = 6 is a line.
    const Picture kitchen{"R B/Wafer_floor :Donut _/Bread_Block G:Key R/Bottle_Cage R-"};
    // The covered stele at x = 0 beats even an open wafer goal, while the uncovered one at x = 1
    // isn't chosen.
    const Picture stele{"R/Stele,1,0/Stele_Hide B/Stele,1,0 G/Wafer_floor"};
    // The ice cage at x = 2 is left out because a bottle cage lies on the same cell.
    const Picture cages{"R/Lolly_Cage B/Ice_Cage G/Ice_Cage/Bottle_Cage _/Cracker _/S_Tree _/IceCream_Block"};
    const Picture pieces{":Spiral R:TimeBomb B:JellyBear G:Key Y"};
    // The cell under the first food counts, but not the one under the caged second food. Below the
    // third stands a cake, and all four of its cells count. The green piece is passed over
    // although its goal is open.
    const Picture food{":Misson_Food1 :Misson_Food2/Lolly_Cage :Misson_Food3 #", "R B _/Cake_A,3 _/Cake_B,3",
                       "G Y _/Cake_C,3 _/Cake_D,3"};
    const struct {
        const char* name;
        Picture board;
        std::vector<std::pair<MissionKind, int>> goals;
        Cells targets;
    } kCases[] = {
        {"plain pieces of the colour, unless bottled", kitchen, {{Red, 3}, {Donut, 0}}, {{0, 0}}},
        {"every open goal", kitchen, {{Red, 3}, {Donut, 1}, {Bread, 1}}, {{0, 0}, {2, 0}, {3, 0}}},
        {"wafers come first", kitchen, {{Red, 3}, {Wafer, 1}}, {{1, 0}}},
        {"keys when no goal has a cell", kitchen, {{Wafer, 0}, {Yellow, 3}}, {{4, 0}}},
        {"panels when the bottles are done", kitchen, {{Bottle, 0}}, {{1, 0}, {3, 0}}},
        {"any piece at last", {"R :Misson_Food1 X B*"}, {{Line, 1}}, {{0, 0}, {3, 0}}},
        {"nothing", {":Misson_Food1 X _"}, {}, {}},
        {"a covered stele, whatever its count", stele, {{Wafer, 1}, {Stele, 0}}, {{0, 0}}},
        {"cages", cages, {{LollyCage, 1}, {IceCage, 1}}, {{0, 0}, {1, 0}}},
        {"blockers", cages, {{Cracker, 1}, {S_Tree, 1}, {IceCream, 1}}, {{3, 0}, {4, 0}, {5, 0}}},
        {"obstacle pieces", pieces, {{Spiral, 1}, {TimeBomb, 1}, {Bear, 1}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"under free food", food, {{Green, 1}, {Parfait, 1}}, {{0, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}}},
    };
    for (const auto& [name, board, goals, targets] : kCases) {
        Show(board, goals);
        EXPECT_EQ(Targets(), targets) << name;
    }
}

TEST_F(ButterflyTest, OnlyOneFromAJamCellLooksForCellsWithoutJam) {
    Show({"R/Jam,-1 B X _/Bread_Block"}, {{MissionKind::Red, 1}, {MissionKind::Jam, 2}});
    EXPECT_EQ(Targets(/*isJam=*/false), (Cells{{0, 0}}));
    // The jam cell itself and the X are left out, while the bread block is allowed although no
    // goal asks for it.
    EXPECT_EQ(Targets(/*isJam=*/true), (Cells{{1, 0}, {3, 0}}));
}

TEST_F(ButterflyTest, ItLeavesTheSpentPartsOfACakeAlone) {
    Show({"_/Cake_A,3 _/Cake_B,3 R", "_/Cake_C,3 _/Cake_D,3"}, {});
    // A part counts as spent at -1, so two of the four are marked by hand and the other two must
    // remain.
    At({0, 0}).GetPanel(PanelType::Cake_A)->Defence = -1;
    At({1, 1}).GetPanel(PanelType::Cake_D)->Defence = -1;
    EXPECT_EQ(Targets(), (Cells{{1, 0}, {0, 1}}));
}

TEST_F(ButterflyTest, TwoSendThreeToDifferentCellsAndBringJam) {
    const Placements placements{
        {kBeside, "R%"}, {kCentre, "R%/Jam,-1"}, {{0, 0}, "B"}, {{8, 0}, "B"}, {{0, 8}, "B"}};
    Start(WithMoreGoals(StillStage(placements), {{MissionType::OrderN, MissionKind::Blue, 9}}));
    Play({kBeside, kCentre});
    // Three blues and three flights: if two had shared a target, one blue would still be standing.
    EXPECT_EQ(EmptyCells(), (Cells{{0, 0}, {8, 0}, kBeside, kCentre, {0, 8}}));
    EXPECT_EQ(CellsWhere(&Board::m_IsJamBoard), (Cells{{0, 0}, {8, 0}, kCentre, {0, 8}}));
}

TEST_F(ButterflyTest, ItDoesNotFlyToAPieceOfItsOwnMatch) {
    // The target is drawn at random, so a single play could find the right red by luck. The only
    // red outside the match is at (5, 0).
    for (int play = 0; play < 8; ++play) {
        Start(WithMoreGoals(WithoutFalling(StageFrom({"R% R g . . R", ". . R"})),
                            {{MissionType::OrderN, MissionKind::Red, 9}}));
        Play({{2, 1}, {2, 0}});
        EXPECT_EQ(Gaps(6, 1), Picture{"ooo..o"});
    }
}

TEST_F(ButterflyTest, ItsTargetNeitherFallsNorBurstsUntilItLands) {
    Start(WithMoreGoals(IslandFrom({"R% # B # R- R-", "# # G"}),
                        {{MissionType::OrderN, MissionKind::Blue, 9}}));
    At({0, 0}).Brust();
    At({2, 0}).Brust();
    // Bursting the green takes away the blue's support, and the line before tries to burst the
    // blue itself. Until the landing it must resist both.
    At({2, 1}).Brust();
    Player::Wait(0.9);
    EXPECT_EQ(Look(3, 2), (Picture{"_ # B", "# # _"}));
    Settle();
    // The count falls from 9 to 8, so the early burst and the landing together clear the blue just
    // once.
    EXPECT_EQ(GoalLeft(MissionKind::Blue), 8);
}

TEST_F(ButterflyTest, ASquareWithThreeVurevAzusDoesNotMakeButterfliesForEver) {
    Start(WithoutFalling(StageFrom({"VVy", "VbR"}, {{'V', "R:VurevAzu"}})));
    // The swap moves the plain red to (1, 1), where it completes a two by two square of reds with
    // the three others.
    Play({{2, 1}, {1, 1}});
    EXPECT_FALSE(At({1, 1}).IsItemExist());
}

TEST_F(ButterflyTest, WithNowhereToFlyItOnlyGoes) {
    Start(IslandFrom({"R% R%"}));
    Play({{0, 0}, {1, 0}});
    // Both pieces match each other and the island has no other cell, so no flight may even be
    // prepared.
    EXPECT_EQ(TimesPlayed("butterfly_ready"), 0);
    EXPECT_EQ(Item::Count(ItemType::Butterfly), 0);
}

}  // namespace
}  // namespace snackvolt
