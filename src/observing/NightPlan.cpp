/*
 * Plans one night's observing from a list: finds the dark hours between one local noon and the
 * next, follows each entry's altitude through them and orders the entries by when they stand
 * highest. DarkHoursOf sets the span, PlaceOf turns an entry into a function of the instant, and
 * PlanNight samples that function. Each entry ends up in the plan's items, in unplaced or in
 * neverAbove. Angles are radians inside the calculations and degrees in the entries and the plan.
 */
#include "observing/NightPlan.h"

#include "astro/Precession.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/NameIndex.h"
#include "catalogue/TargetPlace.h"
#include "observing/ListImport.h"
#include "settings/PlaceTime.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

astro::Observer ObserverOf(const ViewSettings& place)
{
    return {place.m_longDeg, place.m_longMin, place.m_latDeg, place.m_latMin};
}

astro::DateTime LocalNoon(int year, int month, int day)
{
    astro::DateTime noon;
    astro::SetDateTime(noon, year, month, day, 12, 0, 0);
    return noon;
}

// Where an entry stands, as a function of the instant; none when unknown.
std::optional<astro::PlaceOfDate> PlaceOf(const ListEntry& entry, const NameIndex& index,
                                          const astro::Observer& observer)
{
    // The index comes first, so an entry's own coordinates count only for a name it does not know.
    if (const std::optional<NameMatch> found = FindExactly(index, entry.name))
        return SeenPlaceOfDateOf(*found->target, observer);
    if (!entry.raDeg || !entry.decDeg)
        return std::nullopt;
    const astro::Equatorial j2000{astro::Rad(*entry.raDeg), astro::Rad(*entry.decDeg)};
    // The J2000 place is captured by value, as the function is called after this one has returned.
    return astro::PlaceOfDate([j2000](const astro::DateTime& utc) {
        return astro::PrecessFromJ2000(j2000, astro::CenturiesSinceJ2000(utc));
    });
}

} // namespace

DarkHours DarkHoursOf(const ViewSettings& place, int year, int month, int day)
{
    const astro::Observer observer = ObserverOf(place);
    const astro::DateTime start = UniversalTimeOf(place, LocalNoon(year, month, day));
    // The day is added to the local noon and converted separately, so the span is measured rather
    // than taken as 1440 minutes.
    astro::DateTime nextDay = LocalNoon(year, month, day);
    astro::AddTimeSpan(nextDay, astro::MakeTimeSpan(1, 0, 0, 0));
    const astro::DateTime end = UniversalTimeOf(place, nextDay);
    const int minutes = astro::MinutesBetween(start, end);
    const astro::PlaceOfDate sun = [](const astro::DateTime& utc) { return astro::SunEquatorial(utc); };
    const double depth = astro::Rad(kAstronomicalTwilight);
    const astro::RiseTransitSet events = astro::FindRiseTransitSet(sun, observer, start, minutes, depth);
    DarkHours dark;
    // With no crossing, the Sun keeps to one side of the limit, and its altitude at the start
    // tells which. If it stays above, dusk and dawn remain unset, which PlanNight reads as no dark
    // hours.
    if (!events.set && !events.rise) {
        if (astro::AltitudeAt(sun, observer, start) < depth) {
            dark.allNight = true;
            dark.dusk = start;
            dark.dawn = end;
        }
        return dark;
    }
    // A missing set means dark from the start. A rise before the set does not end the dark: with a
    // rise at minute 20 and a set at minute 200, it runs from 200 to the end.
    dark.dusk = events.set.value_or(start);
    dark.dawn =
        events.rise && (!events.set || astro::MinutesBetween(*events.set, *events.rise) > 0) ? *events.rise : end;
    return dark;
}

NightPlan PlanNight(const ObservingList& list, const NameIndex& index, const ViewSettings& place, int year, int month,
                    int day, double minAltitudeDeg)
{
    NightPlan plan;
    plan.minAltitudeDeg = minAltitudeDeg;
    plan.dark = DarkHoursOf(place, year, month, day);
    const astro::Observer observer = ObserverOf(place);
    if (!plan.dark.dusk || !plan.dark.dawn) {
        for (const ListEntry& entry : list.entries)
            plan.neverAbove << entry.name;
        return plan;
    }
    plan.start = *plan.dark.dusk;
    plan.minutes = astro::MinutesBetween(*plan.dark.dusk, *plan.dark.dawn);
    const double minAltitude = astro::Rad(minAltitudeDeg);
    for (const ListEntry& entry : list.entries) {
        const std::optional<astro::PlaceOfDate> at = PlaceOf(entry, index, observer);
        if (!at) {
            plan.unplaced << entry.name;
            continue;
        }
        PlanItem item;
        item.name = entry.name;
        int bestMinute = 0;
        // Radians, below any possible altitude, so the first sample replaces it. Later ones must
        // be strictly higher, so the earliest of equal samples stays.
        double best = -10;
        for (int minute = 0; minute <= plan.minutes; minute += kPlanStepMinutes) {
            const double altitude = astro::AltitudeAt(*at, observer, astro::MinutesAfter(plan.start, minute));
            item.curve.push_back(astro::Deg(altitude));
            if (altitude > best) {
                best = altitude;
                bestMinute = minute;
            }
            // Each sample stands for the step after it, cut at dawn: with a step of 10 in a night
            // of 47 minutes, the sample at 40 adds 7.
            if (altitude >= minAltitude)
                item.minutesAbove += std::min(kPlanStepMinutes, plan.minutes - minute);
        }
        // To the minute around the best sample.
        for (int minute = std::max(0, bestMinute - kPlanStepMinutes);
             minute <= std::min(plan.minutes, bestMinute + kPlanStepMinutes); ++minute) {
            const double altitude = astro::AltitudeAt(*at, observer, astro::MinutesAfter(plan.start, minute));
            if (altitude > best) {
                best = altitude;
                bestMinute = minute;
            }
        }
        // Tested on the refined best, so an object that reaches the limit only between two samples
        // stays in the plan, though minutesAbove gained nothing.
        if (best < minAltitude) {
            plan.neverAbove << entry.name;
            continue;
        }
        item.best = astro::MinutesAfter(plan.start, bestMinute);
        item.bestAltitudeDeg = astro::Deg(best);
        // The magnitude is for the best moment; an entry placed by its own coordinates gets none.
        if (const std::optional<NameMatch> found = FindExactly(index, entry.name))
            item.mag = MagnitudeOfTarget(*found->target, item.best);
        plan.items.push_back(std::move(item));
    }
    // Compared as minutes from dusk, so 23:50 comes before 00:10; entries with the same minute
    // keep the list's order.
    std::stable_sort(plan.items.begin(), plan.items.end(), [&](const PlanItem& a, const PlanItem& b) {
        return astro::MinutesBetween(plan.start, a.best) < astro::MinutesBetween(plan.start, b.best);
    });
    return plan;
}

} // namespace nokra
