/*
 * Steps through one local day in two-minute steps and notes the first step at which each body
 * passes an event test. RunTodayScan derives the sidereal time of a step, computes the places of
 * the bodies that still have open slots, and passes their azimuth and altitude to TodayEventTest.
 * The found array is shared by all the tests: it keeps a slot from being overwritten and lets
 * finished bodies be skipped. The times are therefore those of scan steps, not interpolated
 * crossings.
 */
#include "astro/TodayScan.h"

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

namespace nokra::astro {
namespace {

// 720 steps of two minutes make 1440 minutes, one day at a fixed offset.
constexpr int kSteps = 720;

// The format must take exactly two int values, hour then minute; snprintf cuts a longer text to
// fit the buffer.
std::string FormatLine(const char* format, const DateTime& local)
{
    char text[120];
    std::snprintf(text, sizeof text, format, local.hour, local.minute);
    return text;
}

// Tests the four events of one body and fills its slots from firstSlot on.
void TestBody(const Horizontal& place, int firstSlot, const char* const formats[4], const DateTime& local,
              TodayList& list, std::array<bool, TodayList::kSlots>& found)
{
    // The kind serves both as slot offset and as format index, so the slots and the formats must
    // follow the order of TodayEvent.
    for (int kind = Rise; kind <= Bottom; ++kind) {
        const auto slot = static_cast<std::size_t>(firstSlot + kind);
        if (!found[slot] && TodayEventTest(place.azimuth, place.altitude, kind)) {
            list.lines[slot] = FormatLine(formats[kind], local);
            found[slot] = true;
        }
    }
}

bool AllFound(const std::array<bool, TodayList::kSlots>& found, std::initializer_list<int> slots)
{
    return std::all_of(slots.begin(), slots.end(), [&](int s) { return found[static_cast<std::size_t>(s)]; });
}

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts are needed because std::tolower is undefined for negative char values other than
    // EOF.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool TodayEventTest(double a, double h, int kind)
{
    // The azimuth is brought into one turn first, since the tests below compare it with fixed
    // bounds.
    while (a < 0)
        a += 2 * kPi;
    while (a > 2 * kPi)
        a -= 2 * kPi;
    while (h > kPi / 2)
        h -= kPi;
    while (h < -kPi / 2)
        h += kPi;
    // The band of pi/100 is 1.8 deg, while an altitude changes by at most about 0.5 deg in two
    // minutes, so a horizon crossing is not stepped over. At azimuth 90 deg an altitude of -1 deg
    // passes as Rise, but -2 deg does not.
    switch (kind) {
    case Rise: return h < 0 && h > -kPi / 100 && a < kPi;
    case Top: return a < kPi && a > 0.99 * kPi && h > 0;
    case Set: return h < 0 && h > -kPi / 100 && a > kPi;
    case Bottom: return a > 1.99 * kPi && h < 0;
    default: return false;
    }
}

std::vector<std::string> TodayList::SortedEntries() const
{
    std::vector<std::string> entries;
    for (const std::string& line : lines)
        if (!line.empty())
            entries.push_back(line);
    // Entries that differ only in case compare equal and keep their slot order.
    std::stable_sort(entries.begin(), entries.end(), LessIgnoringCase);
    return entries;
}

TodayList RunTodayScan(int year, int month, int day, const TodayPlace& place)
{
    // The zero-padded time comes right after the body's name so that sorting by text also sorts by
    // time: 09:05 comes before 18:30.
    static const char* const kSunFormats[4] = {"Sun %02d:%02d rise", "Sun %02d:%02d top", "Sun %02d:%02d set",
                                               "Sun %02d:%02d bottom"};
    static const char* const kMoonFormats[4] = {"Moon %02d:%02d rise", "Moon %02d:%02d top", "Moon %02d:%02d set",
                                                "Moon %02d:%02d bottom"};
    struct PlanetLine {
        int planet;
        int slot;
        const char* format;
    };
    // Tested in this order.
    static const PlanetLine kPlanetLines[] = {
        {Jupiter, 10, "Planet %02d:%02d Jupitor top"},
        {Saturn, 11, "Planet %02d:%02d Sattern top"},
        {Mars, 9, "Planet %02d:%02d Mars top"},
    };

    TodayList list;
    std::array<bool, TodayList::kSlots> found{};

    DateTime local;
    SetDateTime(local, year, month, day, 0, 0, 0);
    char header[120];
    std::snprintf(header, sizeof header, "%d/%d/%d MoonPhase%d", local.year, local.month, local.day,
                  static_cast<int>(MoonAge(local.year, local.month, local.day) + 0.5));
    list.header = header;
    const DateTime step = MakeTimeSpan(0, 0, 2, 0);
    // Both conversions must be set; with only one of them the scan falls back to the fixed
    // timeZone.
    const bool zoned = place.toUniversal && place.toLocal;
    DateTime utc = local;
    DateTime end{};
    if (zoned) {
        utc = place.toUniversal(local);
        // The end is the next local midnight converted on its own, so the span takes in a change
        // of offset within the day.
        DateTime nextDay = local;
        AddTimeSpan(nextDay, MakeTimeSpan(1, 0, 0, 0));
        end = place.toUniversal(nextDay);
    }
    const auto before = [](const DateTime& a, const DateTime& b) {
        return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second)
               < std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
    };

