#pragma once

#include <optional>
#include <string_view>

#include "platform/DateTime.h"

namespace snackvolt {

/// The day on which a once-a-day gift last came, kept under its key in the plain preference store as the text
/// of that day's midnight on the device's clock. It is a constant; the store owns the text.
///
/// Days are compared whole. A day noted while the clock was set ahead lies after today once the clock is set
/// back, and counts as today: the gift doesn't come twice.
class DayStamp {
public:
    constexpr explicit DayStamp(std::string_view key) : m_Key(key) {}

    /// Whether the noted day is today or, the clock having been ahead, later.
    bool IsTodayOrLater() const;
    /// Whether an earlier day is noted. A missing or unreadable text is neither.
    bool IsEarlierDay() const;
    /// Notes today, whatever was noted before.
    void NoteToday() const;

private:
    std::optional<DateTime> Noted() const;

    std::string_view m_Key;
};

}  // namespace snackvolt
