#pragma once

#include "astro/DateTime.h"
#include "astro/Instant.h"
#include "astro/TodayScan.h"
#include "platform/Clock.h"
#include "settings/ViewSettings.h"

#include <QString>

namespace nokra {

// Local time and universal time of the observing place. The place's offset
// from UT is its whole-hour time difference (SETTING/JISA), or, when it has
// an IANA time zone (SETTING/ZONE), the zone's offset in force at the
// instant in question: summer time and half-hour zones need no special case.
// Only this layer knows zones; the engine takes universal time.

// True when id is one of the system's zone names (the zone library's list or
// tzdata's, links included) and the zone library reads it. Anything else,
// a path or a POSIX rule among them, is never handed to the library.
bool IsKnownZone(const QString& id);

// The offset in minutes (local minus universal) at a universal instant.
int UtcOffsetMinutes(const ViewSettings& settings, astro::Instant utc);
int UtcOffsetMinutesAtUt(const ViewSettings& settings, const astro::DateTime& utc);
// The offset in force at a local instant of the place.
int LocalUtcOffsetMinutes(const ViewSettings& settings, const astro::DateTime& local);

// Universal time of a local instant of the place, and back. In a zone, a
// local time that a clock change repeats means its first pass, and one that
// a change skips the instant the offset in force just before the change
// gives (02:30 in Berlin on 2025-03-30 is 01:30 UT, whose local time is
// 03:30); the same rule holds for the offset above.
astro::DateTime UniversalTimeOf(const ViewSettings& settings, const astro::DateTime& local);
astro::DateTime LocalTimeOf(const ViewSettings& settings, const astro::DateTime& utc);

// The present local time of the place: the clock's instant plus the
// place's offset then. The system's own time zone plays no part.
astro::DateTime PlaceNow(const Clock& clock, const ViewSettings& settings);
// The local time of an instant with the offset that gives it, which says
// which pass of an hour a clock change repeats it is. The local record
// keeps the instant's milliseconds and has its day of week.
struct PlaceClock {
    astro::DateTime local;
    int offsetMinutes = 0;
};
PlaceClock PlaceClockAt(const ViewSettings& settings, astro::Instant utc);

// The Today scan's place: with the place's zone, its conversions between
// local and universal time.
astro::TodayPlace TodayPlaceOf(const ViewSettings& settings);

// The place's name, or, for a place set by its coordinates alone (no name),
// its latitude and longitude in degrees: "-24.62, -70.40".
QString PlaceNameOf(const ViewSettings& settings);

// The whole-hour time difference nearest to an offset, held to -12..12, for
// the readers that know only SETTING/JISA.
int WholeHourDifference(int offsetMinutes);
// The same for a time zone's offset at a universal instant.
int WholeHoursOfZone(const QString& zone, astro::Instant utc);

} // namespace nokra
