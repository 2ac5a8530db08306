#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace snackvolt {

/// A date and time of day without a time zone, from the year 1 to the year 9999.
/// Arithmetic stops at those ends, so a damaged save can't overflow it.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks)
        : m_Ticks(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads the form that ToString writes. Any other text, or a date that doesn't exist, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Units of 100 nanoseconds since 0001-01-01 00:00:00.
    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;  ///< 1 to 12.
    int Day() const;    ///< Of the month, from 1.
    int Hour() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    /// The midnight at which this day began.
    DateTime Date() const { return DateTime{m_Ticks - m_Ticks % kTicksPerDay}; }

    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(int hours) const { return AddSeconds(hours * 3'600.0); }
    DateTime AddDays(int days) const { return AddSeconds(days * 86'400.0); }
    /// Negative when `other` is the later one.
    double SecondsSince(DateTime other) const;

    /// "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace snackvolt
