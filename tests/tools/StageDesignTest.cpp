/*
 * Holds the stage designer and the stages that ship to the same kind of rules. The design tests
 * draw fresh stages from a number, a seed and a scale, the figures tests try the measuring
 * functions on small drawn boards, and the shipped tests apply those measures to the stages loaded
 * from data. The shipped stages are loaded once into a static map that the tests of that suite
 * share, so a test that needs to change one works on a copy.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "core/save/GameData.h"
#include "core/stage/StageValidation.h"
#include "core/stage/WorldData.h"
#include "core/util/EnumUtil.h"
#include "design/StageFigures.h"
#include "design/StageMaker.h"
#include "harness/BareGame.h"
#include "match/goals/StageGoals.h"
#include "support/StagePicture.h"
#include "trials/StageTrial.h"

namespace snackvolt {
namespace {

// A cell counts when it has a floor, whatever else lies on it; gaps and creators without a floor
// don't, so a full board gives 81.
int PlayableCells(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(
        stage.panels, [](const Pannels& cell) { return cell.Find(PanelType::Default_Full) != nullptr; }));
}

TEST(StageDesignTest, DesignsStagesThatTheReaderTakesAtEveryStretch) {
    // Steps of 13 sample the route at 21, 34, 47 and so on, each at a small, a normal and a large
    // scale.
    for (int number = 21; number <= GameData::kRouteLength; number += 13) {
        for (const float scale : {0.4f, 1.0f, 3.0f}) {
            // ShapeKind::Count in the place of the shape to avoid leaves the designer free to take
            // any.
            Stage stage = DesignStage(number, 5, scale, ShapeKind::Count).stage;
            SCOPED_TRACE(testing::Message() << "stage " << number << " at " << scale);
            EXPECT_NO_THROW(ValidateStage(stage));
            EXPECT_GE(PlayableCells(stage), 40);
            for (const Pannels& cell : stage.panels) {
                // Whatever isn't a gap or a creator of plain pieces stands on a floor.
                const bool bare = cell.listinfo.size() == 1 && (cell.Find(PanelType::Default_Empty) ||
                                                                cell.Find(PanelType::Creator_Empty));
                EXPECT_TRUE(bare || cell.Find(PanelType::Default_Full));
                // insert reports false for a type that the cell already holds, so a repeated layer
                // fails even when its defence differs.
                std::set<PanelType> types;
                for (const PanelData& layer : cell.listinfo)
                    EXPECT_TRUE(types.insert(layer.paneltype).second) << "two of a layer on one cell";
            }
            // Some goals come from what lies on the board, so they have to be derived before the
            // list is checked for being empty.
            DeriveGoals(stage);
            EXPECT_FALSE(stage.missionInfo.empty());
        }
    }
}

TEST(StageDesignTest, BringsInNoMechanicBeforeItsIntroduction) {
    const auto usesBelts = [](const Stage& stage) {
        return std::ranges::any_of(stage.panels,
                                   [](const Pannels& cell) { return cell.Find(PanelType::ConveyerBelt); });
    };
    // Guards against an empty success: a designer that never laid a belt would pass the check
    // inside the loop.
    bool seenAfter = false;
    for (int number = 21; number <= 200; ++number) {
        const bool belts = usesBelts(DesignStage(number, 1, 1, ShapeKind::Count).stage);
        if (number < 123) {
            EXPECT_FALSE(belts) << number;
        }
        seenAfter |= belts;
    }
    EXPECT_TRUE(seenAfter);
}

TEST(StageDesignTest, AvoidsTheShapeOfTheStageBefore) {
    for (int number = 30; number < 60; ++number) {
        // The first call finds the shape that this number and seed lead to when nothing is
        // avoided. The second changes nothing but the shape to avoid, so it has to turn away from
        // that very one.
        const ShapeKind before = DesignStage(number, 1, 1, ShapeKind::Count).shape;
        EXPECT_NE(DesignStage(number, 1, 1, before).shape, before) << number;
    }
}

/// Whether the middle column is all gaps, so that the board falls into a left and a right half.
bool IsSplit(const Stage& stage) {
    // Cells are numbered row by row, so on a side of nine the middle column is 4, 13, 22 and on to
    // 76. One floor among them joins the halves.
    for (int y = 0; y < Stage::kSide; ++y) {
        if (stage.panels[4 + Stage::kSide * y].Find(PanelType::Default_Full)) return false;
    }
    return true;
}

/// Whether nothing but plain pieces stands on the board.
bool IsBare(const Stage& stage) {
    // Every layer of every cell has to be a floor or a gap, so a single wafer or belt is enough to
    // make the board not bare.
    const bool plainCells = std::ranges::all_of(stage.panels, [](const Pannels& cell) {
        return std::ranges::all_of(cell.listinfo, [](const PanelData& layer) {
            return layer.paneltype == PanelType::Default_Full || layer.paneltype == PanelType::Default_Empty;
        });
    });
    // Special pieces count as something to see as well, so one bomb on an otherwise plain board
    // makes this false.
    const bool plainPieces = std::ranges::all_of(
        stage.items, [](ItemType item) { return item == ItemType::Normal || item == ItemType::None; });
    return plainCells && plainPieces;
}

TEST(StageDesignTest, ShapesTheOutlineOfABoardThatShowsNoMechanic) {
    for (int number = 21; number <= GameData::kRouteLength; number += 7) {
        // A plain stage asks for colours, and now and then special pieces, so its board shows nothing else.
        const Stage stage = DesignStage(number, 3, 1, ShapeKind::Count, Plainness::Colours).stage;
        // Only bare boards are held to the limit. At most 69 of 81 cells may have a floor, so at
        // least 12 have to be missing for the outline to show a shape.
        if (IsBare(stage)) {
            EXPECT_LE(PlayableCells(stage), 69) << number;
        }
    }
}

TEST(StageDesignTest, KeepsTheLooksThatStandOutApart) {
    // Here the looks to avoid are passed as flags, where the other tests pass a single shape.
    ShapeAvoid avoid;
    avoid.windows = avoid.split = true;
    // Counts split drafts among the same 132 pairs of number and seed when nothing is avoided.
    // Without it the checks in the loop could pass simply because no split ever came up.
    int splitWithout = 0;
    for (int number = 62; number <= 72; ++number) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const Draft draft = DesignStage(number, seed, 1, avoid);
            EXPECT_NE(draft.shape, ShapeKind::Windows) << number << " " << seed;
            // The draft's own flag and the finished board are both checked, since IsSplit sees
            // only a cut down the middle column.
            EXPECT_FALSE(draft.split || IsSplit(draft.stage)) << number << " " << seed;
            splitWithout += DesignStage(number, seed, 1, ShapeKind::Count).split ? 1 : 0;
        }
    }
    // Left free, the warps do cut some boards in halves.
    EXPECT_GT(splitWithout, 0);
}

TEST(StageDesignTest, SetsAnEasyStageAfterEachHardOne) {
    // Stops one short of the route's end because the body also asks for the stage after.
    for (int number = 21; number < GameData::kRouteLength; ++number) {
        const float rate = TargetWinRate(number);
        const WinRateBand band = BandOf(number);
        // The target keeps 0.05 away from both ends of its band: with a least of 0.25 it can't be
        // below 0.30.
        EXPECT_GE(rate, band.least + 0.05f) << number;
        EXPECT_LE(rate, band.most - 0.05f) << number;
        // A target of 0.4 or less makes a stage hard, and the next one then has to offer at least
        // 0.65.
        if (rate <= 0.4f) {
            EXPECT_GE(TargetWinRate(number + 1), 0.65f) << number;
        }
    }
}

// A board with its orders and its limit of moves, and the complaint that GoalFaults should raise
// about them.
struct GoalCase {
    const char* name;
    Picture picture;
    std::vector<MissionInfo> goals;
    int moves;
    const char* fault;  ///< Empty for none.
};

// The cracker orders have a count of 0 and are judged by what stands on the board: with none the
// goal is met at the start, with two it asks for only 2. For the limit of moves the orders are
// added up, so 3 pairs and 4 reds make 7 pieces in 45 moves. One waiting pair is allowed when the
// order wants 2, but two waiting pairs would fill it.
const GoalCase kGoalCases[] = {
    {"a sound order", {"", "RR"}, {{MissionType::OrderN, MissionKind::Red, 40}}, 20, ""},
    {"crackers that aren't there",
     {"", "RR"},
     {{MissionType::OrderN, MissionKind::Cracker, 0}, {MissionType::OrderN, MissionKind::Red, 40}},
     20,
     "Cracker is met at the start"},
    {"two crackers, which one cascade can clear",
     {"_/Cracker,1 _/Cracker,1"},
     {{MissionType::OrderN, MissionKind::Cracker, 0}, {MissionType::OrderN, MissionKind::Red, 40}},
     20,
     "Cracker asks for only 2"},
    {"keys and no bottle",
     {"R:Key ."},
     {{MissionType::OrderN, MissionKind::Red, 40}},
     20,
     "keys come without bottles"},
    {"a pair that waits and is all that is asked",
     {"R* B*"},
     {{MissionType::OrderS, MissionKind::Bomb_Bomb, 2}, {MissionType::OrderN, MissionKind::Red, 40}},
     20,
     ""},
    {"two pairs waiting side by side",
     {"R* B*", "B* R*"},
     {{MissionType::OrderS, MissionKind::Bomb_Bomb, 2}, {MissionType::OrderN, MissionKind::Red, 40}},
     20,
     "Bomb_Bomb waits on the board already"},
    {"too much in too few moves",
     {""},
     {{MissionType::OrderN, MissionKind::Red, 243}},
     15,
     "243 pieces in 15 moves"},
    {"too little in too many moves",
     {""},
     {{MissionType::OrderS, MissionKind::Bomb_Line, 3}, {MissionType::OrderN, MissionKind::Red, 4}},
     45,
     "7 pieces in 45 moves"},
};

TEST(StageDesignTest, LetsOneHardPairWaitAndSetsTheHalvesOfAnotherApart) {
    constexpr MissionKind kHardPairs[] = {MissionKind::Cross_Line,    MissionKind::Bomb_Bomb,
                                          MissionKind::Bomb_Cross,    MissionKind::Cross_Cross,
                                          MissionKind::Rainbow_Line,  MissionKind::Rainbow_Bomb,
                                          MissionKind::Rainbow_Cross, MissionKind::Rainbow_Rainbow};
    // The order's kind alone decides, whatever its count; Bomb_Line, for one, isn't in the list.
    const auto isHard = [&](const MissionInfo& goal) {
        return std::ranges::count(kHardPairs, goal.kind) > 0;
    };
    // Stages without a hard pair are skipped, so the number of those that had one is checked at
    // the end; otherwise the loop could pass without testing anything.
    int asked = 0;
    for (int number = 105; number <= GameData::kRouteLength; number += 6) {
        const Stage stage = DesignStage(number, 3, 1, ShapeKind::Count).stage;
        const auto hard = std::ranges::find_if(stage.missionInfo, isHard);
        if (hard == stage.missionInfo.end()) continue;
        ++asked;
        SCOPED_TRACE(testing::Message() << "stage " << number);
        // A stage may ask for one hard pair at most, and as stages without any were skipped, the
        // count here has to be exactly one.
        EXPECT_EQ(std::ranges::count_if(stage.missionInfo, isHard), 1);
        // A score's count is the tuner's to set.
        for (const std::string& fault : GoalFaults(stage, /*withMoves=*/false))
            EXPECT_EQ(fault, "Score is met at the start");
        // The pair that waits, and the makings of the one more that the order asks for.
        const int specials = static_cast<int>(std::ranges::count_if(stage.items, [](ItemType item) {
            // Leans on the order of ItemType: a kind at or after CondItem_Last isn't counted as a
            // special piece.
            return item != ItemType::Normal && item != ItemType::None && item < ItemType::CondItem_Last;
        }));
        // Two pieces for the waiting pair and two for the next make four.
        EXPECT_GE(specials, 4);
    }
    EXPECT_GE(asked, 10);
}

