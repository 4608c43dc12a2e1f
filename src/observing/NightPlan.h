#pragma once

#include "astro/DateTime.h"
#include "astro/RiseSet.h"
#include "observing/ObservingList.h"
#include "settings/ViewSettings.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace nokra {

class NameIndex;

// The dark hours of a night: from the end of the evening's astronomical
// twilight (the Sun's centre 18 degrees below the horizon) to the start of
// the morning's, universal time, to the minute. None where the Sun does not
// go so deep (a summer night in the north) or does not rise (the polar
// night: the whole day from noon to noon then).
struct DarkHours {
    std::optional<astro::DateTime> dusk;
    std::optional<astro::DateTime> dawn;
    bool allNight = false; // the Sun stays below -18 degrees from noon to noon
};
inline constexpr double kAstronomicalTwilight = -18.0;
// The night that begins on a local date at a place (its zone in settings).
DarkHours DarkHoursOf(const ViewSettings& place, int year, int month, int day);

// One object of the plan.
struct PlanItem {
    QString name;
    astro::DateTime best; // universal time: the highest within the dark hours
    double bestAltitudeDeg = 0;
    int minutesAbove = 0; // in the dark hours, at or above the chosen altitude
    double mag = 99; // at the best time (a planet's, comet's or asteroid's of that instant); 99 when unknown
    // Altitude every kPlanStepMinutes from dusk, degrees, for the plot.
    std::vector<double> curve;
};
inline constexpr int kPlanStepMinutes = 2;

struct NightPlan {
    DarkHours dark;
    astro::DateTime start; // the first sample (dusk)
    int minutes = 0; // the length of the dark hours
    double minAltitudeDeg = 30;
    std::vector<PlanItem> items; // above the altitude at some time, by best time
    QStringList neverAbove; // never at the altitude in the dark hours
    QStringList unplaced; // no place known (a name not found, without RA/Dec)
};

// The plan of a list for the night of a local date: the objects found by
// name are placed as Find places them (the Moon from the place, planets,
// comets and asteroids moving), the others at the J2000 place they carry.
NightPlan PlanNight(const ObservingList& list, const NameIndex& index, const ViewSettings& place, int year, int month,
                    int day, double minAltitudeDeg);

} // namespace nokra
