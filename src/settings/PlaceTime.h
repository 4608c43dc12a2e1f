#pragma once

#include "platform/Clock.h"
#include "settings/ViewSettings.h"

namespace nokra {

// The difference of the place's local time from universal time, in minutes,
// at a universal instant: the place's whole-hour time difference.
int UtcOffsetMinutes(const ViewSettings& settings, const ClockTime& utc);

// The present local time of the place: the system clock's UTC plus the
// place's offset. The system's own time zone plays no part.
ClockTime PlaceNow(const Clock& clock, const ViewSettings& settings);

} // namespace nokra
