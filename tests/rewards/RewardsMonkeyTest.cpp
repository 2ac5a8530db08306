/*
 * Lets a Monkey play the game for 1500 actions under each of three ad outcomes, and stops at the
 * first action that throws, with the monkey's diary in the message.
 */
#include <gtest/gtest.h>

#include "platform/Devices.h"
#include "platform/Files.h"
#include "services/GlobalDataHandler.h"
#include "services/Settings.h"
#include "trials/Monkey.h"

namespace snackvolt {
namespace {

TEST(RewardsMonkey, FindsNoDeadEndWhateverTheAdsDo) {
    for (AdBehaviour ads : {AdBehaviour::Succeed, AdBehaviour::CloseEarly, AdBehaviour::Fail}) {
        SCOPED_TRACE(static_cast<int>(ads));
        // Made anew for each outcome, so that progress saved in one run does not reach the next.
        const TemporaryFolder dataFolder;
        // Holds a copy of ads, so it does not depend on the loop variable when the monkey calls
        // it.
        const auto prepare = [ads](Devices&) {
            Settings::Current().remoteConfig = {.moneyPaypalVersion = 2, .adsActive = 2};
            Settings::Current().ads.rewarded = Settings::Current().ads.interstitial = ads;
            GlobalDataHandler::setPayPalActive(true);
        };
        Monkey monkey{{.devices = {.dataFolder = dataFolder.Path()}, .prepare = prepare}};
        for (int action = 0; action < 1500; ++action)
            ASSERT_NO_THROW(monkey.Act()) << monkey.Diary();
        // The device store is the one thing that nothing but a whole video pays for.
        if (ads != AdBehaviour::Succeed) {
            EXPECT_EQ(Preference<int>{"CurrentSpinReward"}.Get(), 0);
        }
    }
}

}  // namespace
}  // namespace snackvolt
