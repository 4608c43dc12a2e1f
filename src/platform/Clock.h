#pragma once

#include "astro/Instant.h"

#include <mutex>

namespace nokra {

// The system clock, behind an interface so that tests can set the time. It
// gives the instant in universal time: a place's present local time is
// that instant through the place's zone rule (settings/PlaceTime), whatever
// time zone the system runs in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual astro::Instant UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    astro::Instant UtcNow() const override;
};

// A clock that stands still at whatever instant it was last set to.
class SettableClock final : public Clock {
public:
    explicit SettableClock(astro::Instant now = {}) : now_(now) {}
    // Set to the instant of a universal-time record.
    explicit SettableClock(const astro::DateTime& utc) : now_(astro::Instant::FromUniversal(utc)) {}
    void Set(astro::Instant now)
    {
        std::lock_guard lock(mutex_);
        now_ = now;
    }
    void Set(const astro::DateTime& utc) { Set(astro::Instant::FromUniversal(utc)); }
    astro::Instant UtcNow() const override
    {
        std::lock_guard lock(mutex_);
        return now_;
    }

private:
    mutable std::mutex mutex_;
    astro::Instant now_;
};

} // namespace nokra
