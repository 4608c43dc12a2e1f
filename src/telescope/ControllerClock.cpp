#include "telescope/ControllerClock.h"

#include "astro/Instant.h"

#include <cmath>

namespace nokra {

ControllerClock ControllerClockOf(const astro::DateTime& local, int utcOffsetMinutes)
{
    ControllerClock clock;
    clock.hoursToUniversal = static_cast<int>(std::lround(-utcOffsetMinutes / 6.0));
    const int sentOffsetMinutes = -clock.hoursToUniversal * 6;
    clock.local = local;
    if (sentOffsetMinutes == utcOffsetMinutes)
        return clock;
    // The local record moved as a calendar record: through the instant it
    // would name in universal time.
    clock.local = astro::Instant::FromUniversal(local)
                      .PlusSeconds(std::int64_t{sentOffsetMinutes - utcOffsetMinutes} * 60)
                      .Universal();
    return clock;
}

} // namespace nokra