    // With a changing zone the end instant bounds the loop, not kSteps: a 23-hour day takes 690
    // steps and a 25-hour day 750.
    for (int i = 0; zoned ? before(utc, end) : i < kSteps; ++i) {
        // One clock drives the loop and the other is derived from it at each step: utc drives when
        // zoned, local otherwise.
        if (zoned) {
            local = place.toLocal(utc);
        } else {
            utc = local;
            ToUniversalTime(utc, place.timeZone);
        }
        const SiderealState sky = SiderealStateAt(utc, place.longDeg, place.longMin, place.latDeg, place.latMin, 0);

        // The Sun's place is also an input to the planets, so it is still computed after the Sun's
        // own four events are found, until the planets are done too.
        const bool sunPending = !AllFound(found, {0, 1, 2, 3});
        const bool planetsPending = !AllFound(found, {9, 10, 11});
        SunPlace sun{};
        double eps = 0;
        if (sunPending || planetsPending) {
            sun = SunEcliptic(utc);
            eps = Obliquity(utc.year, utc.month, utc.day);
        }
        if (sunPending) {
            const Equatorial eq = EclipticToEquatorial(eps, sun.lambda, 0.0);
            TestBody(EquatorialToHorizontal(eq.ra, eq.dec, sky.latitude, sky.siderealTime), 0, kSunFormats, local, list,
                     found);
        }
        if (!AllFound(found, {4, 5, 6, 7})) {
            // The observer turns with the Earth: the Moon's parallax is taken
            // at the sidereal time of the step.
            const Equatorial moon = MoonTopocentric(utc, sky.siderealTime, sky.latitude);
            TestBody(EquatorialToHorizontal(moon.ra, moon.dec, sky.latitude, sky.siderealTime), 4, kMoonFormats, local,
                     list, found);
        }
        if (planetsPending) {
            // Only the planets whose meridian passage is still to be found
            // are computed; the Sun's place is shared with the Sun's test.
            for (const PlanetLine& p : kPlanetLines) {
                const auto slot = static_cast<std::size_t>(p.slot);
                if (found[slot])
                    continue;
                const Equatorial eq = PlanetEquatorial(p.planet, utc, sun, eps);
                const Horizontal h = EquatorialToHorizontal(eq.ra, eq.dec, sky.latitude, sky.siderealTime);
                if (TodayEventTest(h.azimuth, h.altitude, Top)) {
                    list.lines[slot] = FormatLine(p.format, local);
                    found[slot] = true;
                }
            }
        }
        // Only the driving clock is advanced; the other would be overwritten at the top of the
        // next step anyway.
        AddTimeSpan(zoned ? utc : local, step);
    }
    return list;
}

} // namespace nokra::astro
