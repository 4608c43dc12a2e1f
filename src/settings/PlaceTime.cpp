#include "settings/PlaceTime.h"

namespace nokra {

int UtcOffsetMinutes(const ViewSettings& settings, const ClockTime&) { return settings.m_timeZone * 60; }

ClockTime PlaceNow(const Clock& clock, const ViewSettings& settings)
{
    const ClockTime utc = clock.UtcNow();
    return ShiftedClockTime(utc, UtcOffsetMinutes(settings, utc));
}

} // namespace nokra
