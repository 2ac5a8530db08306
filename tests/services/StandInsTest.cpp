/*
 * Checks the local services that answer for the store, games service, attribution, privacy page,
 * ads, analytics, social features and haptics. A test changes the settings, makes a request and
 * runs frames, because answers come on a later frame and not from within the call. Fake screens
 * connected to ports receive what the player would see, and the recorded requests show what
 * reached the services that give no answer.
 */
#include "ServicesTest.h"
#include "engine/Port.h"
#include "services/local/GamesPresenter.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalServices.h"
#include "services/local/PurchasePresenter.h"
#include "services/outside/GamesService.h"
#include "services/wrappers/AnalyticsManager.h"

namespace snackvolt {
namespace {

// Keeps the last lists handed over, replacing the earlier ones, so a test has to ask for them
// again to see a change.
struct FakeGamesScreen final : Component, GamesPresenter {
    void ShowLeaderboards(std::vector<Best> shown) override { bests = std::move(shown); }
    void ShowAchievements(std::vector<std::string> shown) override { won = std::move(shown); }
    std::vector<Best> bests;
    std::vector<std::string> won;
};

// Holds on to the callback and doesn't answer, so the test decides when, how and how often the
// player answers. Calling it leaves it in place, which the repeated answer relies on.
struct FakePurchaseDialog final : Component, PurchasePresenter {
    void ConfirmPurchase(const Product&, std::function<void(bool)> onAnswer) override {
        answer = std::move(onAnswer);
    }
    std::function<void(bool)> answer;
};

class StandInsTest : public ServicesTest {
protected:
    void Buy() {
        Services::Instance().store.Purchase(screen, {.id = "gold"},
                                            [this](PurchaseResult result) { results.push_back(result); });
    }

