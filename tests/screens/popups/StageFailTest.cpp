/*
 * Runs stages into failure and follows what the player can do next. A match without moves opens
 * the offer to continue; from there the way leads back into the match with 5 moves, to the shop if
 * gold is short, or through the game over popup to a replay or the map. The pause tests check how
 * a replay counts as a fail and how the sound switches are saved.
 */
#include "core/DataManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "platform/Resources.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "support/PopupTest.h"

namespace snackvolt {

namespace {

using namespace testing;

constexpr const char* kContinue = "GameContinuePop.Click_Continue";

class ContinueTest : public PopupTest {
protected:
    static GameContinuePop& Offer() { return Popups().Get<GameContinuePop>(PopupType::GameContinue); }

    // Fails the stage without playing a move: takes the moves away and sends the match to the step
    // that leads to the offer. It first waits for the popups to close and the match to be idle,
    // since the last continue may still be under way. A failed ASSERT leaves this helper, not the
    // test that called it.
    static void FailAgain() {
        ASSERT_TRUE(Player::WaitUntil([] { return OpenPopups().empty() && Match().IsWaitingForMove(); }));
        Match().m_CSD.limit_Move = 0;
        Match().SetStep(StepType::Mission);
        Await(PopupType::GameContinue);
    }
};

TEST_F(ContinueTest, IsFreeUpToStageTwentyAndThenClimbsThePriceTable) {
    for (int stage : {20, 21}) {
        LaunchAt(stage);
        Save().AddGold(10'000);
        BeginPlay();
        // Positions in the price table. The last one comes twice because the price stops climbing
        // there: the fourth continue costs as much as the third.
        for (int position : {1, 2, 3, 3}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", price " << position);
            FailAgain();
            const int gold = Save().MyGold();
            Player::Tap(kContinue);
            // A second press straight after the tap. It must neither charge again nor add moves,
            // so the limit is 5 and not 10.
            Offer().Click_Continue();
            // Reads the stored value and not the one in memory, so the payment has to be written
            // by the time the tap is over.
            EXPECT_EQ(gold - SecurityPlayerPrefs::GetInt("MyGold"),
                      stage == 20 ? 0 : TableDataManager::Instance().Price(position));
            EXPECT_EQ(Match().m_CSD.limit_Move, 5);
        }
    }
}

TEST_F(ContinueTest, AContinuedStageCanBeWon) {
    LaunchAt(3);
    BeginPlay();
    Lose();
    Player::Tap(kContinue);
    // Pressed right after the tap, with no wait between, when the offer has only just been
    // accepted.
    Back();
    LetClose();
    ASSERT_THAT(OpenPopups(), IsEmpty()) << "the back key can't give up a stage that has been continued";
    Win();
    EXPECT_EQ(Popups().Top(), PopupType::GameResult);
}

TEST_F(ContinueTest, TooLittleGoldOpensTheShopAndThenTheButtonWorksAgain) {
    LaunchAt(21);
    BeginPlay();
    Lose();
    // One short of the price, so the tap must lead to the shop and give no moves. The missing
    // piece is added while the shop is open; the offer then shows the exact price as the player's
    // gold, and paying leaves 0.
    Save().AddGold(Offer().continuePrice - 1);
    Player::Tap(kContinue);
    Await(PopupType::Shop);
    EXPECT_EQ(Match().m_CSD.limit_Move, 0);

    Save().AddGold(1);
    Back();
    LetClose();
    EXPECT_EQ(Offer().nowgold->text, std::to_string(Offer().continuePrice));
    Player::Tap(kContinue);
    EXPECT_EQ(Save().MyGold(), 0);
    EXPECT_EQ(Match().m_CSD.limit_Move, 5);
}

TEST_F(ContinueTest, ThePackagesAreOfferedFromStageThirtyUntilAllAreBought) {
    // Stage 29 is one too early. At 30, three bought packages leave one to offer and four leave
    // none, so the first four flags decide.
    const struct {
        int stage;
        int bought;
        bool offered;
    } cases[] = {{29, 0, false}, {30, 3, true}, {30, 4, false}};
    for (const auto& [stage, bought, offered] : cases) {
        LaunchAt(stage);
        for (int package = 0; package < bought; ++package)
            Save().Store(GameData::kPackageFlags[package], true);
        BeginPlay();
        Lose();
        EXPECT_EQ(Player::CanTap("GameContinuePop.SpecialiconClick"), offered) << stage << ", " << bought;
    }
}

using GameOverTest = PopupTest;

TEST_F(GameOverTest, GivingUpShowsTheMapAndMovesNothing) {
    LaunchAt(5);
    BeginPlay();
    Lose();
    Player::Tap("GameContinuePop.Click_EndGame");
    Await(PopupType::GameOver);
    Player::Tap("GameOverPop.GameoverExit");
    Player::Wait(5);

    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    // Counts the stages behind the player, so 4 belongs to stage 5 and a fail must not raise it.
    EXPECT_EQ(Route().totalNowStage, 4);
    EXPECT_EQ(Save().MyGold(), 0) << "the stage's gold box stays shut";
    EXPECT_EQ(Save().SSD_GetData(5).TotalFailCnt, 1);
}

TEST_F(GameOverTest, NamesAndReplaysTheStageThatWasPlayed) {
    LaunchAt(9);
    BeginPlay();
    // Starts another stage than the one launched, so a popup that named the player's furthest
    // stage would say 9 and not 3.
    Manager().GameStart(3);
    BeginPlay();
    Lose();
    // On an offer that hasn't been accepted, the back key gives up the stage.
    Back();
    Await(PopupType::GameOver);
    EXPECT_THAT(Player::Texts(), Contains("Level 3"));

    Player::Tap("GameOverPop.replayclick");
    BeginPlay();
    EXPECT_EQ(Match().m_StageIndex, 3);
    EXPECT_EQ(Match().m_CSD.limit_Move, 1);
}

TEST_F(GameOverTest, AStageThatCannotBeReadLeadsToTheMapWithAMessage) {
    LaunchAt(3);
    BeginPlay();
    // Broken after the match has begun, so the running stage was read from good data and the
    // replay from the pause popup is the first to meet the fault.
    GetDevices().resources->Overlay(DataManager::StageResource(3), "{");
    log.ExpectError("Data/Stage/3.txt: not valid JSON");
    OpenAndAwait(PopupType::Pause);
    Player::Tap("PausePop.moveToGameinfo");
    Await(PopupType::Notice);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(Player::Texts(), Contains(StartsWith("Level 3 can't be played.")));
}

using PauseTest = PopupTest;

TEST_F(PauseTest, ReplayingCountsAsAFailOnlyWithFewMovesLeft) {
    LaunchAt(3);
    // Both rounds share one launch, and the second BeginPlay enters the replay that the first
    // round asked for. The count is therefore a running one: still 0 after leaving with 6 moves, 1
    // after leaving with 5.
    for (int movesLeft : {6, 5}) {
        BeginPlay();
        Match().m_CSD.limit_Move = movesLeft;
        OpenAndAwait(PopupType::Pause);
        Player::Tap("PausePop.moveToGameinfo");
        EXPECT_THAT(Player::Buttons(), IsEmpty()) << "nothing else can be chosen as well";
        EXPECT_EQ(Save().SSD_GetData(3).FailCount, movesLeft == 5 ? 1 : 0);
    }
}

TEST_F(PauseTest, TheSoundSwitchesAreSavedAndMusicWaitsForAFade) {
    LaunchAt(3);
    BeginPlay();
    OpenAndAwait(PopupType::Pause);
    // During a fade the music switch must do nothing, so the setting is still on after the first
    // tap. The same tap works once the fade is over.
    SoundManager::Instance().isFading = true;
    Player::Tap("PausePop.BGSoundSetting");
    EXPECT_TRUE(Save().Bg_Snd);

    SoundManager::Instance().isFading = false;
    Player::Tap("PausePop.BGSoundSetting");
    Player::Tap("PausePop.EffectSoundSetting");
    EXPECT_FALSE(SoundManager::Instance().isBGMPlaying);
    Relaunch();
    EXPECT_FALSE(SoundManager::Instance().isBGM);
    EXPECT_FALSE(SoundManager::Instance().isEffect);
}

}  // namespace

}  // namespace snackvolt
