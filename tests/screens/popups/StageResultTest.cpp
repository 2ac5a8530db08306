/*
 * Wins stages and checks what the result popup shows, what it pays and where the game goes from
 * it. The ways on are a restart, the next level and the exit to the map; a relaunch at some point
 * in between stands for a game that was killed. Expected gold is read from the price table, so the
 * tests hold when prices change. Gold and stars belong to the clear itself, while a gold box is
 * paid on the way out.
 */
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "screens/popups/result/GameResultPop.h"
#include "services/GlobalDataHandler.h"
#include "support/PopupTest.h"

namespace snackvolt {

namespace {

using namespace testing;

class StageResultTest : public PopupTest {
protected:
    static GameResultPop& Result() { return Popups().Get<GameResultPop>(PopupType::GameResult); }
    // Stars count from 1 and the table's entries from kFirstStar, so star 1 reads kFirstStar
    // itself and star 3 the entry two further on.
    static int StarGold(int star) {
        return TableDataManager::Instance().Price(BuyPrice::kFirstStar + star - 1);
    }
    static int StarsShown() { return std::ranges::count_if(Result().m_resultstar, &GameObject::IsActive); }

    static void Restart() {
        Player::TapWhenReady("GameResultPop.restartclick");
        BeginPlay();
    }
    // Calls the handler directly instead of tapping, so tests can also send a press that comes too
    // late, after another way out was taken.
    static void GoOn() {
        Result().nextlevelclick();
        LetClose();
    }
    // The route counts stages from 0 and the match from 1: stage 1 is ChooseStage(0) and
    // GameStart(1).
    static void Replay(int stage) {
        Route().ChooseStage(stage - 1);
        Manager().SetGameState(GAMESTATE::ThreeMatch);
        Manager().GameStart(stage);
        BeginPlay();
    }
};

TEST_F(StageResultTest, EachStarIsPaidOnceAndTheBestScoreStays) {
    LaunchAt(3);
    BeginPlay();
    const int firstTwo = StarGold(1) + StarGold(2);
    // Totals after each play, not gains. The second play earns one star that was already paid, so
    // its reward reads +0 and the totals stand still; the third pays for the third star alone.
    const struct {
        int score;
        int starsShown;
        int totalGold;
        int totalStars;
        bool newBest;
    } plays[] = {{kTwoStars, 2, firstTwo, 2, true},
                 {kOneStar, 1, firstTwo, 2, false},
                 {kThreeStars + 5000, 3, firstTwo + StarGold(3), 3, true},
                 {kThreeStars, 3, firstTwo + StarGold(3), 3, false}};
    int best = 0;
    for (const auto& play : plays) {
        SCOPED_TRACE(play.score);
        const int goldBefore = Save().MyGold();
        Win(play.score);
        // Taken from the match and not from the table above, since the save is compared with the
        // score the match really ended on.
        best = std::max(best, Match().GameScore);
        Player::Wait(4);
        EXPECT_EQ(StarsShown(), play.starsShown);
        EXPECT_EQ(Result().rewardgold->text, "+" + std::to_string(play.totalGold - goldBefore));
        EXPECT_EQ(Result().newscore->IsActive(), play.newBest);
        EXPECT_EQ(Save().MyGold(), play.totalGold);
        EXPECT_EQ(Save().MyStar, play.totalStars);
        EXPECT_EQ(Save().SSD_GetData(3).BestScore, best);
        // Each round needs a running match to win, so the loop ends by starting the stage again.
        Restart();
    }
    EXPECT_EQ(Match().m_StageIndex, 3);
}

TEST_F(StageResultTest, ATapSkipsTheShowToItsTotal) {
    LaunchAt(15);
    BeginPlay();
    Win(kThreeStars);
    Manager().m_gameresult_add_displaychk = true;
    // Long enough for the show to begin and too short for it to end, so the tap really cuts it
    // off.
    Player::Wait(0.5);
    Player::Tap("GameResultPop.BgClickEvent");
    // Raised again before the second tap, yet m_fulladdisplaycnt must end at 1: a tap after the
    // skip may not count once more.
    Manager().m_gameresult_add_displaychk = true;
    Player::Tap("GameResultPop.BgClickEvent");

    const std::string total = "+" + std::to_string(StarGold(1) + StarGold(2) + StarGold(3));
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(Result().rewardgold->text, total);
    // Gives a count that was still running the time to change the label; the total has to stay.
    Player::Wait(3);
    EXPECT_EQ(Result().rewardgold->text, total);
    EXPECT_EQ(Manager().m_fulladdisplaycnt, 1);
}

TEST_F(StageResultTest, AKillAsTheResultOpensLosesNothing) {
    for (int stage : {3, 50}) {
        SCOPED_TRACE(stage);
        LaunchAt(stage);
        BeginPlay();
        Win(kTwoStars);
        // Nothing is waited for after the win, so gold, stars and progress must be saved by the
        // time the result opens and not at the end of its show.
        Relaunch();
        EXPECT_EQ(Match().m_StageIndex, stage + 1);
        EXPECT_EQ(Save().MyGold(), StarGold(1) + StarGold(2));
        EXPECT_EQ(Save().MyStar, 2);
        EXPECT_EQ(Save().GetBestStarCount(stage), 2);
    }
}

// The box is paid as the map opens it or as the game goes straight on, so a game that ends before then owes
// it.
TEST_F(StageResultTest, AGoldBoxIsPaidOnceHoweverTheGameGoesOnOrEnds) {
    constexpr int kBoxStage = 5;
    struct Way {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture anything. The helpers they
        // use are static, which makes that enough.
        void (*leave)();
        bool paysAtOnce;
    };
    const Way kWays[] = {
        {"straight on", [] { GoOn(); }, true},
        {"by the map",
         [] {
             Player::Tap("GameResultPop.PlayExit");
             Player::Wait(5);
         },
         true},
        {"killed at the result", [] {}, false},
        {"killed as the box opens",
         [] {
             // After 1.5 seconds the box is opening but unpaid; the way by the map above waits 5
             // and finds it paid.
             Player::Tap("GameResultPop.PlayExit");
             Player::Wait(1.5);
         },
         false},
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        LaunchAt(kBoxStage);
        const auto& boxes = TableDataManager::Instance().m_GoldBoxStage;
        // The search compares the stage of each box with kBoxStage, which has to be in the table
        // for the result to be dereferenced.
        const int boxGold = std::ranges::find(boxes, kBoxStage, &GoldBoxStage::stage)->gold;
        BeginPlay();
        Win();
        way.leave();
        EXPECT_EQ(Save().MyGold(), StarGold(1) + (way.paysAtOnce ? boxGold : 0));
        // The first relaunch pays a box that is still owed, and the second shows that it isn't
        // paid again.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            EXPECT_EQ(Match().m_StageIndex, kBoxStage + 1);
            EXPECT_EQ(Save().MyGold(), StarGold(1) + boxGold);
        }
    }
}

TEST_F(StageResultTest, AFirstClearGoesStraightOnOnce) {
    LaunchAt(3);
    BeginPlay();
    Win();
    // Three presses in all, the last with the popup already closed. The game must move on by one
    // stage, to 4 and not to 6.
    Result().nextlevelclick();
    GoOn();
    GoOn();
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(Match().m_StageIndex, 4);
    EXPECT_EQ(Route().totalNowStage, 3);
    EXPECT_THAT(OpenPopups(), ElementsAre(PopupType::Mission));
}

TEST_F(StageResultTest, TheExitShowsTheMapWhereTheTruckMovesOn) {
    LaunchAt(3);
    BeginPlay();
    Win();
    Player::Tap("GameResultPop.PlayExit");
    // Comes after the exit was chosen, so it must not start stage 4 in place of the map.
    GoOn();
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    Player::Wait(5);
    EXPECT_EQ(Route().totalNowStage, 3);
}

TEST_F(StageResultTest, AClearStillCountsWhenItsRestartIsAbandoned) {
    LaunchAt(3);
    BeginPlay();
    Win();
    // The clear has to be counted although the popup was left for a replay and that replay was
    // never finished.
    Restart();
    GoToWorldMap();
    Player::Wait(5);
    EXPECT_EQ(Route().totalNowStage, 3);
}

TEST_F(StageResultTest, AReplayedStageLeadsToTheMapAndMovesNothing) {
    LaunchAt(5);
    BeginPlay();
    GoToWorldMap();
    Replay(1);
    Win();
    EXPECT_THAT(Player::Texts(), Contains("Level 1"));
    GoOn();
    Player::Wait(5);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(Route().totalNowStage, 4);
    EXPECT_EQ(Save().MyGold(), StarGold(1)) << "the gold box of stage 5 stays shut";
    Relaunch();
    // Winning stage 1 must not set the player back to stage 2.
    EXPECT_EQ(Match().m_StageIndex, 5);
}

TEST_F(StageResultTest, TheLastStageLeadsToTheMapAndIsOfferedAgain) {
    // There is no stage after this one, so going on has to end at the map and the next launch has
    // to offer the same stage.
    LaunchAt(GameData::kRouteLength);
    BeginPlay();
    Win();
    GoOn();
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    Relaunch();
    EXPECT_EQ(Match().m_StageIndex, GameData::kRouteLength);
}

TEST_F(StageResultTest, TheVideoButtonPaysNothingWithoutAVideoAndIsBackAtTheNextResult) {
    LaunchAt(3);
    BeginPlay();
    Win();
    Player::Tap("GameResultPop.OnAdditionalCoinButtonClick");
    // Reports a finished video by hand after a tap that started none. The gold must remain that of
    // the first star.
    Result().RewardedAdCompletedHandler();
    EXPECT_FALSE(Player::CanTap("GameResultPop.OnAdditionalCoinButtonClick"));
    EXPECT_EQ(Save().MyGold(), StarGold(1));

    Restart();
    Win(kTwoStars);
    Player::Wait(3);
    EXPECT_TRUE(Player::CanTap("GameResultPop.OnAdditionalCoinButtonClick"));
}

}  // namespace

}  // namespace snackvolt
