/*
 * Drives the dollar offers that come up during play: a bubble that returns on a timer, a button
 * brought by a banner or by enough swaps, and another earned by a long chain of bubbles. A test
 * sets cashMode and ads, starts a stage, lets time run through Player, and then reads the dollar
 * balance or the state of BonusController. The fields have to be set before StartPlaying, which
 * hands them to the launch; later changes to the ads go through AdSettings.
 */
#include "RewardsTest.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Label.h"
#include "rewards/offers/AudioController.h"
#include "rewards/offers/BonusController.h"

namespace snackvolt {
namespace {

using namespace testing;

class OffersTest : public RewardsTest {
protected:
    static constexpr const char* kButton = "BonusController.videoBonusPaypal#0";
    static constexpr const char* kBubble = "BonusController.videoBonusPaypal#1";

    OffersTest() { cashMode = true; }

    static BonusController& Bonus() { return BonusController::Instance(); }
    static bool IsBubbleUp() { return Bonus().paypalBubble->IsLive(); }
    // Measures the wait on the engine's clock and gives up after 60 seconds. A timeout is recorded
    // as a failure but does not end the test, so the figure returned is then only the time waited.
    static double SecondsUntil(const std::function<bool()>& done) {
        const double start = Time::Now();
        EXPECT_TRUE(Player::WaitUntil(done, 60));
        return Time::Now() - start;
    }
    // The tests tap the button right after this, so the half second has to cover its appearance.
    static void ShowWordBanner() {
        Port<BonusOffers>::Get().setPaypalBonus();
        Player::Wait(0.5);
    }
};

TEST_F(OffersTest, TheBubbleComesAndGoesAndPaysOnce) {
    StartPlaying();
    SecondsUntil(IsBubbleUp);
    EXPECT_NEAR(SecondsUntil([] { return !IsBubbleUp(); }), 10.25, 0.05);
    // The gap is counted from the moment the bubble went away, because the wait above ended there.
    EXPECT_THAT(SecondsUntil(IsBubbleUp), AllOf(Ge(25), Le(27.1)));

    Player::Wait(1);
    Player::Tap(kBubble);
    SecondsUntil([] { return Dollars() > 0; });
    // The bubble must refuse a second tap as soon as the dollars arrive, even if it is still on
    // its way off the screen.
    EXPECT_FALSE(Player::CanTap(kBubble));
    Player::Wait(1);
    EXPECT_FALSE(IsBubbleUp());
    EXPECT_EQ(Dollars(), 8.5f);
}

TEST_F(OffersTest, NothingIsOfferedWithoutItsConditions) {
    // The first two rows each break one condition and expect neither offer. The last has a
    // StartNoVid of 1, where the other tests use 2 or more: that keeps the button away but not the
    // bubble.
    const struct {
        const char* name;
        bool cashMode;
        AdBehaviour ads;
        int freeRewards;
        bool bubble;
    } cases[] = {{"not in cash mode", false, AdBehaviour::Succeed, 2, false},
                 {"no ads", true, AdBehaviour::Unavailable, 2, false},
                 {"a new player", true, AdBehaviour::Succeed, 1, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        cashMode = each.cashMode;
        ads = each.ads;
        StartPlaying({{"StartNoVid", each.freeRewards}});
        ShowWordBanner();
        // The button has two ways in, the banner and this direct call, and both have to refuse.
        Bonus().initiatePaypalBonus();
        Player::Wait(2);
        EXPECT_FALSE(Player::CanTap(kButton));
        EXPECT_FALSE(Bonus().appreciation->IsLive());
        // WaitUntil returns whether the bubble came in time, so a row that expects none sits
        // through the full 40 seconds.
        EXPECT_EQ(Player::WaitUntil(IsBubbleUp, 40), each.bubble);
    }
}

TEST_F(OffersTest, TheButtonStaysItsTimeUnlessItHasPaid) {
    ads = AdBehaviour::CloseEarly;
    StartPlaying({{"StartNoVid", 2}});
    ShowWordBanner();
    Player::Tap(kButton);
    Player::Wait(10);
    EXPECT_EQ(Dollars(), 0);
    ShowWordBanner();
    // ShowWordBanner has already used half a second, so 4.6 here means that an unpaid button stays
    // for about 5.1 seconds in all.
    EXPECT_NEAR(SecondsUntil([] { return !Bonus().isPaypalBonus; }), 4.6, 0.2);

    // An interstitial stands in for a video, and pays whether it is watched or not.
    AdSettings().rewarded = AdBehaviour::Unavailable;
    ShowWordBanner();
    Player::Tap(kButton);
    // No wait stands between the tap and this check: the money must be there when the tap returns.
    EXPECT_EQ(Dollars(), 8.5f);
    EXPECT_EQ(InterstitialsShown(), 1);
    Player::Wait(0.3);
    EXPECT_FALSE(Player::CanTap(kButton));
    // Payment cuts the offer short, to less than a second against the 4.6 of the unpaid one.
    EXPECT_LT(SecondsUntil([] { return !Bonus().isPaypalBonus; }), 1);
}

TEST_F(OffersTest, EnoughSwapsEarnPraiseThatTurnsIntoTheButton) {
    StartPlaying({{"StartNoVid", 2}});
    Bonus().bonusTarget = 30;
    for (int swap = 0; swap < 30; ++swap)
        Match().SwitchingApply.Raise();
    // The target has to be passed, not just met: 30 swaps do nothing yet, and the 31st brings the
    // praise.
    EXPECT_FALSE(Bonus().isBonusActive);
    Match().SwitchingApply.Raise();
    Player::Wait(0.5);
    EXPECT_THAT(Player::Texts(), Contains(AnyOf("Awesome!!", "Sweet!!", "Amazing!!")));
    Player::Wait(1.5);
    EXPECT_TRUE(Player::CanTap(kButton));
    EXPECT_FALSE(Bonus().isBonusActive);
}

TEST_F(OffersTest, AChainOfMoreThanThreeBubblesEarnsAnOffer) {
    StartPlaying({{"StartNoVid", 3}});
    auto& chains = Find<Sandreef::AudioController>();
    for (int length : {3, 4}) {
        // The loop adds length + 1 bubbles and removeBubble takes one back. For length 3 that is
        // four added and one removed, with a pitch of 1.3; length 4 gives 1.4 and is the first to
        // earn the offer.
        for (int bubble = 0; bubble <= length; ++bubble)
            chains.addBubble();
        chains.removeBubble();
        EXPECT_FLOAT_EQ(chains.currentPitch, 1 + 0.1f * length);
        chains.popBubble();
        chains.pitchReset();
        Player::Wait(2);
        EXPECT_EQ(Player::CanTap("AudioController.videoBonusPaypal"), length == 4);
    }
    Player::Tap("AudioController.videoBonusPaypal");
    Player::Wait(kAdSeconds);
    EXPECT_EQ(Dollars(), 8.5f);
}

}  // namespace
}  // namespace snackvolt
