/*
 * Tests ads from the request to the outcome, with a fake card as the screen and a local ad service
 * whose behaviour the settings choose. Watch reports at once only whether the request was taken;
 * the outcome arrives frames later as a character in outcomes. While a card is up, time stands
 * still and the sound is off, so tests also check that both come back. With the default settings a
 * video is granted unseen; LaunchWithRealAds has it shown.
 */
#include "ServicesTest.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "platform/AudioOutput.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"
#include "services/local/LocalAds.h"

namespace snackvolt {
namespace {

// Keeps the callback that ends an ad early: calling close plays the viewer who shuts the card, and
// an empty close means that no card is up.
struct FakeAdScreen final : Component, AdPresenter {
    void ShowAdCard(AdKind, float, Action closeEarly) override { close = std::move(closeEarly); }
    void HideAdCard() override { close = {}; }
    void ShowAdBanner(BannerPosition) override { showsBanner = true; }
    void HideAdBanner() override { showsBanner = false; }

    Action close;  ///< Set while the card is up.
    bool showsBanner = false;
};

class AdsTest : public ServicesTest {
protected:
    // The card member is initialised before this body runs, so the port is connected before a test
    // builds the services.
    AdsTest() { Port<AdPresenter>::Connect(card); }

    void LaunchWithRealAds() {
        settings.remoteConfig.adsActive = 2;
        Launch();
    }

    bool Watch() {
        return ADController::Instance().WatchRewardedVideo(
            screen, [this] { outcomes += '+'; }, [this] { outcomes += '-'; });
    }

    static int TimesAsked(std::string_view request) { return StandInFor<LocalAds>().TimesRecorded(request); }