    std::vector<PurchaseResult> results;
};

TEST_F(StandInsTest, APurchaseEndsAsTheSettingsSayLaterAndOnceForADoubleTap) {
    Launch();
    for (PurchaseResult result :
         {PurchaseResult::Succeeded, PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        // Changed while the services are running, so the setting has to be read for each purchase
        // and not once at launch. No dialog is connected, which leaves the decision to the
        // setting.
        settings.store.purchase = result;
        results.clear();
        Buy();
        // The second tap comes while the first purchase is still open and must add no result of
        // its own, even after five frames.
        Buy();
        EXPECT_TRUE(results.empty());
        Player::RunFrames(5);
        EXPECT_EQ(results, std::vector{result});
    }
}

TEST_F(StandInsTest, APurchaseWaitsForThePlayersFirstAnswer) {
    Launch();
    auto& dialog = Root().AddChild("Dialog").Add<FakePurchaseDialog>();
    Port<PurchasePresenter>::Connect(dialog);
    for (bool confirmed : {true, false}) {
        Buy();
        // A purchase has no time limit of its own: after 60 frames it still waits for the player.
        Player::RunFrames(60);
        dialog.answer(confirmed);
        // The opposite answer comes too late. If it counted, the results at the end would hold
        // more than one entry for each purchase.
        dialog.answer(!confirmed);
        Player::RunFrames(1);
    }
    Buy();
    // A dialog that goes away with its question open counts as a cancellation; otherwise the buyer
    // would never hear back.
    dialog.Object().Destroy();
    Player::RunFrames(2);
    EXPECT_EQ(results,
              (std::vector{PurchaseResult::Succeeded, PurchaseResult::Cancelled, PurchaseResult::Cancelled}));
}

TEST_F(StandInsTest, TheGamesServiceSignsInAsTheSettingsSayLaterAndStaysSignedIn) {
    Launch();
    GamesService& games = Services::Instance().gamesService;
    std::vector<bool> answers;
    const auto signIn = [&] {
        games.SignIn(screen, [&answers](bool signedIn) { answers.push_back(signedIn); });
    };

    settings.gamesService.signIn = SignInResult::Failed;
    signIn();
    EXPECT_TRUE(answers.empty());
    // The frame runs before the setting changes, so the first answer is a failure whether the
    // setting is read at the request or at the answer.
    Player::RunFrames(1);
    settings.gamesService.signIn = SignInResult::Succeeded;
    signIn();
    Player::RunFrames(1);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_TRUE(games.IsAuthenticated());

    settings.gamesService.signIn = SignInResult::Failed;
    signIn();
    Player::RunFrames(1);
    EXPECT_EQ(answers.back(), true) << "a player who is signed in stays so";
    // Only signing out ends the session; a later failed attempt doesn't.
    games.SignOut();
    EXPECT_FALSE(games.IsAuthenticated());
}

TEST_F(StandInsTest, TheGamesServiceKeepsTheBestScoresAndTheAchievementsWonOfAPlayerWhoIsSignedIn) {
    settings.gamesService.signedIn = true;
    Launch();
    auto& screenShown = Root().AddChild("Games").Add<FakeGamesScreen>();
    Port<GamesPresenter>::Connect(screenShown);
    GamesService& games = Services::Instance().gamesService;
    // What a damaged store holds is left out, and the rest kept.
    prefs.SetString("GamesService.Bests", "score:12|stage:x|:4|stars:9|");
    prefs.SetString("GamesService.Achievements", "first||bad id|");

    // The best goes from 12 to 300 to 5000, and 200 leaves it there.
    for (const int score : {300, 5000, 200})
        games.ReportScore("score", score);
    // The bar separates entries in the stored text, so an id that holds one would break the list
    // and is refused.
    games.ReportScore("bad|id", 7);
    // Half the progress wins nothing. "third" is won at 100, and "first" is already stored and
    // must not appear twice.
    games.ReportProgress("second", 50);
    games.ReportProgress("third", 100);
    games.ReportProgress("first", 100);
    games.ShowLeaderboardUI();
    games.ShowAchievementsUI();
    // Fatal, since the lines below index into the list.
    ASSERT_EQ(screenShown.bests.size(), 2);
    EXPECT_EQ(screenShown.bests[0].leaderboard, "score");
    EXPECT_EQ(screenShown.bests[0].value, 5000);
    EXPECT_EQ(screenShown.bests[1].leaderboard, "stars");
    EXPECT_EQ(screenShown.won, (std::vector<std::string>{"first", "third"}));

    settings.gamesService.signedIn = false;
    games.SignOut();
    // 9000 would beat 5000 and "fourth" would be a third achievement, had they been reported while
    // signed in.
    games.ReportScore("score", 9000);
    games.ReportProgress("fourth", 100);
    settings.gamesService.signedIn = true;
    games.ShowLeaderboardUI();
    games.ShowAchievementsUI();
    EXPECT_EQ(screenShown.bests[0].value, 5000) << "nobody was signed in";
    EXPECT_EQ(screenShown.won.size(), 2);
}

TEST_F(StandInsTest, AttributionAndThePrivacyPageComeFromTheSettings) {
    Launch();
    Services& services = Services::Instance();
    std::string heard;
    services.attribution.onAttributionChanged.Subscribe(
        screen, [&heard](const Attribution& source) { heard += source.network.value_or("none"); });
    // Makes both requests, checks that neither is answered within the call, and returns what one
    // frame brings. The answers are joined as they arrive, so the expected texts also fix that
    // attribution comes before the page.
    const auto ask = [&] {
        heard.clear();
        services.attribution.StartTracking({});
        services.dataPrivacy.FetchPrivacyUrl(
            screen, [&heard](const std::string& page) { heard += " " + page; },
            [&heard](const std::string&) { heard += " failed"; });
        EXPECT_EQ(heard, "");
        Player::RunFrames(1);
        return heard;
    };

    settings.attribution.network = "";
    EXPECT_EQ(ask(), "none failed");
    settings.attribution.network = "Posters";
    settings.addresses.dataPrivacyPage = "https://example.org";
    EXPECT_EQ(ask(), "Posters https://example.org");
}

TEST_F(StandInsTest, RequestsAreRecordedWithoutTheirKeys) {
    Launch();
    // Raised through the engine, as a real pause would be, so the "pause" record shows that the
    // ads listen for it.
    engine.onApplicationPause.Raise(true);
    Varnix::AnalyticsManager::Log("level_completed_level3");
    Haptics& haptics = Services::Instance().haptics;
    haptics.Play(Haptic::Success);
    // The flag is looked at when an effect is played, so the second one leaves no record.
    haptics.enabled = false;
    haptics.Play(Haptic::Light);

    using Records = std::deque<std::string>;
    EXPECT_EQ(StandInFor<LocalAds>().Records(), (Records{"initialize", "pause"}));
    EXPECT_EQ(StandInFor<LocalAnalytics>().Records(), (Records{"initialize", "level_completed_level3"}));
    EXPECT_EQ(StandInFor<LocalSocial>().Records(), (Records{"initialize", "activate"}));
    EXPECT_EQ(StandInFor<LocalHaptics>().Records(), Records{"success"});
    EXPECT_FALSE(log.Contains(settings.ads.applicationKey));
}

}  // namespace
}  // namespace snackvolt