TEST(StageFiguresTest, FindsTheGoalsThatTheStartOrAFirstCascadeMeets) {
    for (const GoalCase& test : kGoalCases) {
        Stage stage = WithGoals(StageFrom(test.picture), test.goals);
        // Set after the goals are added, as GoalFaults weighs the amounts against this limit.
        stage.limit_Move = test.moves;
        const std::vector<std::string> faults = GoalFaults(stage);
        // A sound case must give no faults at all, while the others only need theirs to be among
        // those found.
        if (*test.fault == 0) {
            EXPECT_THAT(faults, testing::IsEmpty()) << test.name;
        } else {
            EXPECT_THAT(faults, testing::Contains(std::string{test.fault})) << test.name;
        }
    }
}

TEST(StageFiguresTest, BoardsLookAlikeWhenTheirOutlinesAndWhatStandsOnThemNearlyAgree) {
    const Stage plain = StageFrom({""});
    Stage oneMore = plain;
    // Cell 40 is the middle of the board, (4, 4). One special piece there changes no outline and
    // is too little to make the board look different.
    oneMore.items[40] = ItemType::Line_X;
    Stage notched = plain;
    // These cells are the left and right ends of the top four rows, so eight floors go and the
    // outline clearly changes.
    for (const int cell : {0, 8, 9, 17, 18, 26, 27, 35})
        notched.panels[cell].listinfo = {{PanelType::Default_Empty, -1}};
    EXPECT_TRUE(LooksAlike(plain, oneMore));
    EXPECT_FALSE(LooksAlike(plain, notched));
    EXPECT_NE(Outline(plain), Outline(notched));
    EXPECT_FALSE(SameOutline(plain, notched));
    // With only the two top corners gone the outlines differ as texts but still count as the same.
    // Outline is therefore the exact measure and SameOutline the lenient one.
    Stage twoLess = plain;
    for (const int cell : {0, 8})
        twoLess.panels[cell].listinfo = {{PanelType::Default_Empty, -1}};
    EXPECT_NE(Outline(plain), Outline(twoLess));
    EXPECT_TRUE(SameOutline(plain, twoLess));
    // One special piece on 81 cells; plain pieces and bare floors don't count as occupying
    // anything.
    EXPECT_FLOAT_EQ(OccupiedShare(oneMore), 1.0f / 81);
}

