/*
 * Turns the system's UTC time into DateTime ticks; local time differs only by the zone offset
 * added on the way.
 */
#include "platform/Clock.h"

#include <ctime>

namespace snackvolt {
namespace {

std::timespec SinceEpoch() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now;
}

DateTime ToDateTime(std::timespec time, long secondsEastOfUtc) {
    constexpr long kNanosecondsPerTick = 100;
    return DateTime{DateTime::FromCivil(1970, 1, 1).Ticks() +
                    (time.tv_sec + secondsEastOfUtc) * DateTime::kTicksPerSecond +
                    time.tv_nsec / kNanosecondsPerTick};
}

}  // namespace

// The offset is looked up for this very instant, so it follows daylight saving time when that
// begins or ends.
DateTime SystemClock::Now() const {
    const std::timespec now = SinceEpoch();
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return ToDateTime(now, local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const {
    return ToDateTime(SinceEpoch(), 0);
}

}  // namespace snackvolt
