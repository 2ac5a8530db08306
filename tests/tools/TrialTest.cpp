/*
 * Checks the tools that play stages without a person. PlayStage lets a seeded bot play a stage and
 * returns a result, so two runs can be compared by changing one option and keeping the seed. The
 * other tests cover the random stages that feed such trials, the workers that run tasks side by
 * side and the monkey that wanders through the screens.
 */
#include <csignal>
#include <set>

#include <gmock/gmock.h>

#include "core/stage/StageValidation.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "match/panels/PanelKind.h"
#include "match/pieces/ItemKind.h"
#include "platform/Files.h"
#include "support/StagePicture.h"
#include "trials/Monkey.h"
#include "trials/RandomStage.h"
#include "trials/StageTrial.h"
#include "trials/Workers.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Stage StageWithReds(int count) {
    return WithGoals(PlainStage(), {{MissionType::OrderN, MissionKind::Red, count}});
}

TEST(StageTrialTest, TellsHowTheStageEnded) {
    const TrialResult won = PlayStage(StageWithReds(6), 1);
    EXPECT_TRUE(won.IsWon());
    EXPECT_THAT(won.movesUsed, testing::AllOf(testing::Gt(0), testing::Lt(10)));
    // Same stage and seed, so the difference in score is what the bonus time adds after the win.
    EXPECT_LT(PlayStage(StageWithReds(6), 1, {.skipBonusTime = true}).score, won.score);

    // 999 reds are out of reach in 20 moves, so the stage is lost on the limit with part of the
    // order filled.
    const TrialResult lost = PlayStage(StageWithReds(999), 1);
    EXPECT_EQ(lost.lostBy, FailType::Limit_Move);
    EXPECT_EQ(lost.movesUsed, 20);
    EXPECT_THAT(lost.goalsLeft.at(0).count, testing::AllOf(testing::Gt(0), testing::Lt(999)));
}

TEST(StageTrialTest, TellsWhichGoalsTheFirstMoveMet) {
    // Two rainbows waiting side by side clear the board, and with it every purple piece that is asked for.
    const Stage waiting = WithGoals(
        WithSpawns(StageFrom({"@@"})),
        {{MissionType::OrderN, MissionKind::Red, 60}, {MissionType::OrderN, MissionKind::Purple, 8}});
    // Exactly one goal is listed: clearing the board fills the order for 8 purples but leaves the
    // one for 60 reds open.
    EXPECT_THAT(PlayStage(waiting, 1).metByFirstMove, ElementsAre(MissionKind::Purple));
    EXPECT_THAT(PlayStage(StageWithReds(30), 1).metByFirstMove, testing::IsEmpty());
}

// Stages are tuned in the bare game and played in the whole one.
TEST(StageTrialTest, ACasualPlayerWinsLessOften) {
    const Stage stage = StageWithReds(60);
    // Moves are summed over thirty seeds, as in a single game luck could favour the casual player.
    int game = 0, casual = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        game += PlayStage(stage, seed, {.skipBonusTime = true}).movesUsed;
        casual += PlayStage(stage, seed, {.skipBonusTime = true, .bot = BotSkill::Casual}).movesUsed;
    }
    // The same reds take the casual player more moves.
    EXPECT_GT(casual, game);
}

TEST(StageTrialTest, TheScreensMakeNoDifference) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // The first seed plays a plain board, the other five whatever the random maker draws.
        const Stage stage = seed == 1 ? StageWithReds(30) : RandomStage(seed, StageMix::Anything);
        const TrialResult bare = PlayStage(stage, seed);
        // Only the screens are added, so a differing score or goal means that they disturb the
        // match.
        const TrialResult whole = PlayStage(stage, seed, {.wholeGame = true});
        EXPECT_EQ(bare.score, whole.score) << seed;
        EXPECT_EQ(bare.goalsLeft, whole.goalsLeft) << seed;
    }
}

TEST(RandomStageTest, MakesValidStagesWithEveryKindOfPanelAndPiece) {
    std::set<PanelType> panels;
    std::set<ItemType> pieces;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Stage stage = RandomStage(seed, StageMix::Anything);
        // Throws on a stage that breaks the rules, which fails the test at that seed.
        ValidateStage(stage);
        pieces.insert(stage.items.begin(), stage.items.end());
        for (const Pannels& cell : stage.panels) {
            for (const PanelData& layer : cell.listinfo)
                panels.insert(layer.paneltype);
        }
    }
    // None marks a cell without a piece and isn't a kind, so it would make the count one too high.
    pieces.erase(ItemType::None);
    EXPECT_EQ(panels.size(), PanelKind::All().size());
    EXPECT_EQ(pieces.size(), ItemKind::All().size());
}

TEST(WorkersTest, ReportsInOrderAndOutlivesTasksThatFail) {
    const auto task = [](int number) {
        if (number == 1) throw std::runtime_error("broken");
        // This signal can't be caught and ends the whole process, so the test only survives if the
        // task runs in a process of its own, even with a single job.
        if (number == 2) std::raise(SIGKILL);
        // Task 3 returns a million characters to show that a long report arrives whole. Task 0
        // returns none, which still counts as a success of size 0.
        return std::string(number == 3 ? 1'000'000 : number, 'x');
    };
    // The reports must come in the order of the tasks with three workers just as with one.
    for (const int jobs : {1, 3}) {
        std::vector<std::string> reports;
        RunOnWorkers(5, jobs, task, [&reports](int, const TaskOutcome& outcome) {
            reports.push_back(outcome.succeeded ? std::to_string(outcome.text.size()) : outcome.text);
        });
        EXPECT_THAT(reports, ElementsAre("0", "broken", HasSubstr("crashed"), "1000000", "4"));
    }
}

TEST(MonkeyTest, NoticesAScreenThatItCannotLeave) {
    const TemporaryFolder dataFolder;
    // The folder is declared first so that it outlasts the monkey that keeps its data there.
    Monkey monkey{{.devices = {.dataFolder = dataFolder.Path()}}, /*patience=*/50};
    GameObject& trap = Engine::Current().PersistentRoot().AddChild("Trap");
    trap.Add<Layer>(9999);
    AddBlocker(trap);

    const auto wander = [&monkey] {
        // Runs 51 times, one action more than the monkey's patience of 50.
        for (int action = 0; action <= 50; ++action)
            monkey.Act();
    };
    EXPECT_THAT(wander, testing::ThrowsMessage<PlayError>(HasSubstr("no way to a stage")));
}

}  // namespace
}  // namespace snackvolt
