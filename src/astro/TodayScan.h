#pragma once

#include "astro/DateTime.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace nokra::astro {

// Event kinds of the Today scan.
enum TodayEvent { Rise = 0, Top = 1, Set = 2, Bottom = 3 };

// The coarse test of one two-minute step, for a horizontal place in radians
// (azimuth from north through east): rise and set just below the eastern or
// western horizon (within 1.8 deg), top within 1.8 deg east of the south
// point above the horizon, bottom within 1.8 deg west of the north point
// below it. Bounds themselves do not pass.
bool TodayEventTest(double azimuth, double altitude, int kind);

// The observing place and the time difference of a scan.
struct TodayPlace {
    int timeZone = 9; // local minus universal time, hours
    int longDeg = 139;
    int longMin = 22;
    int latDeg = 35;
    int latMin = 34;
    // When the place keeps a time zone with changing offsets: its local time
    // to universal time and back. The scan then runs in universal time over
    // the local day (23 or 25 hours on a change) and gives each event in the
    // local time in force at it.
    std::function<DateTime(const DateTime& local)> toUniversal;
    std::function<DateTime(const DateTime& utc)> toLocal;
};

// The Today list: a header and 60 fixed slots, of which the Sun uses 0..3,
// the Moon 4..7, Mars 9, Jupiter 10 and Saturn 11; an event not found
// leaves its slot empty.
struct TodayList {
    static constexpr int kSlots = 60;
    std::string header;
    std::array<std::string, kSlots> lines;

    // The non-empty lines as the dialog's sorted list shows them: ordered as
    // texts without regard to case, so grouped by body and in time order.
    std::vector<std::string> SortedEntries() const;
};

// The events of a local date, each to the minute by the rise-transit-set
// search over the local day: rise and set by the almanac convention, "top"
// the upper culmination above the horizon and "bottom" the lower one below
// it, in either hemisphere. Works on its own copy of the instant, so
// nothing of the displayed chart moves meanwhile.
TodayList RunTodayScan(int year, int month, int day, const TodayPlace& place);

} // namespace nokra::astro
