/*
 * Checks the fortune wheel by comparing what the player sees with what is paid: the sector at the
 * top is found from the positions of the amounts, and the balance has to grow by that sector's
 * prize. Spins start from the button, for coins or a video, or from postTurnWheel, which charges
 * nothing and suits long runs. A prize is paid when the wheel stops, so the tests call LetStop
 * before they compare balances.
 */
#include <algorithm>

#include "RewardsTest.h"
#include "engine/graphics/Label.h"
#include "rewards/common/BuyButton.h"
#include "rewards/wheel/FortuneWheelManager.h"

namespace snackvolt {
namespace {

using namespace testing;

class WheelTest : public RewardsTest {
protected:
    static constexpr const char* kSpin = "FortuneWheelManager.TurnWheel";

    static FortuneWheelManager& Wheel() { return *Rewards().SpinScreen; }

    void OpenWith(int coins) {
        StartPlaying({{"CoinCount", coins}});
        Enter("UIManager.showSpin");
    }
    static void LetStop() {
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(Player::WaitUntil([] { return !Wheel().IsSpinning(); }));
    }

    /// The sector that a player sees at the top.
    static int UnderPointer() {
        // Goes by where the amounts stand in the world, not by the result the wheel has chosen, so
        // a wheel that stops in the wrong place is noticed.
        const auto height = [](const auto& sector) { return sector.amount->Object().Position().y; };
        return static_cast<int>(std::ranges::max_element(Wheel().sectors, {}, height) -
                                Wheel().sectors.begin());
    }
    /// Every amount reads from left to right, however the wheel stands.
    static bool AmountsAreUpright() {
        return std::ranges::all_of(Wheel().sectors, [](const auto& sector) {
            const Vec2 across = sector.amount->Object().LocalToWorld().xAxis;
            // A positive x rules out a text that stands on its head, and the bound on y allows a
            // tilt of at most a thousandth.
            return across.x > 0 && std::abs(across.y) < 1e-3f * across.x;
        });
    }
};

TEST_F(WheelTest, APaidSpinChargesOnceAndPaysFromTheRaisedPrice) {
    OpenWith(700);
    EXPECT_THAT(Player::Texts(), IsSupersetOf({"450", "600", "540", "1200", "120", "150", "210", "390"}));
    EXPECT_TRUE(AmountsAreUpright());
    Player::Tap(kSpin);
    Player::Wait(1);
    EXPECT_TRUE(AmountsAreUpright()) << "while it turns";
    // The second tap comes while the wheel turns. One price of 300 leaves 400 of the 700 coins,
    // which would even cover the raised price of 399, so only the running spin holds the tap back.
    Player::Tap(kSpin);
    Back();
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Data().spinCost.Get(), 399);

    LetStop();
    EXPECT_TRUE(AmountsAreUpright());
    // The same multiples of the price as above, with fractions cut off: 450 at a price of 300 is
    // one and a half times, and 399 gives 598.5, paid as 598.
    constexpr int kPrizesAt399[] = {598, 798, 718, 1596, 159, 199, 279, 518};
    EXPECT_EQ(Coins(), 400 + kPrizesAt399[UnderPointer()]);
    EXPECT_TRUE(Wheel().IsLive());
}

TEST_F(WheelTest, APlayerShortOfCoinsSpinsOnlyForAWatchedVideo) {
    for (AdBehaviour behaviour :
         {AdBehaviour::Succeed, AdBehaviour::CloseEarly, AdBehaviour::Fail, AdBehaviour::Unavailable}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        ads = behaviour;
        const bool hasVideo = ads != AdBehaviour::Unavailable;
        // One coin short of the price of 300.
        OpenWith(299);
        const BuyButton& button = *Wheel().TurnButton;
        EXPECT_EQ(button.ShownFace(), hasVideo ? BuyButton::Face::Video : BuyButton::Face::Coins);
        EXPECT_EQ(button.LooksActive(), hasVideo);

        Player::Tap(kSpin);
        Player::Wait(kAdSeconds);
        // Only a video watched to the end turns the wheel. Where there is no video, the tap brings
        // up the notice about missing coins instead, and it is gone a second later.
        EXPECT_EQ(Wheel().IsSpinning(), ads == AdBehaviour::Succeed);
        EXPECT_EQ(button.notEnoughCash->IsActive(), !hasVideo);
        Player::Wait(1);
        EXPECT_FALSE(button.notEnoughCash->IsActive());
        EXPECT_EQ(Coins(), 299);
        // A spin for a video leaves the price where it was.
        EXPECT_EQ(Data().spinCost.Get(), 300);
    }
}

TEST_F(WheelTest, ItPaysWhatThePointerShowsAndOneSpinInSixIsBig) {
    constexpr int kSpins = 240;
    constexpr int kSmallPrizes[] = {120, 150, 210, 390};
    cashMode = true;
    OpenWith(0);
    std::array<int, 8> stops{};
    for (int spin = 0; spin < kSpins; ++spin) {
        const int coins = Coins();
        const float dollars = Dollars();
        // Read before the spin, because a big prize lowers the reward for the next one.
        const float reward = Data().paypalReward.Get();
        Wheel().postTurnWheel();
        LetStop();
        const int sector = UnderPointer();
        // In cash mode the first four sectors pay dollars and the other four pay coins. The coin
        // prizes stay those of the price 300, since these spins do not raise it.
        const bool isBig = sector < 4;
        ++stops[sector];
        ASSERT_EQ(Coins(), coins + (isBig ? 0 : kSmallPrizes[sector - 4]));
        ASSERT_EQ(Dollars(), dollars + (isBig ? reward : 0));
        ASSERT_EQ(Data().paypalReward.Get() < reward, isBig);
    }
    EXPECT_THAT(stops, Each(Gt(0)));
    // One in six of 240 is 40, so 22 to 58 big prizes are accepted. The margin of 18 is about
    // three standard deviations, which leaves room for chance.
    EXPECT_NEAR(stops[0] + stops[1] + stops[2] + stops[3], kSpins / 6, 18);
}

}  // namespace
}  // namespace snackvolt