TEST(StageFiguresTest, TellsABoardTurnedSidewaysFromAFunnel) {
    struct FlowCase {
        const char* name;
        std::vector<DROP_DIR> rows;  ///< The main direction of each row, top first.
        bool gravity, funnel;
    };
    // Rows that are all U count as falling straight down and show neither mechanic. All L is a
    // turned board, and two rows of R between rows of U are shelves, which make a funnel and not a
    // turned board.
    const FlowCase kFlows[] = {
        {"straight down, on gravity of its own", std::vector(9, DROP_DIR::U), false, false},
        {"turned to the left", std::vector(9, DROP_DIR::L), true, false},
        {"shelves under a drop",
         {DROP_DIR::U, DROP_DIR::U, DROP_DIR::U, DROP_DIR::R, DROP_DIR::R, DROP_DIR::U, DROP_DIR::U,
          DROP_DIR::U, DROP_DIR::U},
         false,
         true},
    };
    for (const FlowCase& test : kFlows) {
        Stage stage = StageFrom({""});
        // Gravity is switched on in every case, so the answer has to come from the directions and
        // not from this flag.
        stage.isUseGravity = true;
        // The list needs one entry for each cell in reading order. Cell 30 is in row 30 / 9 = 3,
        // so in the shelves case it gets R.
        stage.DropDirs.clear();
        for (int cell = 0; cell < Stage::kCellCount; ++cell)
            stage.DropDirs.push_back({test.rows[cell / Stage::kSide]});
        const std::vector<Mechanic> shown = MechanicsShown(stage);
        EXPECT_EQ(std::ranges::count(shown, Mechanic::Gravity) > 0, test.gravity) << test.name;
        EXPECT_EQ(std::ranges::count(shown, Mechanic::Funnel) > 0, test.funnel) << test.name;
    }
}

