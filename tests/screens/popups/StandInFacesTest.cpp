/*
 * Checks the cards that take the place of an ad and of a store's dialog: what they show, how they
 * are answered and what they report back. Both tests open them over the pause popup, whose resume
 * button must be out of reach while an ad runs and usable again after either card has closed.
 */
#include <optional>

#include "engine/Time.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"
#include "services/outside/StoreService.h"
#include "support/PopupTest.h"

namespace snackvolt {

namespace {

using namespace testing;

class StandInFacesTest : public PopupTest {
protected:
    void SetUp() override {
        LaunchAt(3, [](Devices&) { Settings::Current().remoteConfig.adsActive = 2; });
        BeginPlay();
        OpenAndAwait(PopupType::Pause);
    }
};

TEST_F(StandInFacesTest, AVideoRewardsOnlyThoseWhoWatchItToTheEnd) {
    const struct {
        const char* name;
        Action leave;
        bool rewarded;
    } cases[] = {{"watched", [] {}, true},
                 {"closed", [] { Player::Tap("AdCard.CloseClick"); }, false},
                 {"back key", Back, false}};
    for (const auto& [name, leave, rewarded] : cases) {
        SCOPED_TRACE(name);
        // Empty until one of the callbacks runs. An empty value equals neither true nor false, so
        // an ad that reports nothing fails the comparison as well.
        std::optional<bool> granted;
        ASSERT_TRUE(ADController::Instance().WatchRewardedVideo(
            Popups(), [&] { granted = true; }, [&] { granted = false; }));
        Player::Wait(1.5);
        // The game stands still behind the ad, while the ad's own countdown goes on: 1.5 seconds
        // in, it says 2 s. The 3 seconds waited below cover that rest, so the watched case needs
        // no action.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_THAT(Player::Buttons(), ElementsAre("AdCard.CloseClick"));
        EXPECT_THAT(Player::Texts(), Contains("Reward in 2 s"));

        leave();
        Player::Wait(3);
        EXPECT_EQ(granted, rewarded);
        EXPECT_TRUE(Player::CanTap("PausePop.resumeClick"));
    }
}

TEST_F(StandInFacesTest, APurchaseWaitsForItsConfirmation) {
    const struct {
        Action answer;
        PurchaseResult result;
    } cases[] = {{[] { Player::Tap("PurchaseDialog.BuyClick"); }, PurchaseResult::Succeeded},
                 {[] { Player::Tap("PurchaseDialog.CancelClick"); }, PurchaseResult::Cancelled},
                 {Back, PurchaseResult::Cancelled}};
    for (const auto& [answer, result] : cases) {
        // A list and not a single value, so that an answer reported twice would be seen. It must
        // be empty before the answer and hold exactly one result after it.
        std::vector<PurchaseResult> results;
        Services::Instance().store.Purchase(Popups(), {"gold", "A sack of gold", "$1.99"},
                                            [&](PurchaseResult how) { results.push_back(how); });
        Player::Wait(1);
        EXPECT_THAT(Player::Texts(), AllOf(Contains("$1.99"), Contains(HasSubstr("Nothing is charged"))));
        EXPECT_THAT(results, IsEmpty());

        answer();
        LetClose();
        EXPECT_THAT(results, ElementsAre(result));
        EXPECT_TRUE(Player::CanTap("PausePop.resumeClick"));
    }
}

}  // namespace

}  // namespace snackvolt
