/*
 * Wins stages, answers the result screen in different ways and checks what is paid and where the
 * game goes next. With cash mode off the buttons decide about coins; with it on, the coins arrive
 * with the win and the buttons decide about dollars. Taps go through Player as a user's would,
 * while direct calls to a screen's methods act as presses that come too often or too late.
 */
#include "RewardsTest.h"
#include "core/GameManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "rewards/levelend/EndController.h"
#include "rewards/levelend/RewardManager.h"
#include "rewards/stores/DeviceStoreHandler.h"

namespace snackvolt {
namespace {

using namespace testing;

class LevelEndTest : public RewardsTest {
protected:
    static EndController& Screen() { return Find<EndController>(); }
};

TEST_F(LevelEndTest, EveryAnswerGoesOnAndOnlyAnEarnedOnePays) {
    // An ad that isn't available still pays the 100 coins, while one that is closed early or fails
    // pays nothing.
    const struct {
        const char* name;
        AdBehaviour ads;
        bool online;
        const char* button;
        int coins;
    } cases[] = {
        {"watched", AdBehaviour::Succeed, true, "EndController.contVid", 100},
        {"closed early", AdBehaviour::CloseEarly, true, "EndController.contVid", 0},
        {"failed", AdBehaviour::Fail, true, "EndController.contVid", 0},
        {"no ad to watch", AdBehaviour::Unavailable, true, "EndController.contVid", 100},
        {"offline", AdBehaviour::Unavailable, false, "EndController.cont", 100},
        {"declined", AdBehaviour::Succeed, true, "EndController.loose", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ads = each.ads;
        StartPlaying({}, 5);
        AdSettings().online = each.online;
        Win();
        EXPECT_THAT(Player::Texts(), IsSupersetOf({"+ 100", "6", "LEVEL 6", "7"}));
        Player::TapWhenReady(each.button);
        Await(PopupType::Mission);
        EXPECT_EQ(Coins(), each.coins);
        // A payment raises the next reward from 100 to 110, and an unpaid level leaves it as it
        // was.
        EXPECT_EQ(Data().cashReward.Get(), each.coins > 0 ? 110 : 100);
        EXPECT_EQ(Match().m_StageIndex, 6);
        EXPECT_FALSE(Screen().IsLive());
    }
}

TEST_F(LevelEndTest, OneOpeningPaysOnceHoweverItIsPressedOrLeft) {
    ads = AdBehaviour::Unavailable;
    StartPlaying();
    Win();
    // The three ways out are used again and again with no wait between them, and together they
    // still pay 100 once.
    for (int press = 0; press < 3; ++press) {
        Screen().contVid();
        Screen().cont();
        Back();
    }
    EXPECT_THAT(Player::Buttons(), IsEmpty());
    Await(PopupType::Mission);
    EXPECT_EQ(Coins(), 100);

    // The exit is pressed first, so the result closes while the coins are in the air.
    BeginPlay();
    Win();
    Player::Wait(1);
    Player::Tap("GameResultPop.PlayExit");
    Player::Tap("EndController.contVid");
    Player::Wait(3);
    // The first win paid 100 and the second 110, as the reward had grown by ten.
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(Screen().IsLive());
}

TEST_F(LevelEndTest, AReplayedStageDoesNotCountAsALevel) {
    StartPlaying();
    Win();
    EXPECT_EQ(Data().levelCleared.Get(), 3);
    WinAgain();
    EXPECT_EQ(Data().levelCleared.Get(), 3);
}

TEST_F(LevelEndTest, TheLastStageIsFollowedByNoneThatDoesNotExist) {
    StartPlaying({}, GameData::kRouteLength);
    Win();
    EXPECT_THAT(Player::Texts(), Contains("LEVEL 500"));
    EXPECT_THAT(Player::Texts(), Not(Contains("501")));
}

TEST_F(LevelEndTest, EverySecondRefusalShowsAnInterstitial) {
    StartPlaying();
    // These are running totals after one to four refusals, so the second and the fourth add one
    // each.
    for (int shown : {0, 1, 1, 2}) {
        WinAgain();
        Player::TapWhenReady("EndController.loose");
        Player::Wait(2);
        EXPECT_EQ(InterstitialsShown(), shown);
    }
}

TEST_F(LevelEndTest, TheDollarTrackTakesEightLevels) {
    cashMode = true;
    StartPlaying();
    // A level adds an eighth to the progress. Every second one fills the reward bar further and
    // opens the panel, and from the fourth on the dollars need a video. The eighth would reach 1
    // but starts the track over at 0.0659.
    const struct {
        float progress;
        float rewardFill;
        bool opensPanel;
        bool needsVideo;
    } levels[] = {{0.125f, 0.2f, false, false}, {0.25f, 0.4f, true, false},  {0.375f, 0.4f, false, false},
                  {0.5f, 0.6f, true, true},     {0.625f, 0.6f, false, true}, {0.75f, 0.8f, true, true},
                  {0.875f, 0.8f, false, true},  {0.0659f, 0.2f, true, true}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.progress);
        // Both sums are taken before the win, because a payment changes the reward on offer. The
        // coins are compared before any button is pressed, the dollars only after the button and
        // the wait.
        const int coins = Coins() + Data().cashReward.Get();
        const float dollars = Dollars() + Data().paypalReward.Get();
        WinAgain();
        EXPECT_EQ(Coins(), coins);
        EXPECT_NEAR(Data().paypalProgress.Get(), level.progress, 1e-5);
        EXPECT_NEAR(Screen().rewardBar->fillAmount, level.rewardFill, 1e-5);
        ASSERT_EQ(Find<RewardManager>().IsLive(), level.opensPanel);
        // The panel is left unanswered, so its own offer adds nothing to the dollars compared
        // below.
        if (level.opensPanel) Back();
        Player::TapWhenReady(level.needsVideo ? "EndController.contVid" : "EndController.cont");
        Player::Wait(4);
        EXPECT_FLOAT_EQ(Dollars(), dollars);
    }
}

TEST_F(LevelEndTest, OfflineTheDollarsStopAfterTheFreeOnes) {
    cashMode = true;
    ads = AdBehaviour::Unavailable;
    // The track above gives its first three levels without a video. With 3 already counted, this
    // win raises the count to 4 and, with no ad to watch, pays no dollars.
    StartPlaying({{"StartNoVid", 3}});
    AdSettings().online = false;
    Win();
    Player::TapWhenReady("EndController.cont");
    Await(PopupType::Mission);
    EXPECT_EQ(Data().startNoVid.Get(), 4);
    EXPECT_EQ(Dollars(), 0);
}

TEST_F(LevelEndTest, CashModeComingOnAddsTheDollarOfferToTheCoins) {
    StartPlaying();
    Win();
    // The mode changes while the result is open. The first press then pays the 100 coins already
    // offered, and the second takes the 8.5 dollars that were added.
    GlobalDataHandler::setPayPalActive(true);
    Player::TapWhenReady("EndController.contVid");
    Player::TapWhenReady("EndController.cont");
    Await(PopupType::Mission);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Dollars(), 8.5f);
}

TEST_F(LevelEndTest, TheCashPanelPaysOnceForAWatchedVideo) {
    const struct {
        AdBehaviour ads;
        bool pays;
        bool closes;
    } cases[] = {{AdBehaviour::Succeed, true, true},
                 {AdBehaviour::CloseEarly, false, true},
                 {AdBehaviour::Fail, false, true},
                 {AdBehaviour::Unavailable, false, false}};
    cashMode = true;
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.ads));
        ads = each.ads;
        // With one win already counted, the next is a second one and opens the panel, as at
        // progress 0.25 in the track above.
        StartPlaying({{"RewardCount", 1}});
        Win();
        auto& panel = Find<RewardManager>();
        Player::TapWhenReady("RewardManager.videoBonus");
        Player::Wait(kAdSeconds);
        // The tap has had its ad by now, so this second call must not lead to a second payment.
        panel.videoBonus();
        Player::Wait(2.6);
        EXPECT_EQ(Dollars(), each.pays ? 8.5f : 0);
        // A payment adds three spins, from 3 to 6, and moves the offer on from 8.50 to 8.36.
        EXPECT_EQ(Rewards().DeviceStoreScreen->totalSpinReward.Get(), each.pays ? 6 : 3);
        EXPECT_EQ(panel.IsLive(), !each.closes);
        EXPECT_THAT(Player::Texts(), Contains(each.pays ? "+ $8.36 USD" : "+ $8.50 USD"));
    }
}

}  // namespace
}  // namespace snackvolt