TEST(StageDesignTest, EachPartOfTheRouteClimbsToItsHardestStageNearItsEnd) {
    int first = 1;
    // Parts lie end to end from stage 1. A part of 20 that began at 101 would end at 120, with its
    // hardest stage at 119 and an easier one to close.
    for (const int size : GameData::kPartSizes) {
        const int last = first + size - 1;
        // The stage before the part's last is as hard as any, and the last eases off; unless a mechanic came
        // in just before, which keeps the stages after it gentle.
        const bool afterIntroduction = IsHandMade(last - 2) || IsHandMade(last - 3);
        // The flags sit in the loop's condition, so a part that is let off runs no round at all.
        // The small allowance covers rounding, as the loop also compares the hardest stage with
        // itself.
        for (int number = first; number <= last && first > 100 && !afterIntroduction; ++number)
            EXPECT_GE(TargetWinRate(number) + 1e-6f, TargetWinRate(last - 1)) << number;
        if (first > 100 && !afterIntroduction) {
            EXPECT_GT(TargetWinRate(last), TargetWinRate(last - 1) + 0.2f) << "the part from " << first;
        }
        // Has to run for the parts that are let off too, or all later parts would start at the
        // wrong stage.
        first = last + 1;
    }
}

TEST(StageDesignTest, EasesTheBandDownAfterTheFirstHundred) {
    for (int number = 101; number <= 150; ++number) {
        // The lower end must fall at every step from 100 to 150, while the upper end may stay
        // level but not rise. From 150 to 151 the lower end rests at 0.25.
        EXPECT_LT(BandOf(number).least, BandOf(number - 1).least) << number;
        EXPECT_LE(BandOf(number).most, BandOf(number - 1).most) << number;
    }
    EXPECT_FLOAT_EQ(BandOf(150).least, 0.25f);
    EXPECT_FLOAT_EQ(BandOf(151).least, 0.25f);
}

