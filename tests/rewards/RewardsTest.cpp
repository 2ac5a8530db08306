/*
 * Launches the game with a fixed remote configuration, the ad behaviour chosen by the test and a
 * prepared preference store. The preparation runs in the callback given to LaunchAt, and
 * StartPlaying builds on LaunchWith to reach the board.
 */
#include "RewardsTest.h"

#include "services/Services.h"
#include "services/local/LocalAds.h"

namespace snackvolt {

void RewardsTest::LaunchWith(const Saved& saved, int stage) {
    LaunchAt(stage, [&](Devices& devices) {
        Settings& settings = Settings::Current();
        settings.remoteConfig = {.moneyPaypalVersion = 2, .adsActive = 2};
        settings.ads.rewarded = settings.ads.interstitial = ads;
        // Ads are kept short so that one fits within kAdSeconds, which is 0.6.
        settings.ads.seconds = 0.2f;
        devices.prefs->SetInt("IsPayPalActive", cashMode ? 1 : 0);
        devices.prefs->SetInt("IsAppRated", 1);
        // The caller's values are written last, so they can replace the defaults above, such as
        // IsAppRated.
        for (const auto& [key, value] : saved)
            devices.prefs->SetInt(key, value);
    });
}

void RewardsTest::StartPlaying(const Saved& saved, int stage) {
    LaunchWith(saved, stage);
    BeginPlay();
    // The first interstitial is loaded a little after the launch.
    Player::Wait(2);
}

void RewardsTest::Enter(std::string_view button) {
    Player::Tap(button);
    Player::Wait(1);
}

void RewardsTest::WinAgain() {
    Player::OpenStage(Match().m_StageIndex);
    Player::Wait(1);
    Win();
    Player::Wait(0.5);
}

int RewardsTest::InterstitialsShown() {
    return Services::Instance().Object().Find<LocalAds>()->TimesRecorded("show interstitial");
}

}  // namespace snackvolt
