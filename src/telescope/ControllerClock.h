#pragma once

#include "astro/DateTime.h"

namespace nokra {

// The clock as the controller is set: ":SG" carries the hours it adds to
// its local time to get universal time, in tenths of an hour, so an offset
// of quarter hours cannot be sent as it is. The local time sent is the
// universal time plus the offset sent, and the controller's universal time
// is then exact (Kathmandu, +5:45, is sent as -5.8 hours with a local time
// three minutes later than the clock on the wall).
struct ControllerClock {
    astro::DateTime local; // the local time and date to send
    int hoursToUniversal = 0; // tenths of an hour, universal minus local
};

// utcOffsetMinutes: local minus universal time at the instant of `local`.
ControllerClock ControllerClockOf(const astro::DateTime& local, int utcOffsetMinutes);

} // namespace nokra