/// Everything that the route ships, read as the game reads it.
class ShippedStagesTest : public testing::Test {
protected:
    // Runs once before the suite's first test. The bare game stands only while the files are read;
    // the stages stay in the map after it has gone.
    static void SetUpTestSuite() {
        const BareGame game;
        for (int number = 1; number <= GameData::kRouteLength; ++number)
            stages[number] = DataManager::LoadStage(number);
        for (int part = 0; part < std::ssize(GameData::kPartSizes); ++part) {
            for (int level = 0; level < 5; ++level) {
                // Each part has ten numbers set aside and uses the first five. Part 2 and level 3,
                // both counted from 0, give the base plus 24.
                const int number = GameData::kMissionStageBase + 1 + 10 * part + level;
                stages[number] = DataManager::LoadStage(number);
            }
        }
    }
    static void TearDownTestSuite() { stages.clear(); }

    /// How many stages show or drop a kind of piece.
    static int StagesWith(ItemType type) {
        // A stage counts once, however many such pieces it has. The board is looked at first, then
        // the limit for pieces that drop in, and for food the goals.
        return static_cast<int>(std::ranges::count_if(stages, [&](const auto& entry) {
            const Stage& stage = entry.second;
            if (std::ranges::count(stage.items, type) > 0) return true;
            switch (type) {
                case ItemType::Donut: return stage.Donut_MaxExist > 0;
                case ItemType::Spiral: return stage.Spiral_MaxExist > 0;
                case ItemType::TimeBomb: return stage.TimeBomb_MaxExist > 0;
                case ItemType::Mystery: return stage.Mystery_MaxExist > 0;
                case ItemType::Chameleon: return stage.Chameleon_MaxExist > 0;
                case ItemType::Key: return stage.Key_MaxExist > 0;
                case ItemType::JellyBear: return stage.Bear_MaxExist > 0;
                default: break;
            }
            if (!IsFood(type)) return false;
            // Both enums list the foods in the same order, so the distance from Misson_Food1 is
            // also the distance from StrawberryCake. A food added to only one of them, or in
            // another place, would be looked up under the wrong goal.
            const auto kind =
                static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) +
                                         static_cast<int>(type) - static_cast<int>(ItemType::Misson_Food1));
            return std::ranges::count(stage.missionInfo, kind, &MissionInfo::kind) > 0;
        }));
    }

    // Keyed by stage number. Reading with [] adds a blank stage for a number that wasn't loaded,
    // so keep to those that the set-up filled in.
    static inline std::map<int, Stage> stages;
};

