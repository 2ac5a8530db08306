/*
 * Puts small hand-drawn boards before the bot and checks which move it takes. A case draws its
 * picture, adds goals and often WithoutFalling, and passes the result to Start; only then is a Bot
 * built from a seed and asked for a swap. ChooseSwap returns a move for the test to compare, while
 * Move plays one and needs Settle before goals are read. The skill is left at its default except
 * where a casual player is tested.
 */
#include "engine/Random.h"
#include "harness/bot/Bot.h"
#include "match/pieces/PieceEater.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using BotTest = StageTest;
using enum MissionKind;

/// Either way round.
MATCHER_P(Exchanges, swap, "") {
    return arg == swap || arg == Swap{swap.to, swap.from};
}

/// Two moves that differ only in their colour and in what a case puts round them.
constexpr Swap kReds{{2, 1}, {2, 2}};
// Each swap brings down the third piece of a row. With "..B" in row 5 and "BB" in row 6,
// exchanging (2, 5) and (2, 6) puts blues at x 0, 1 and 2 of row 6; kReds does the same in rows 1
// and 2.
constexpr Swap kBlues{{2, 5}, {2, 6}};

// One goal, a board with rival moves, and the swap that the goal should tip the bot to.
struct ChoiceCase {
    const char* name;
    MissionInfo goal;
    Picture picture;
    Swap best;
};

// Other things being equal the bot takes the lower move, so most cases make the upper one better.
const ChoiceCase kChoices[] = {
    {"a wanted colour", {MissionType::OrderN, Red, 9}, {"", "..R", "RR", "", "", "..B", "BB"}, kReds},
    {"the other colour", {MissionType::OrderN, Blue, 9}, {"", "..R", "RR", "", "", "..B", "BB"}, kBlues},
    {"wafer", {MissionType::Wafer, Wafer, 1}, {"", "..R", "R/Wafer_floor R", "", "", "..B", "BB"}, kReds},
    {"beside bread",
     {MissionType::OrderN, Bread, 1},
     {"", "..R", "RR", "_/Bread_Block .", "", "..B", "BB"},
     kReds},
    {"a cracker of the match's colour",
     {MissionType::OrderN, Cracker, 1},
     {"", "..R", "RR", "_/Cracker,1 .", "", "..B", "BB", "_/Cracker,1 _/Cracker,1"},
     kReds},
    {"ice cream",
     {MissionType::IceCream, IceCream, 1},
     {"", "..R", "RR", "_/IceCream_Block .", "", "..B", "BB"},
     kReds},
    {"spreading jam",
     {MissionType::Jam, Jam, 1},
     {"", "..R", "R/Jam R", "", "", "..B", "B/Jam B/Jam ./Jam"},
     kReds},
    {"a bear", {MissionType::Bear, Bear, 1}, {"", "..R", "R:JellyBear R", "", "", "..B", "BB"}, kReds},
    {"a key",
     {MissionType::OrderN, Bottle, 1},
     {"./Bottle_Cage .", "..R", "R:Key R", "", "", "..B", "BB"},
     kReds},
    {"under food, on its way out",
     {MissionType::Food, StrawberryCake, 1},
     {":Misson_Food1 .", "..R", "RR", "./FoodArrive .", "", "..B", "BB"},
     kReds},
    {"a stele that shows",
     {MissionType::Stele, Stele, 1},
     {"", "..R", "R/Stele,2,18/Stele_Hide R", "./Stele,2,18 .", "", "..B", "B/Stele_Hide B/Stele_Hide"},
     kReds},
    {"four in a row", {MissionType::Score, Score, 9999}, {"", "..R", "RR.R", "", "", "..B", "BB"}, kReds},
    {"a line that reaches the goal",
     {MissionType::OrderN, Bread, 1},
     {"", "..R", "R- R . . . _/Bread_Block _/Bread_Block", "", "", "..B", "BB"},
     kReds},
    {"the pair that is asked for",
     {MissionType::OrderS, Line_Line, 1},
     {"R- B|", "", "", "", "", "R* B*"},
     {{0, 0}, {1, 0}}},
};

