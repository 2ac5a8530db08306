/*
 * Checks the balances, rewards, prices, unlocked skins, cash mode and rating prompt that
 * GlobalDataHandler keeps for the player. A test builds the services on a bare engine, changes
 * values through the handler or directly in the stored preferences, and reads the outcome from
 * labels, preferences or scene objects. Work that the handler does over time shows only after
 * Player::RunFrames, so the number of frames run is part of what is checked.
 */
#include <climits>

#include "ServicesTest.h"
#include "engine/Port.h"
#include "engine/graphics/Label.h"
#include "services/GlobalDataHandler.h"
#include "services/RewardScreens.h"
#include "services/outside/RemoteConfig.h"

namespace snackvolt {
namespace {

// Takes the place of the reward screens behind their port and counts the calls, so a test can tell
// whether a fetch reached them.
struct CountingScreens final : Component, RewardScreens {
    void checkUI() override { ++checks; }
    int checks = 0;
};

class GlobalDataHandlerTest : public ServicesTest {
protected:
    static GlobalDataHandler& Data() { return GlobalDataHandler::Instance(); }
};

TEST_F(GlobalDataHandlerTest, BalancesAreShownAndNeverGoBelowZero) {
    // Stored before the services are built, so the balance under test comes from storage and not
    // from addCoins.
    prefs.SetInt("CoinCount", 299);
    BuildServices(Root());
    Label& coins = Root().AddChild("Coins").Add<Label>();
    Label& dollars = Root().AddChild("Dollars").Add<Label>();
    Data().coinText = coins;
    Data().paypalText = dollars;
    Player::RunFrames(1);
    EXPECT_EQ(dollars.text, "$0.000");

    // A refused payment changes neither balance nor label: 299 - 300 would be -1. Spending exactly
    // 299 is allowed and leaves 0. Success is reported as the text "null".
    EXPECT_EQ(Data().addCoins(-300), "insufficientamount");
    EXPECT_EQ(coins.text, "299");
    EXPECT_EQ(Data().addCoins(-299), "null");
    EXPECT_EQ(coins.text, "0");

    Data().addPaypal(8.5f);
    EXPECT_EQ(Data().addPaypal(-8.6f), "insufficientamount");
    EXPECT_EQ(dollars.text, "$8.500");
    EXPECT_EQ(Data().addPaypal(-8.5f), "null");
    // The fallback of -1 tells a stored zero from a value that was never written.
    EXPECT_EQ(prefs.GetFloat("PaypalCount", -1), 0);
}

TEST_F(GlobalDataHandlerTest, RewardsAndPricesGrowUpToTheLargestInteger) {
    Launch();
    const struct {
        Preference<int>& value;
        void (GlobalDataHandler::*redeem)();
        std::vector<int> series;
    } kCases[] = {
        {Data().cashReward, &GlobalDataHandler::redeemCashReward, {100, 110, 121, 133, 146, 160}},
        {Data().spinCost, &GlobalDataHandler::redeemSpinCost, {300, 399, 530, 704, 936}},
        {Data().storeCost, &GlobalDataHandler::redeemStoreCost, {500, 1225, 3001, 7352}},
    };
    // The fraction is dropped at every step and the next step starts from the shortened value: 121
    // grows by a tenth to 133.1, kept as 133, then to 146.3, kept as 146.
    for (const auto& growth : kCases) {
        for (int expected : growth.series) {
            EXPECT_EQ(growth.value.Get(), expected);
            (Data().*growth.redeem)();
        }
        // Enough steps for the slowest series, which grows by a tenth from 176 and needs about 170
        // more to reach the limit. The value must then stay there and not wrap to a negative
        // number.
        for (int payout = 0; payout < 300; ++payout)
            (Data().*growth.redeem)();
        EXPECT_EQ(growth.value.Get(), INT_MAX);
    }

    Data().addCoins(INT_MAX);
    // Adding to a full balance still counts as a success; the sum is held at INT_MAX.
    EXPECT_EQ(Data().addCoins(INT_MAX), "null");
    EXPECT_EQ(Data().coins.Get(), INT_MAX);

    Data().redeemPaypalReward();
    Data().redeemPaypalReward();
    EXPECT_NEAR(Data().paypalReward.Get(), 8.2133, 1e-4);
}

TEST_F(GlobalDataHandlerTest, AListIsStoredAsTextAndADamagedOneReadsAsItsDefault) {
    Launch();
    Data().unlockedSkins.Set({1, 3});
    EXPECT_EQ(prefs.GetString("UnlockedSkins"), "1|3");
    EXPECT_EQ(Data().unlockedSkins.Get(), (std::vector{1, 3}));

    // One bad item spoils the whole list. Each damaged text but the empty one holds a 2, so a
    // reader that kept the good part would give {2} and not the default {1}. The last number
    // doesn't fit an int.
    for (const char* text : {"", "2|", "|2", "2|x", "2,3", "2|99999999999"}) {
        prefs.SetString("UnlockedSkins", text);
        EXPECT_EQ(Data().unlockedSkins.Get(), std::vector{1}) << text;
    }
}

TEST_F(GlobalDataHandlerTest, CashModeNeedsTheStoredFlagAndAFetchedVersion) {
    auto& screens = Root().Add<CountingScreens>();
    Port<RewardScreens>::Connect(screens);
    settings.remoteConfig.moneyPaypalVersion = 2;
    BuildServices(Root());
    // Version 2 is configured, but no frame has run since the services were built, so it hasn't
    // arrived and the flag alone must not switch cash mode on.
    GlobalDataHandler::setPayPalActive(true);
    EXPECT_FALSE(GlobalDataHandler::isPayPalActive());
    EXPECT_FALSE(*GlobalDataHandler::isConfigFetched);

    const struct {
        int flag;
        float version;
        bool cashMode;
    } kCases[] = {{1, 2, true}, {1, 1.9f, false}, {2, 2, false}, {0, 3, false}};
    for (const auto& fetch : kCases) {
        prefs.SetInt("IsPayPalActive", fetch.flag);
        settings.remoteConfig.moneyPaypalVersion = fetch.version;
        screens.checks = 0;
        Services::Instance().remoteConfig.Fetch();
        Player::RunFrames(1);
        EXPECT_EQ(GlobalDataHandler::isPayPalActive(), fetch.cashMode) << fetch.flag << " " << fetch.version;
        // The screens are told by version alone: {2, 2} and {0, 3} reach them although cash mode
        // stays off.
        EXPECT_EQ(screens.checks > 0, fetch.version >= 2);
    }
    EXPECT_TRUE(*GlobalDataHandler::isConfigFetched);
}

TEST_F(GlobalDataHandlerTest, TheRateBoxOpensAtThreeLevelsUntilTheGameIsRated) {
    Launch();
    GameObject& box = Root().AddInactiveChild("RateBox");
    Data().ratePage = box;
    const auto levelsThatAsk = [&box] {
        std::vector<int> levels;
        for (int level = 0; level <= 25; ++level) {
            box.SetActive(false);
            Data().levelCleared.Set(level);
            // The box must stay shut for 29 frames after the level is set and may open on the
            // 30th, so a change to that delay fails here.
            Player::RunFrames(29);
            EXPECT_FALSE(box.IsActive());
            Player::RunFrames(1);
            if (box.IsActive()) levels.push_back(level);
        }
        return levels;
    };

    EXPECT_EQ(levelsThatAsk(), (std::vector{5, 12, 20}));
    Data().isAppRated.Set(true);
    EXPECT_EQ(levelsThatAsk(), std::vector<int>{});
}

}  // namespace
}  // namespace snackvolt
