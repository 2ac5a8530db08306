/*
 * Pins calendar arithmetic and the system clock to known values. Dates are built from civil
 * fields, moved by days, seconds or milliseconds, and compared as ticks or as printed text. The
 * clock check changes the process's time zone, so it runs in a child process that reports through
 * its exit code.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace snackvolt {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // 3,900,000,000 seconds are 45,138 days and 76,800 seconds, and 76,800 seconds are 21:20:00.
    // The odd 500 milliseconds don't show in the text.
    EXPECT_EQ(DateTime::FromCivil(1900, 1, 1).AddMilliseconds(3'900'000'000'500).ToString(),
              "2023/08/02 21:20:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 28, 23, 59, 59).AddDays(1).Date().ToString(),
              "2024/02/29 00:00:00");
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    const DateTime today = DateTime::FromCivil(2025, 1, 1);
    // No 64-bit tick count can hold 1e30 seconds, so the sum has to stop at the calendar's end
    // instead of overflowing.
    EXPECT_EQ(today.AddSeconds(1e30).ToString(), "9999/12/31 23:59:59");
    EXPECT_EQ(today.AddMilliseconds(INT64_MIN).Ticks(), 0);
}

TEST(DateTime, ParsesOnlyDatesThatExist) {
    EXPECT_EQ(DateTime::Parse("2024/02/29 07:08:09"), DateTime::FromCivil(2024, 2, 29, 7, 8, 9));
    for (const char* text :
         {"", "tomorrow", "2025/02/29 00:00:00", "2025/13/01 00:00:00", "2025/01/00 00:00:00",
          "2025/01/01 24:00:00", "0000/01/01 00:00:00", "2025/01/01 00:00:00 ", "2025/-1/01 00:00:00"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(SystemClockDeathTest, FollowsTheSystemAndItsTimeZone) {
    const auto check = [] {
        // A POSIX zone's offset is what must be added to reach UTC, so EAST-9 lies nine hours
        // ahead of it.
        setenv("TZ", "EAST-9", 1);
        tzset();
        const SystemClock clock;
        const DateTime system =
            DateTime::FromCivil(1970, 1, 1).AddSeconds(static_cast<double>(std::time(nullptr)));
        const bool utcAgrees = std::abs(clock.UtcNow().SecondsSince(system)) < 60;
        const bool localIsAhead = std::abs(clock.Now().SecondsSince(system.AddHours(9))) < 60;
        _exit(utcAgrees && localIsAhead ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace snackvolt
