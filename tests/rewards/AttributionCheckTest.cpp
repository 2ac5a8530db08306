/*
 * Launches the game once for each row of a table of remote settings, device and source, and checks
 * whether cash mode came on. The launch callback fills in the row's values with the saved switch
 * at 0, and the result is read after a second of play.
 */
#include "RewardsTest.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

class AttributionCheckTest : public RewardsTest {};

TEST_F(AttributionCheckTest, OnlyARemoteSwitchAListedDeviceOrAPaidSourceTurnsOnCashMode) {
    // Two rows guard against chance matches: an empty id would equal the empty middle entry of
    // "a||b", and "null" would equal "null" as text. The network name is compared exactly, so
    // "organic" with a small o counts as a paid source.
    const struct Case {
        const char* what;
        bool brutePaypal;
        const char* excludeIDFA;
        const char* advertisingId;
        const char* network;
        bool cashMode;
    } kCases[] = {
        {"organic", false, "", "ad-1", "Organic", false},
        {"remote switch", true, "", "", "Organic", true},
        {"listed device", false, "x|ad-1|y", "ad-1", "Organic", true},
        {"unlisted device", false, "x|ad-2", "ad-1", "Organic", false},
        {"the list is null", false, "null", "null", "Organic", false},
        {"no advertising id", false, "a||b", "", "Organic", false},
        {"paid source", false, "", "", "Some Network", true},
        {"organic in other letters", false, "", "", "organic", true},
        {"no source", false, "", "", "", false},
    };
    for (const Case& known : kCases) {
        SCOPED_TRACE(known.what);
        LaunchAt(3, [&known](Devices& devices) {
            Settings& settings = Settings::Current();
            settings.remoteConfig = {.moneyPaypalVersion = 2, .adsActive = 2};
            settings.remoteSettings.brutePaypal = known.brutePaypal;
            settings.remoteSettings.excludeIDFA = known.excludeIDFA;
            settings.attribution.advertisingId = known.advertisingId;
            settings.attribution.network = known.network;
            devices.prefs->SetInt("IsPayPalActive", 0);
        });
        Player::Wait(1);
        EXPECT_EQ(GlobalDataHandler::isPayPalActive(), known.cashMode);
    }
}

}  // namespace
}  // namespace snackvolt