TEST_F(ShippedStagesTest, EveryStageIsThereAndNoTwoLookAlike) {
    // The route's stages and five more for each of its parts.
    EXPECT_EQ(stages.size(), 535u);
    for (auto first = stages.begin(); first != stages.end(); ++first) {
        const auto& [number, stage] = *first;
        // Starting after the first stage compares each pair once, which for 535 stages makes
        // 142,845 comparisons.
        for (auto second = std::next(first); second != stages.end(); ++second) {
            EXPECT_FALSE(LooksAlike(stage, second->second))
                << "stage " << number << " looks like stage " << second->first;
        }
        EXPECT_GE(stage.limit_Move, 15) << number;
        EXPECT_LE(stage.limit_Move, 45) << number;
        EXPECT_LT(stage.scoreStar1, stage.scoreStar2) << number;
        EXPECT_LT(stage.scoreStar2, stage.scoreStar3) << number;
    }
}

TEST_F(ShippedStagesTest, OutlinesAreManyAndNoneComesBackWithinTenStages) {
    std::set<std::string> outlines;
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        // The set counts exact outlines, so two that differ by a cell are two here, though
        // SameOutline may take them for one in the loop below.
        outlines.insert(Outline(stages[number]));
        // The window is cut off at stage 1, so stage 3 is compared with stages 1 and 2 only.
        for (int before = std::max(1, number - kOutlineDistance); before < number; ++before)
            EXPECT_FALSE(SameOutline(stages[before], stages[number]))
                << "stages " << before << " and " << number;
    }
    EXPECT_GE(outlines.size(), 300u);
}

TEST_F(ShippedStagesTest, BoardsCarryMoreAlongTheRoute) {
    // Both ends are included, hence the 1 added to the divisor: 151 to 500 are 350 stages.
    const auto meanShare = [&](int first, int last) {
        float sum = 0;
        for (int number = first; number <= last; ++number)
            sum += OccupiedShare(stages[number]);
        return sum / static_cast<float>(last - first + 1);
    };
    EXPECT_GE(meanShare(151, 500), 0.35f);
    EXPECT_GE(meanShare(401, 500), 0.45f);
    // Compares each hundred with the one before, beginning with 201 to 300 against 101 to 200, so
    // the first hundred is never the one that has to carry more.
    for (int first = 201; first < GameData::kRouteLength; first += 100) {
        EXPECT_GT(meanShare(first, first + 99), meanShare(first - 100, first - 1))
            << "stages " << first << " to " << first + 99;
    }
}

TEST_F(ShippedStagesTest, EveryMechanicComesBackInEveryHundredAfterItsIntroduction) {
    for (const auto& [mechanic, introduced] : Introductions()) {
        for (int first = 1; first < GameData::kRouteLength; first += 100) {
            const int last = first + 99;
            // The hundred of its introduction counts when enough of it is left.
            if (last < introduced + 10) continue;
            int shown = 0;
            // Counting begins after the stage of the introduction, which doesn't prove a return. A
            // mechanic from stage 95 is let off for 1 to 100, where only five stages are left; one
            // from 123 has to show up again between 124 and 200.
            for (int number = std::max(first, introduced + 1); number <= last; ++number)
                shown += std::ranges::count(MechanicsShown(stages[number]), mechanic) > 0 ? 1 : 0;
            EXPECT_GT(shown, 0) << "mechanic " << static_cast<int>(mechanic) << " (stage " << introduced
                                << ") in stages " << first << " to " << last;
        }
    }
}

