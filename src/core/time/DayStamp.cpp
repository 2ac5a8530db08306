/*
 * Keeps one day as text in the preference store and compares it with the clock's date.
 */
#include "core/time/DayStamp.h"

#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"

namespace snackvolt {
namespace {

PreferenceStore& Preferences() {
    return *Engine::Current().GetDevices().prefs;
}

DateTime Today() {
    // Dropping the time of day makes 23:59 and 00:01 two minutes later count as different days.
    return TimeManager::Now().Date();
}

}  // namespace

std::optional<DateTime> DayStamp::Noted() const {
    return DateTime::Parse(Preferences().GetString(m_Key));
}

bool DayStamp::IsTodayOrLater() const {
    const std::optional<DateTime> noted = Noted();
    // Noted on the 5th, with the clock now at the 3rd, this is true.
    return noted && noted->Date() >= Today();
}

bool DayStamp::IsEarlierDay() const {
    const std::optional<DateTime> noted = Noted();
    return noted && noted->Date() < Today();
}

void DayStamp::NoteToday() const {
    Preferences().SetString(m_Key, Today().ToString());
}

}  // namespace snackvolt
