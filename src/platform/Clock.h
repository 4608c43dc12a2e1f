#pragma once

#include <cstdint>
#include <mutex>

namespace nokra {

// A calendar instant as the device clock reports it: year, month (1..12),
// day of week (0 = Sunday), day, hour, minute, second, milliseconds.
struct ClockTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// The system clock, behind an interface so that tests can set the time. It
// reads universal time (UTC): a place's present local time is UTC plus the
// place's own offset, whatever time zone the system runs in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    ClockTime UtcNow() const override;
};

// An instant moved by a number of minutes (a place's offset from UTC), with
// its date and day of week carried along.
ClockTime ShiftedClockTime(const ClockTime& time, int minutes);

// A clock that stands still at whatever UTC instant it was last set to.
class SettableClock final : public Clock {
public:
    explicit SettableClock(ClockTime now = {}) : now_(now) {}
    void Set(ClockTime now)
    {
        std::lock_guard lock(mutex_);
        now_ = now;
    }
    ClockTime UtcNow() const override
    {
        std::lock_guard lock(mutex_);
        return now_;
    }

private:
    mutable std::mutex mutex_;
    ClockTime now_;
};

} // namespace nokra
