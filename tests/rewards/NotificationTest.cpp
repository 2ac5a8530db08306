/*
 * Launches the game at a chosen moment, with a chosen remote setting and stored day, and checks
 * which notification is left pending. One test covers how an entry of the setting becomes a text
 * and a delay, one how days of use are counted, and one how leaving and returning plan and cancel.
 * The launch writes settings, preferences and clock before the game starts, so cashMode has to be
 * set before LaunchAt is called.
 */
#include <functional>

#include "RewardsTest.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "rewards/notifications/NotificationController.h"
#include "services/Services.h"
#include "services/outside/NotificationService.h"

namespace snackvolt {
namespace {

using testing::Optional;

class NotificationTest : public RewardsTest {
protected:
    /// Launches at that moment, in cash mode, with that remote setting.
    void LaunchAt(DateTime moment, std::string setting, std::string storedDay = {}) {
        RewardsTest::LaunchAt(3, [=, this](Devices& devices) {
            Settings& settings = Settings::Current();
            settings.remoteConfig = {.moneyPaypalVersion = 2, .adsActive = 2};
            settings.remoteSettings.notification = setting;
            devices.prefs->SetInt("IsPayPalActive", cashMode ? 1 : 0);
            devices.prefs->SetInt("IsAppRated", 1);
            // Without a stored day the preference stays unset, as for a player who has no earlier
            // day of use.
            if (!storedDay.empty()) devices.prefs->SetString("DailyNotification", storedDay);
            // Moves the clock by the difference, so the game starts at exactly the given moment.
            devices.clock->Advance(moment.SecondsSince(devices.clock->Now()));
        });
    }

    static const std::optional<Notification>& Pending() {
        return Services::Instance().notifications.Pending();
    }
    static int Day() { return Data().notificationDay.Get(); }
};

TEST_F(NotificationTest, PlansTheEntryOfTheDayOfUseForTomorrow) {
    log.ExpectError("The notification of day 0 has no hour: nine");
    log.ExpectError("The notification of day 0 has no text");
    log.ExpectError("The notification of day 0 is due at no time there is");
    cashMode = true;
    const struct {
        // Launched at 22:30, so 09:00 tomorrow is 1.5 + 9 hours away, or 630 minutes, and 20:00 is
        // 1290. On day 0 the first entry counts, and a setting with a single entry plans nothing.
        const char* setting;
        std::optional<Notification> planned;
    } kCases[] = {
        // Due at 09:00 and 20:00 tomorrow; the delays are those at the launch, and shrink as time passes.
        {"9;Hi;Play now|21;Back;Your bonus", Notification{"Hi", "Play now", 10 * 60 + 30}},
        {"some words|more words", Notification{"Snackvolt", "Get you daily reward!", 21 * 60 + 30}},
        {"9;Hi;Play now", std::nullopt},
        {"nine;Hi;Play now|21;Back;Your bonus", std::nullopt},
        // Due past the calendar's end, or already past.
        {"99999999;Hi;Play now|21;Back;Your bonus", std::nullopt},
        {"-30;Hi;Play now|21;Back;Your bonus", std::nullopt},
        {"9;Hi|21;Back;Your bonus", std::nullopt},
        {"|21;Back;Your bonus", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& known : kCases) {
        SCOPED_TRACE(known.setting);
        LaunchAt(DateTime::FromCivil(2031, 3, 1, 22, 30), known.setting);
        Player::Wait(1);
        // Removes what the launch itself has planned, so the cases that expect nothing are really
        // judged by the call below.
        Services::Instance().notifications.CancelPending();
        NotificationController::Instance().setNotification();
        std::optional<Notification> planned = known.planned;
        const double elapsed =
            Engine::Current().GetDevices().clock->Now().SecondsSince(DateTime::FromCivil(2031, 3, 1, 22, 30));
        // The delay is in whole minutes, rounded down. Five seconds after the launch 630 minutes
        // have become 629 and a bit, so 0 + 1 is taken off. This holds as long as the elapsed time
        // is not an exact number of minutes.
        if (planned) planned->delayMinutes -= static_cast<int>(elapsed / 60) + 1;
        EXPECT_EQ(Pending(), planned);
    }
}

TEST_F(NotificationTest, CountsEachNewDayOfUseOnceAndNothingOutOfCashMode) {
    LaunchAt(DateTime::FromCivil(2031, 3, 1, 9), "9;Hi;Play now|21;Back;Your bonus");
    EXPECT_EQ(Day(), 0);
    NotificationController::Instance().setNotification();
    EXPECT_EQ(Pending(), std::nullopt);

    // The launch is on 2 March 2031. The dates test whole days rather than parts of them:
    // 2030/12/31 is earlier although its month is later, 2030/03/02 differs in the year alone, and
    // 2032/01/01 is ahead although its month is earlier.
    const struct {
        const char* stored;
        int day;
    } kCases[] = {
        {"2031/03/02 00:00:00", 0},
        {"2031/03/01 00:00:00", 1},
        {"2030/12/31 00:00:00", 1},
        {"2030/03/02 00:00:00", 1},
        {"yesterday", 0},
        // Counted while the clock was ahead.
        {"2031/03/03 00:00:00", 0},
        {"2031/04/01 00:00:00", 0},
        {"2032/01/01 00:00:00", 0},
    };
    for (const auto& known : kCases) {
        SCOPED_TRACE(known.stored);
        LaunchAt(DateTime::FromCivil(2031, 3, 2, 9), "", known.stored);
        EXPECT_EQ(Day(), known.day);
        // Today is stored in each case, even over a day in the future or text that is no date, so
        // counting can go on from there tomorrow.
        EXPECT_EQ(Engine::Current().GetDevices().prefs->GetString("DailyNotification"),
                  "2031/03/02 00:00:00");
    }
}

TEST_F(NotificationTest, LeavingThePlayerPlansOneAndComingBackCancelsIt) {
    const auto leave = [] { Input::Current().onFocusLost.Raise(); };
    const auto comeBack = [] { Input::Current().onFocusGained.Raise(); };
    const auto sleep = [] { Engine::Current().onApplicationPause.Raise(true); };
    // The steps run in order. Coming back must cancel a plan whether it has been made or is still
    // waiting, and leaving twice must still end with one.
    const struct {
        const char* name;
        bool cashMode;
        std::vector<std::function<void()>> steps;
        bool planned;
    } kCases[] = {
        {"left", true, {leave}, true},
        {"left and back", true, {leave, comeBack}, false},
        {"back within the wait", true, {leave, [] { Player::Wait(0.2); }, comeBack}, false},
        {"minimised", true, {leave, sleep}, true},
        {"left twice", true, {leave, [] { Player::Wait(0.3); }, leave}, true},
        {"out of cash mode", false, {leave, sleep}, false},
    };
    for (const auto& known : kCases) {
        SCOPED_TRACE(known.name);
        cashMode = known.cashMode;
        LaunchAt(DateTime::FromCivil(2031, 3, 1, 22, 30), "9;Hi;Play now|21;Back;Your bonus");
        Player::Wait(1);
        // Cash mode has just planned one as it began.
        Services::Instance().notifications.CancelPending();
        for (const auto& step : known.steps)
            step();
        // Gives the short wait between leaving and planning time to pass, so an absent
        // notification means that none is coming.
        Player::Wait(0.6);
        EXPECT_EQ(Pending().has_value(), known.planned);
        if (known.planned) {
            // The day of use is 0, so the first entry of the setting is the one planned.
            EXPECT_EQ(Pending()->title, "Hi");
        }
    }
}

}  // namespace
}  // namespace snackvolt