TEST_F(BotTest, TakesTheMoveThatServesTheGoal) {
    for (const ChoiceCase& test : kChoices) {
        // The stage is started once and three bots look at it in turn, so that the answer can't
        // hang on the draws of one seed.
        Start(WithoutFalling(WithGoals(StageFrom(test.picture), {test.goal})));
        for (const int seed : {1, 2, 3})
            EXPECT_THAT(Bot{static_cast<std::uint64_t>(seed)}.ChooseSwap().value(), Exchanges(test.best))
                << test.name;
    }
}

TEST_F(BotTest, LeavesTheGoalForATimeBombOnlyWhenThatIsAboutToGoOff) {
    // The order wants blue, but the red match would take the bomb along. At 15 ticks the bomb can
    // wait and the blues win; at 2 it can't, so the reds do.
    Stage stage = WithGoals(StageFrom({"", "..R", "R:TimeBomb R", "", "", "..B", "BB"}),
                            {{MissionType::OrderN, Blue, 9}});
    for (const auto& [ticks, best] : {std::pair{15, kBlues}, std::pair{2, kReds}}) {
        stage.TimeBomb_FirstCount = ticks;
        Start(stage);
        EXPECT_THAT(Bot{1}.ChooseSwap().value(), Exchanges(best)) << ticks;
    }
}

TEST_F(BotTest, SendsAFullVurevAzuWhereItDoesMost) {
    // The wafers lie at (3, 3), (5, 3), (3, 5) and (5, 5), the corners of a square three cells
    // wide, and one sending has to clear all four.
    Start(WithGoals(StageFrom({"R:VurevAzu .", "", "", "...W.W", "", "...W.W"}, {{'W', "./Wafer_floor"}}),
                    {{MissionType::Wafer, Wafer, 4}}));
    PieceEater& eater = *At({0, 0}).m_Item->AsEater();
    // Fed by hand, so that no match has to be played and the moves stay untouched until the bot
    // acts.
    while (!eater.IsFull())
        eater.EatCount();

    Bot{1}.Move();
    Settle();
    EXPECT_EQ(GoalLeft(Wafer), 0);
    // Still the full 20: sending the piece costs no move.
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(BotTest, ACasualPlayerFindsTheOnlyMoveWhereverItIs) {
    // Its eye falls on a patch of the board first, but it looks on until it finds a move.
    Start(WithoutFalling(StageFrom({"", "", "", "", "", "", "......RBR", "........R"})));
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        EXPECT_TRUE(Bot(seed, BotSkill::Casual).ChooseSwap().has_value()) << seed;
}

TEST_F(BotTest, ACasualPlayerDoesntSteerASpecialPieceTowardsAPartner) {
    // Either move makes three blues; the upper one also brings the line beside the bomb that the order wants.
    constexpr Swap kSteering{{2, 0}, {1, 0}};
    // The upper move brings the B at (1, 0) over the two in column 2 and leaves R- beside R*; the
    // lower one turns BRBB into RBBB.
    Start(WithoutFalling(WithGoals(StageFrom({"R* B R-", "..B", "..B", "", "", "", "", "", "BRBB"}),
                                   {{MissionType::OrderS, Bomb_Line, 2}})));
    EXPECT_THAT(Bot{1}.ChooseSwap().value(), Exchanges(kSteering));
    int steered = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const Swap move = Bot(seed, BotSkill::Casual).ChooseSwap().value();
        steered += move == kSteering || move == Swap{kSteering.to, kSteering.from} ? 1 : 0;
    }
    // At least three of the twenty seeds have to take the other move.
    EXPECT_LT(steered, 18);
}

TEST_F(BotTest, ThinkingLeavesTheGamesNumbersAlone) {
    Start(StageFrom({"R- B| @", "..R", "RR"}));
    // A copy of the generator, so a single draw by the bot from the live one would make the two
    // next numbers differ.
    Random before = Random::Rules();
    Bot{1}.ChooseSwap();
    EXPECT_EQ(Random::Rules().Next(), before.Next());
}

}  // namespace
}  // namespace snackvolt
