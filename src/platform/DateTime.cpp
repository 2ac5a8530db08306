/*
 * Converts between a tick count and calendar fields, text or a span of time. The tick count is the
 * only state, so years, months and days are worked out anew through the chrono calendar on each
 * call. Results pass through the constructor, which clamps them to the supported range.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace snackvolt {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

chrono::year_month_day CalendarDateOf(std::int64_t ticks) {
    return kFirstDay + chrono::days{ticks / DateTime::kTicksPerDay};
}

// Checks nothing itself: Parse must first have matched the text against its shape, which ensures
// both the length and the digits.
int DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    int number = 0;
    for (char digit : text.substr(start, count))
        number = number * 10 + (digit - '0');
    return number;
}

}  // namespace

// A day past the month's end runs on into the next month, as 2023/02/30 becomes 2023/03/02. The
// month must be from 1 to 12, since chrono promises no such carrying for months.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    return DateTime{(date - kFirstDay).count() * kTicksPerDay + hour * kTicksPerHour +
                    minute * kTicksPerMinute + second * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000/00/00 00:00:00";
    const auto fits = [](char actual, char shape) {
        return shape == '0' ? actual >= '0' && actual <= '9' : actual == shape;
    };
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const int month = DigitsAt(text, 5, 2);
    if (month < 1 || month > 12) return std::nullopt;
    const DateTime parsed = FromCivil(DigitsAt(text, 0, 4), month, DigitsAt(text, 8, 2),
                                      DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), DigitsAt(text, 17, 2));
    // The 30th of February and the 25th hour roll over into a date that reads differently.
    if (parsed.ToString() != text) return std::nullopt;
    return parsed;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDateOf(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(m_Ticks).day()));
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // One step more than the whole range, so a clamped value still reaches either end, while the
    // product and the sum stay within 64 bits.
    constexpr std::int64_t kLongest = kMaxTicks / kTicksPerMillisecond + 1;
    return DateTime{m_Ticks + std::clamp(milliseconds, -kLongest, kLongest) * kTicksPerMillisecond};
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double kLongest = kMaxTicks / kTicksPerSecond + 1;
    // Clamping lets NaN through, and llround has no defined result for it.
    if (std::isnan(seconds)) return *this;
    return DateTime{m_Ticks + std::llround(std::clamp(seconds, -kLongest, kLongest) * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime other) const {
    // Subtracting whole ticks first keeps short spans exact to the tick even between late dates.
    return static_cast<double>(m_Ticks - other.m_Ticks) / kTicksPerSecond;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace snackvolt
