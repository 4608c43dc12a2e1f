#include "settings/PlaceTime.h"
#include "astro/TodayScan.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace nokra {
namespace {

TEST(PlaceTimeTest, ThePlacesPresentTimeIsTheClocksUtcPlusItsTimeDifference)
{
    struct Case {
        astro::DateTime utc;
        int timeDifference;
        astro::DateTime local;
    };
    // year, month, day of week, day, hour, minute, second, milliseconds
    const Case cases[] = {
        {{2026, 12, 1, 14, 4, 18, 5, 250}, 9, {2026, 12, 1, 14, 13, 18, 5, 250}},
        {{2026, 12, 4, 31, 20, 0, 0, 0}, 9, {2027, 1, 5, 1, 5, 0, 0, 0}}, // into the next year
        {{2024, 3, 5, 1, 2, 30, 0, 0}, -5, {2024, 2, 4, 29, 21, 30, 0, 0}}, // back into a leap day
        {{2026, 6, 0, 21, 12, 0, 0, 0}, 0, {2026, 6, 0, 21, 12, 0, 0, 0}},
        {{2026, 6, 0, 21, 12, 0, 0, 0}, -12, {2026, 6, 0, 21, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ViewSettings s = DefaultViewSettings();
        s.m_timeZone = c.timeDifference;
        const SettableClock clock(c.utc);
        EXPECT_EQ(PlaceNow(clock, s), c.local) << c.timeDifference << " " << c.utc.day;
        EXPECT_EQ(UtcOffsetMinutes(s, astro::Instant::FromUniversal(c.utc)), c.timeDifference * 60);
    }
}

astro::DateTime At(int year, int month, int day, int hour, int minute)
{
    astro::DateTime t;
    astro::SetDateTime(t, year, month, day, hour, minute, 0);
    return t;
}

// Calendar and clock fields only: the day of week is the clock's own.
std::string Text(const astro::DateTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

ViewSettings InZone(const char* zone)
{
    ViewSettings s = DefaultViewSettings();
    s.m_zone = QString::fromLatin1(zone);
    return s;
}

// A zone is a name from the system's list: never a path the zone library
// would open (a FIFO there would hang the window), never a POSIX rule that
// any word of three letters makes.
TEST(PlaceTimeTest, OnlyTheSystemsZoneNamesAreZones)
{
    const struct {
        const char* id;
        bool known;
    } cases[] = {
        {"Europe/Berlin", true}, {"UTC", true},      {"Etc/GMT+5", true}, {"US/Eastern", true},
        {"Asia/Calcutta", true}, {"Japan", true},    {"Tokyo", false},    {"Berlin", false},
        {"Mars", false},         {"ABC+25", false},  {"UTC+09:00", true}, {"../../../etc/passwd", false},
        {"/etc/passwd", false},  {"Europe/", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsKnownZone(QString::fromLatin1(c.id)), c.known) << c.id;

    // A FIFO reached through the zone folder is refused without being opened.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString id = QStringLiteral("../../..") + fifo;
    EXPECT_FALSE(IsKnownZone(id));
    EXPECT_EQ(UtcOffsetMinutesAtUt(InZone(id.toLatin1().constData()), At(2026, 7, 1, 12, 0)), 540);
}

TEST(PlaceTimeTest, AZoneGivesItsOffsetInForceAtTheInstant)
{
    struct Case {
        const char* zone;
        astro::DateTime utc;
        int minutes;
    };
    const Case cases[] = {
        {"Europe/Berlin", At(2026, 12, 1, 12, 0), 60},
        {"Europe/Berlin", At(2026, 7, 1, 12, 0), 120},
        {"Asia/Kolkata", At(2026, 7, 1, 12, 0), 330},
        {"Asia/Kathmandu", At(2026, 1, 1, 0, 0), 345},
        {"America/New_York", At(2026, 1, 15, 0, 0), -300},
        {"Pacific/Auckland", At(2026, 1, 15, 0, 0), 780},
        {"Pacific/Kiritimati", At(2026, 1, 15, 0, 0), 840},
        {"No/Such_Zone", At(2026, 7, 1, 12, 0), 540},
        {"", At(2026, 7, 1, 12, 0), 540},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtcOffsetMinutesAtUt(InZone(c.zone), c.utc), c.minutes) << c.zone;
        EXPECT_EQ(IsKnownZone(QString::fromLatin1(c.zone)), c.minutes != 540) << c.zone;
    }
    // Whole hours for the readers that know nothing else: rounded, held to
    // -12..12.
    const std::pair<int, int> hours[] = {{60, 1}, {330, 6}, {345, 6}, {-300, -5}, {780, 12}, {840, 12}, {-660, -11}};
    for (const auto& [minutes, whole] : hours)
        EXPECT_EQ(WholeHourDifference(minutes), whole) << minutes;
}

TEST(PlaceTimeTest, LocalAndUniversalTimeAcrossASummerTimeChange)
{
    const ViewSettings berlin = InZone("Europe/Berlin");
    // 2025-03-30: at 01:00 UT the clocks go from 02:00 CET to 03:00 CEST.
    EXPECT_EQ(Text(UniversalTimeOf(berlin, At(2025, 3, 30, 1, 30))), "2025-03-30 00:30:00");
    EXPECT_EQ(Text(UniversalTimeOf(berlin, At(2025, 3, 30, 3, 30))), "2025-03-30 01:30:00");
    EXPECT_EQ(LocalTimeOf(berlin, At(2025, 3, 30, 0, 59)).hour, 1);
    EXPECT_EQ(LocalTimeOf(berlin, At(2025, 3, 30, 1, 0)).hour, 3);
    EXPECT_EQ(LocalUtcOffsetMinutes(berlin, At(2025, 3, 30, 1, 0)), 60);
    EXPECT_EQ(LocalUtcOffsetMinutes(berlin, At(2025, 3, 30, 4, 0)), 120);
    // Without a zone the whole-hour difference works as it always did.
    const ViewSettings tokyo = DefaultViewSettings();
    EXPECT_EQ(Text(UniversalTimeOf(tokyo, At(2025, 1, 1, 5, 0))), "2024-12-31 20:00:00");
    EXPECT_EQ(Text(LocalTimeOf(tokyo, At(2024, 12, 31, 20, 0))), "2025-01-01 05:00:00");
}

// One rule for every local time, against the system's zone data (the
// expected instants read off zdump): an ordinary time is its instant, a
// repeated one its first pass, a skipped one the instant of the offset in
// force just before the change; half-hour and 45-minute zones, a zone that
// changed its offset without summer time, days skipped at the date line and
// midnights that do not exist included.
TEST(PlaceTimeTest, SkippedRepeatedAndOrdinaryLocalTimesFollowOneRule)
{
    const struct {
        const char* zone;
        int year, month, day, hour, minute;
        const char* universal;
        int offsetMinutes;
    } cases[] = {
        {"Europe/Berlin", 2025, 3, 30, 2, 30, "2025-03-30 01:30:00", 120}, // skipped
        {"Europe/Berlin", 2025, 10, 26, 2, 30, "2025-10-26 00:30:00", 120}, // repeated: CEST first
        {"Europe/Berlin", 2025, 6, 1, 12, 0, "2025-06-01 10:00:00", 120}, // ordinary
        {"Europe/London", 2025, 3, 30, 1, 30, "2025-03-30 01:30:00", 60},
        {"America/New_York", 2025, 3, 9, 2, 30, "2025-03-09 07:30:00", -240},
        {"America/New_York", 2025, 11, 2, 1, 30, "2025-11-02 05:30:00", -240},
        {"America/St_Johns", 2025, 11, 2, 1, 30, "2025-11-02 04:00:00", -150},
        {"Australia/Lord_Howe", 2025, 10, 5, 2, 15, "2025-10-04 15:45:00", 660}, // half-hour change
        {"Australia/Lord_Howe", 2025, 4, 6, 1, 45, "2025-04-05 14:45:00", 660},
        {"Australia/Adelaide", 2025, 10, 5, 2, 30, "2025-10-04 17:00:00", 630},
        {"Pacific/Chatham", 2025, 9, 28, 3, 0, "2025-09-27 14:15:00", 825},
        {"Pacific/Chatham", 2025, 4, 6, 3, 0, "2025-04-05 13:15:00", 825},
        {"Pacific/Apia", 2011, 12, 30, 12, 0, "2011-12-30 22:00:00", 840}, // the day skipped
        {"Pacific/Kiritimati", 1994, 12, 31, 12, 0, "1994-12-31 22:00:00", 840},
        {"Asia/Kathmandu", 1985, 12, 31, 18, 30, "1985-12-31 13:00:00", 330}, // exists: +5:30
        {"Asia/Kathmandu", 1986, 1, 1, 0, 10, "1985-12-31 18:40:00", 345}, // +5:30 to +5:45
        {"America/Havana", 2025, 3, 9, 0, 30, "2025-03-09 05:30:00", -240}, // midnight skipped
        {"America/Havana", 2025, 11, 2, 0, 30, "2025-11-02 04:30:00", -240},
        {"Asia/Beirut", 2025, 3, 30, 0, 30, "2025-03-29 22:30:00", 180},
        {"Asia/Tehran", 2021, 3, 22, 0, 30, "2021-03-21 21:00:00", 270},
        {"America/Santiago", 2025, 9, 7, 0, 30, "2025-09-07 04:30:00", -180},
        {"America/Santiago", 2025, 4, 5, 23, 30, "2025-04-06 02:30:00", -180},
        {"Africa/Casablanca", 2025, 2, 23, 2, 30, "2025-02-23 01:30:00", 60}, // repeated: +1 first
        {"Africa/Casablanca", 2025, 4, 6, 2, 30, "2025-04-06 02:30:00", 60},
        {"Asia/Kolkata", 2025, 6, 1, 12, 0, "2025-06-01 06:30:00", 330},
    };
    for (const auto& c : cases) {
        const ViewSettings place = InZone(c.zone);
        const astro::DateTime local = At(c.year, c.month, c.day, c.hour, c.minute);
        const astro::DateTime utc = UniversalTimeOf(place, local);
        EXPECT_EQ(Text(utc), c.universal) << c.zone << " " << Text(local);
        // The offset in force at that instant.
        EXPECT_EQ(LocalUtcOffsetMinutes(place, local), c.offsetMinutes) << c.zone << " " << Text(local);
        EXPECT_EQ(UtcOffsetMinutesAtUt(place, utc), c.offsetMinutes) << c.zone << " " << Text(local);
    }
}

TEST(PlaceTimeTest, ThePresentInAZoneIsUtcPlusTheOffsetNow)
{
    const SettableClock winter(astro::DateTime{2026, 12, 1, 14, 4, 18, 5, 0});
    EXPECT_EQ(PlaceNow(winter, InZone("Europe/Berlin")), (astro::DateTime{2026, 12, 1, 14, 5, 18, 5, 0}));
    const SettableClock summer(astro::DateTime{2026, 7, 3, 1, 22, 0, 0, 0});
    EXPECT_EQ(PlaceNow(summer, InZone("Europe/Berlin")), (astro::DateTime{2026, 7, 4, 2, 0, 0, 0, 0}));
    EXPECT_EQ(PlaceNow(summer, InZone("Asia/Kolkata")), (astro::DateTime{2026, 7, 4, 2, 3, 30, 0, 0}));
}

// The Today list gives each event in the local time in force at it.
TEST(PlaceTimeTest, TheTodayListOfAZoneUsesItsSummerTime)
{
    ViewSettings berlin = InZone("Europe/Berlin");
    berlin.m_longDeg = 13;
    berlin.m_longMin = 24;
    berlin.m_latDeg = 52;
    berlin.m_latMin = 31;
    berlin.m_timeZone = 1;
    const auto sunrise = [&](int month, int day) {
        const astro::TodayList list = astro::RunTodayScan(2025, month, day, TodayPlaceOf(berlin));
        int hour = -1, minute = -1;
        std::sscanf(list.lines[0].c_str(), "Sun %d:%d rise", &hour, &minute);
        return hour * 60 + minute;
    };
    // Sunrise in Berlin, local time, from the Sun's declination, the equation
    // of time and 0.83 degrees of refraction and semi-diameter: 1 July 04:48
    // CEST, 30 March 06:46 CEST (the day summer time begins, at 02:00),
    // 1 December 07:54 CET. The scan is good to about ten minutes; an hour
    // off would be the wrong offset.
    EXPECT_NEAR(sunrise(7, 1), 4 * 60 + 48, 12);
    EXPECT_NEAR(sunrise(3, 30), 6 * 60 + 46, 12);
    EXPECT_NEAR(sunrise(12, 1), 7 * 60 + 54, 12);
}

} // namespace
} // namespace nokra