    FakeAdScreen& card = Root().Add<FakeAdScreen>();
    std::string outcomes;  ///< A '+' for each video granted, a '-' for each that was not.
};

TEST_F(AdsTest, WithTheSwitchOffAVideoIsGrantedUnseenAndOnceForADoubleTap) {
    settings.ads.rewarded = settings.ads.interstitial = AdBehaviour::Unavailable;
    BuildServices(Root());
    EXPECT_FALSE(AdsFront::IsAnyAdReady()) << "the switch starts on";
    Player::RunFrames(1);

    EXPECT_TRUE(AdsFront::IsInterstitialReady());
    AdsFront::ShowInterstitial();
    EXPECT_TRUE(Watch());
    EXPECT_FALSE(Watch());
    // A video granted unseen still takes a moment: nothing after 17 frames, granted by the 19th.
    // Until then a second request is turned down.
    Player::RunFrames(17);
    EXPECT_EQ(outcomes, "");
    Player::RunFrames(2);
    EXPECT_EQ(outcomes, "+");
    EXPECT_EQ(TimesAsked("show rewarded video") + TimesAsked("show interstitial"), 0);
    EXPECT_FALSE(card.showsBanner);
}

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndIsGranted) {
    LaunchWithRealAds();
    const struct {
        AdBehaviour behaviour;
        const char* outcome;
    } kCases[] = {{AdBehaviour::Succeed, "+"},
                  {AdBehaviour::CloseEarly, "-"},
                  {AdBehaviour::Succeed, "+"},
                  {AdBehaviour::Fail, "-"},
                  {AdBehaviour::Unavailable, ""}};
    // A success follows the early close, so a video that was not granted must not spoil the next.
    // An unavailable one calls neither callback.
    for (const auto& video : kCases) {
        settings.ads.rewarded = video.behaviour;
        outcomes.clear();
        Watch();
        Player::RunFrames(5 * 60);
        EXPECT_EQ(outcomes, video.outcome) << static_cast<int>(video.behaviour);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(card.close);
    }
    EXPECT_TRUE(card.showsBanner);
}

TEST_F(AdsTest, TheGameIsFrozenAndMuteUnderTheCardAndComesBackAsItWas) {
    LaunchWithRealAds();
    // Starting from 0 as well shows that the old volume is brought back, not simply full volume.
    for (float volume : {1.0f, 0.0f}) {
        devices.audio->SetMasterVolume(volume);
        Watch();
        EXPECT_FALSE(card.close) << "the service answers on a later frame";
        Player::RunFrames(30);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(devices.audio->MasterVolume(), 0);

        card.close();
        Player::RunFrames(30);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(devices.audio->MasterVolume(), volume);
    }
    EXPECT_EQ(outcomes, "--");
}

TEST_F(AdsTest, AScreenThatClosesDuringItsVideoDoesNotBlockTheNext) {
    Launch();
    Watch();
    // The screen is off when the video would be granted, so that outcome is dropped; the single
    // '+' below belongs to the second request.
    screen.Object().SetActive(false);
    Player::RunFrames(60);
    screen.Object().SetActive(true);
    EXPECT_TRUE(Watch());
    Player::RunFrames(60);
    EXPECT_EQ(outcomes, "+");
}

TEST_F(AdsTest, ASceneThatEndsUnderAnAdLeavesTimeRunning) {
    LaunchWithRealAds();
    Watch();
    Player::RunFrames(5);
    engine.RegisterScene("next", BuildServices);
    engine.LoadScene("next");
    Player::RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(devices.audio->MasterVolume(), 1);
}

TEST_F(AdsTest, EverySecondChanceShowsAnInterstitialAndTheNextIsLoaded) {
    LaunchWithRealAds();
    // Time for the first interstitial to load; the longer wait in the loop lets one end and the
    // next load.
    Player::RunFrames(3 * 60);
    std::string shown;
    for (int chance = 0; chance < 4; ++chance) {
        ADController::Instance().UIInterShow();
        Player::RunFrames(2);
        shown += card.close && Time::Scale() == 0 ? 'y' : 'n';
        Player::RunFrames(4 * 60);
    }
    EXPECT_EQ(shown, "nyny");
}

TEST_F(AdsTest, WithoutAVideoAnInterstitialPaysAtOnce) {
    settings.ads.rewarded = AdBehaviour::Unavailable;
    LaunchWithRealAds();
    const auto offer = [this] {
        return ADController::Instance().WatchVideoOrInterstitial(screen, [this] { outcomes += '+'; });
    };
    EXPECT_FALSE(offer()) << "none is loaded yet";
    Player::RunFrames(3 * 60);
    EXPECT_TRUE(offer());
    // The loaded one has been used up. No frame runs between the offer and the check of outcomes,
    // so the payment is immediate.
    EXPECT_FALSE(offer());
    EXPECT_EQ(outcomes, "+");
}

TEST_F(AdsTest, RemovedAdsTakeTheBannerDownAndKeepItAndTheInterstitialsAway) {
    LaunchWithRealAds();
    Player::RunFrames(3 * 60);
    ASSERT_TRUE(card.showsBanner);
    ADController& glue = ADController::Instance();
    glue.SetValues();  // A fetch completes: its banner is on the way.
    AdsFront::RemoveAds();
    EXPECT_FALSE(card.showsBanner) << "at once";

    glue.SetValues();
    // Called twice, because only every second chance would show one.
    glue.UIInterShow();
    glue.UIInterShow();
    Player::RunFrames(60);
    EXPECT_FALSE(card.showsBanner);
    EXPECT_FALSE(card.close) << "an interstitial is up";
    EXPECT_EQ(TimesAsked("show interstitial"), 0);
}

TEST_F(AdsTest, AFailedInterstitialLoadIsRetriedLessAndLessOften) {
    settings.ads.interstitial = AdBehaviour::Unavailable;
    LaunchWithRealAds();
    Player::RunFrames(60 * 60);
    EXPECT_EQ(TimesAsked("load interstitial"), 6);

    settings.ads.interstitial = AdBehaviour::Succeed;
    // The next retry has to come round within these 600 frames; retries spaced further apart would
    // need a longer wait.
    Player::RunFrames(10 * 60);
    EXPECT_TRUE(AdsFront::IsInterstitialReady());
}

}  // namespace
}  // namespace snackvolt