TEST_F(ShippedStagesTest, NoGoalIsMetAtTheStartAndEachAsksASensibleAmount) {
    for (const auto& [number, stage] : stages) {
        // The amounts are weighed against the moves here as well, and no complaint is excused, not
        // even one about a score. Each is reported without stopping, so one run lists them all.
        for (const std::string& fault : GoalFaults(stage))
            ADD_FAILURE() << "stage " << number << ": " << fault;
    }
}

TEST_F(ShippedStagesTest, TheGameBotsFirstMoveMeetsNoGoal) {
    // A waiting pair or a cascade that the board sets up must not win a goal for the player.
    for (const auto& [number, stage] : stages) {
        // Two seeds, because the bot may open the same board differently.
        for (const std::uint64_t seed : {1u, 2u}) {
            const TrialResult result = PlayStage(stage, seed, {.firstMoveOnly = true});
            EXPECT_THAT(result.metByFirstMove, testing::IsEmpty()) << "stage " << number << ", seed " << seed;
        }
    }
}

TEST_F(ShippedStagesTest, TheRouteRecordsEachStagesGoalFamily) {
    // The map's buttons show the family from the record, so it must agree with the stage, drawn or made.
    const BareGame game;
    const WorldData world = DataManager::LoadWorld();
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        const auto recorded = world.m_DicMissionType.find(number);
        // Stops the test when there is no record, as the next line reads through the iterator.
        ASSERT_NE(recorded, world.m_DicMissionType.end()) << number;
        EXPECT_EQ(recorded->second, stages[number].missionType) << "stage " << number;
    }
}

TEST_F(ShippedStagesTest, ABoardCutInHalvesComesOnceInFiveStagesAndNoGeneratedOneIsBareAndFull) {
    // Far enough back that a split board at stage 1 passes. After one at stage 7 the next may come
    // at 12 but not at 11.
    int lastSplit = -10;
    for (int number = 1; number <= GameData::kRouteLength; ++number) {
        const Stage& stage = stages[number];
        if (IsSplit(stage)) {
            EXPECT_GE(number - lastSplit, 5) << "stages " << lastSplit << " and " << number;
            lastSplit = number;
        }
        // Stages made by hand may be bare and full; the limit of 69 floors binds only the
        // generated ones.
        if (!IsHandMade(number) && IsBare(stage)) {
            EXPECT_LE(PlayableCells(stage), 69) << number;
        }
    }
}

TEST_F(ShippedStagesTest, UseEveryKindOfPanelPieceAndGoalThreeTimes) {
    // Sets of stage numbers, so a panel that covers a whole board still counts as one stage.
    std::map<PanelType, std::set<int>> panels;
    std::map<MissionKind, std::set<int>> goals;
    for (const auto& [number, stage] : stages) {
        for (const Pannels& cell : stage.panels) {
            for (const PanelData& layer : cell.listinfo)
                panels[layer.paneltype].insert(number);
        }
        // Steles bring a goal of their own.
        Stage derived = stage;
        // Works on the copy, because this changes the goals and the loaded stages are shared with
        // the other tests.
        DeriveGoals(derived);
        for (const MissionInfo& goal : derived.missionInfo)
            goals[goal.kind].insert(number);
    }
    // A kind that no stage uses finds an empty set here and fails with a size of 0.
    for (const PanelType type : EnumUtil::GetValues<PanelType>())
        EXPECT_GE(panels[type].size(), 3u) << EnumUtil::NameOf(type);
    for (const MissionKind kind : EnumUtil::GetValues<MissionKind>()) {
        if (kind != MissionKind::None) {
            EXPECT_GE(goals[kind].size(), 3u) << EnumUtil::NameOf(kind);
        }
    }
    for (const ItemType type : EnumUtil::GetValues<ItemType>()) {
        // Leaves out the empty cell, the marker in the enum and the two bonus pieces, which no
        // stage is asked to show.
        const bool placeable = type != ItemType::None && type != ItemType::CondItem_Last &&
                               type != ItemType::BonusCross && type != ItemType::BonusBomb;
        if (placeable) {
            EXPECT_GE(StagesWith(type), 3) << EnumUtil::NameOf(type);
        }
    }
}

}  // namespace
}  // namespace snackvolt
