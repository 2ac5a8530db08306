#pragma once

#include "platform/DateTime.h"

namespace snackvolt {

/// The device's calendar clock. Game time, which the time scale slows and stops, is the engine's.
class Clock {
public:
    virtual ~Clock() = default;

    /// In the device's time zone.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Moves a simulated clock on, or back. The system's clock moves by itself and ignores this.
    virtual void Advance(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
    void Advance(double) override {}
};

/// A clock that moves only when told to. Its time zone is UTC.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start) : m_Now(start) {}

    DateTime Now() const override { return m_Now; }
    DateTime UtcNow() const override { return m_Now; }
    void Advance(double seconds) override { m_Now = m_Now.AddSeconds(seconds); }

private:
    DateTime m_Now;
};

}  // namespace snackvolt
