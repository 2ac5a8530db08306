/*
 * Loads Settings from the program's resources together with a settings.json in a temporary folder,
 * and checks how the two are merged and how faults are reported. LoadWith writes the player's file
 * and loads at once, so each case starts from a whole new file.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    Settings LoadWith(const std::string& overrides) {
        Files::WriteWhole(folder / "settings.json", overrides);
        return Settings::Load(resources, folder.Path());
    }

    TemporaryFolder folder;
    Resources resources{Files::ProgramResourceFolder()};
};

TEST_F(SettingsTest, ByDefaultThereIsNoServerNoCashModeAndNoCheat) {
    // The folder holds no settings.json here, and that is not an error.
    const Settings settings = Settings::Load(resources, folder.Path());
    EXPECT_EQ(settings.rest.endpoint, "");
    EXPECT_LT(settings.remoteConfig.moneyPaypalVersion, 2);
    EXPECT_FALSE(settings.cheats.panel);
}

TEST_F(SettingsTest, ThePlayersFileOverridesOnlyWhatItNames) {
    const Settings defaults = Settings::Load(resources, "");
    // The file starts with a UTF-8 byte order mark, which some editors add and the loader has to
    // skip.
    const Settings settings = LoadWith(
        "\xEF\xBB\xBF"
        R"({"user_id": "pat", "ads": {"rewarded": "close_early"}, "store": {"purchase": "fail"},
                                           "preferences": {"salt": "6162636465666768"}})");
    EXPECT_EQ(settings.userId, "pat");
    EXPECT_EQ(settings.ads.rewarded, AdBehaviour::CloseEarly);
    EXPECT_EQ(settings.store.purchase, PurchaseResult::Failed);
    // The salt is written in hexadecimal, two digits to a byte, so 61 to 68 become the eight
    // letters a to h.
    EXPECT_EQ(settings.preferences.salt, "abcdefgh");
    // Objects are merged key by key: naming the salt leaves its neighbour at the default.
    EXPECT_EQ(settings.preferences.namePhrase, defaults.preferences.namePhrase);
}

TEST_F(SettingsTest, AFaultIsReportedByFileAndKeyWithoutItsValue) {
    // "hunter2" plays the private value, placed where a careless report would quote it. An unknown
    // key is a fault too, so a misspelt "userid" isn't silently ignored. 65536 is one above the
    // largest port, and 1e999 is too large for a double. A wrong choice is answered with the
    // accepted ones, of which close_early is looked for.
    const struct {
        const char* file;
        const char* report;
    } kCases[] = {
        {"", "line 1"},
        {"{\n\"promotion_code\": \"hunter2\n}", "line 2"},
        {"[]", "JSON object"},
        {R"({"ads": {"seconds": 1e999}})", "out of range"},
        {R"({"userid": "hunter2"})", "\"userid\" is not a setting"},
        {R"({"rest": "hunter2"})", "\"rest\" must be an object"},
        {R"({"rest": {"backup_key": "hunter2"}})", "rest.backup_key"},
        {R"({"rest": {"endpoint": "http://hunter2.example"}})", "rest.endpoint"},
        {R"({"preferences": {"salt": "hunter2"}})", "preferences.salt"},
        {R"({"time_server": {"port": 65536}})", "time_server.port"},
        {R"({"time_server": {"port": 1.5}})", "time_server.port"},
        {R"({"cheats": {"panel": 1}})", "cheats.panel"},
        {R"({"ads": {"rewarded": "hunter2"}})", "close_early"},
    };
    for (const auto& fault : kCases) {
        EXPECT_THAT([&] { LoadWith(fault.file); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(folder / "settings.json"),
                                                       HasSubstr(fault.report), Not(HasSubstr("hunter2")))))
            << fault.file;
    }
}

TEST_F(SettingsTest, TheDefaultsMustBeComplete) {
    // The overlay leaves user_id as the only default. The player's file is valid, so the error has
    // to come from the defaults themselves.
    resources.Overlay("settings", R"({"user_id": ""})");
    EXPECT_THAT([&] { LoadWith("{}"); },
                ThrowsMessage<SettingsError>(HasSubstr("\"promotion_code\" is missing")));
}

}  // namespace
}  // namespace snackvolt
