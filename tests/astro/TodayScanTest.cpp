#include "astro/TodayScan.h"
#include "astro/Angles.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra::astro {
namespace {

using ::testing::ElementsAre;

// Angles are in degrees for reading; the test converts them with Rad before the call.
struct EventCase {
    double azimuthDeg;
    double altitudeDeg;
    int kind;
    bool passes;
};

class TodayEventTestTable : public ::testing::TestWithParam<EventCase> {};

TEST_P(TodayEventTestTable, CoarseWindowsWithStrictBounds)
{
    const EventCase c = GetParam();
    EXPECT_EQ(TodayEventTest(Rad(c.azimuthDeg), Rad(c.altitudeDeg), c.kind), c.passes)
        << c.azimuthDeg << " " << c.altitudeDeg << " kind " << c.kind;
}

// The azimuth runs from north through east, so 90 is a rise, 180 a top and 270 a set. A rise needs
// an altitude between -1.8 and 0 deg: -1 passes, -2 and 0.5 do not. A top needs an azimuth between
// 178.2 and 180 deg: -181 becomes 179 and passes, 177.9 fails. An altitude of 179 folds to 179 -
// 180 = -1 and so counts as a rise.
INSTANTIATE_TEST_SUITE_P(Windows, TodayEventTestTable,
                         ::testing::Values(EventCase{90, -1.0, Rise, true}, EventCase{90, -2.0, Rise, false},
                                           EventCase{90, 0.5, Rise, false}, EventCase{270, -1.0, Rise, false},
                                           EventCase{-90, -1.0, Set, true}, // azimuth from atan2, brought into one turn
                                           EventCase{270, -1.0, Set, true}, EventCase{90, -1.0, Set, false},
                                           EventCase{179, 30, Top, true}, EventCase{-181, 30, Top, true},
                                           EventCase{177.9, 30, Top, false}, EventCase{180.5, 30, Top, false},
                                           EventCase{179, -5, Top, false}, EventCase{359, -40, Bottom, true},
                                           EventCase{-1, -40, Bottom, true}, EventCase{1, -40, Bottom, false},
                                           EventCase{359, 10, Bottom, false},
                                           // Altitudes beyond the poles are folded back by half a turn.
                                           EventCase{90, 179.0, Rise, true}));

TEST(TodayEventTest, ValuesExactlyOnABoundDoNotPass)
{
    // The arguments here are already radians, written as the same multiples of pi as the limits,
    // so that no conversion from degrees can round a value off its bound.
    EXPECT_FALSE(TodayEventTest(kPi, 0.3, Top));
    EXPECT_FALSE(TodayEventTest(0.99 * kPi, 0.3, Top));
    EXPECT_FALSE(TodayEventTest(1.0, -kPi / 100, Rise));
    EXPECT_FALSE(TodayEventTest(1.0, 0.0, Rise));
    EXPECT_FALSE(TodayEventTest(1.99 * kPi, -0.5, Bottom));
}

// Each event is the first whole minute at or after it (see the reference
// below): rise and set by the almanac convention, top and bottom the
// meridian passages above and below the horizon.
TEST(TodayScanTest, ListFor2003March21AtTokyo)
{
    const TodayList list = RunTodayScan(2003, 3, 21, TodayPlace{});
    EXPECT_EQ(list.header, "2003/3/21 MoonPhase18");
    EXPECT_THAT(list.SortedEntries(),
                ElementsAre("Moon 01:52 top", "Moon 07:32 set", "Moon 14:19 bottom", "Moon 21:17 rise",
                            "Planet 06:35 Mars top", "Planet 17:18 Sattern top", "Planet 20:33 Jupitor top",
                            "Sun 05:47 rise", "Sun 11:50 top", "Sun 17:55 set", "Sun 23:50 bottom"));
    // Fixed slots: the Sun 0..3, the Moon 4..7, Mars 9, Jupiter 10, Saturn 11.
    EXPECT_EQ(list.lines[0], "Sun 05:47 rise");
    EXPECT_EQ(list.lines[7], "Moon 14:19 bottom");
    EXPECT_EQ(list.lines[9], "Planet 06:35 Mars top");
    EXPECT_EQ(list.lines[10], "Planet 20:33 Jupitor top");
    EXPECT_TRUE(list.lines[8].empty());
    for (std::size_t slot = 12; slot < TodayList::kSlots; ++slot)
        EXPECT_TRUE(list.lines[slot].empty());
}

// The minutes of a line ("Sun 05:47 rise" or the reference's "Sun 05:46:07
// rise") from midnight, and the line without its time.
std::pair<double, std::string> TimeAndEvent(const std::string& line)
{
    const std::size_t at = line.find(':') - 2;
    const std::size_t end = line.find(' ', at);
    const std::string time = line.substr(at, end - at);
    const double minutes = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2))
                           + (time.size() > 5 ? std::stoi(time.substr(6, 2)) / 60.0 : 0.0);
    return {minutes, line.substr(0, at) + line.substr(end)};
}

// The reference: PyEphem 4.1.4 (Debian python3-ephem) at the default place,
// no refraction model, horizon -0:34, the Sun's and the Moon's upper limb,
// the Moon topocentric; every line within 2 minutes.
TEST(TodayScanTest, TheListAgreesWithAnIndependentEphemeris)
{
    std::ifstream file(NOKRA_REFERENCE_TODAY);
    std::vector<std::string> reference;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            reference.push_back(line);
    ASSERT_EQ(reference.size(), 11u);
    const std::vector<std::string> ours = RunTodayScan(2003, 3, 21, TodayPlace{}).SortedEntries();
    ASSERT_EQ(ours.size(), reference.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const auto [ourTime, ourEvent] = TimeAndEvent(ours[i]);
        const auto [theirTime, theirEvent] = TimeAndEvent(reference[i]);
        EXPECT_EQ(ourEvent, theirEvent);
        EXPECT_NEAR(ourTime, theirTime, 2.0) << ours[i] << " against " << reference[i];
    }
}

TEST(TodayScanTest, HeaderCarriesTheDateAndTheRoundedMoonAge)
{
    // Whole days since the last new Moon at the date's local noon: 2009-01-26
    // 12:00 (+9 h) is 4 h 55 min before that day's new Moon (PyEphem 4.1.4:
    // 07:55 UT); 2024-12-08 12:00 is 6.9 days after 2024-12-01 06:21 UT.
    EXPECT_EQ(RunTodayScan(2009, 1, 26, TodayPlace{}).header, "2009/1/26 MoonPhase29");
    EXPECT_EQ(RunTodayScan(2024, 12, 8, TodayPlace{}).header, "2024/12/8 MoonPhase6");
}

// Near the pole the Sun's culminations are judged against the horizon of its
// rise and set (-50'). Longyearbyen (78 13' N, 15 38' E, +1 h), PyEphem
// 4.1.4 with pressure 0 and horizon -0:50: on 2024-02-16 the Sun rises at
// 10:07 UT, culminates at 11:11 at -0.64 deg and sets at 12:18; on
// 2024-04-20 it never sets, its lower culmination at 22:56 UT at +0.15 deg.
TEST(TodayScanTest, NearThePoleTopAndBottomFollowTheRiseAndSetHorizon)
{
    TodayPlace longyearbyen;
    longyearbyen.timeZone = 1;
    longyearbyen.longDeg = 15;
    longyearbyen.longMin = 38;
    longyearbyen.latDeg = 78;
    longyearbyen.latMin = 13;
    const auto has = [](const TodayList& list, const char* word) {
        for (const std::string& line : list.lines)
            if (line.rfind("Sun ", 0) == 0 && line.find(word) != std::string::npos)
                return true;
        return false;
    };
    const TodayList february = RunTodayScan(2024, 2, 16, longyearbyen);
    EXPECT_TRUE(has(february, "rise"));
    EXPECT_TRUE(has(february, "set"));
    EXPECT_TRUE(has(february, "top"));
    const TodayList april = RunTodayScan(2024, 4, 20, longyearbyen);
    EXPECT_FALSE(has(april, "set"));
    EXPECT_FALSE(has(april, "bottom"));
    EXPECT_TRUE(has(april, "top"));
}

TEST(TodayScanTest, OnTheDayTheMoonrisePassesMidnightNoRiseIsListed)
{
    // Moonrise moves about 50 minutes later each day: over a month there is
    // a day with no "Moon .. rise" line, and on the others exactly one.
    int daysWithoutRise = 0;
    // Moonrises are about 24 h 50 min apart, so one day in roughly 29.5 has none; 30 days can
    // therefore hold one such day or two.
    for (int day = 1; day <= 30; ++day) {
        const TodayList list = RunTodayScan(2003, 4, day, TodayPlace{});
        if (list.lines[4].empty())
            ++daysWithoutRise;
        else
            EXPECT_EQ(list.lines[4].rfind("Moon ", 0), 0u);
    }
    EXPECT_GE(daysWithoutRise, 1);
    EXPECT_LE(daysWithoutRise, 2);
}

TEST(TodayScanTest, SunCulminatesNearNoonAndMidnightAtHome)
{
    const TodayList list = RunTodayScan(2003, 6, 21, TodayPlace{});
    // Six characters reach only to the hour, so any minute from 11:00 to 11:59 is accepted.
    EXPECT_EQ(list.lines[1].substr(0, 6), "Sun 11");
    EXPECT_EQ(list.lines[3].substr(0, 6), "Sun 23");
}

// In the south the Sun and the Moon culminate north of the zenith: "top" is
// the upper culmination there too. PyEphem 4.1.4 for Sydney on 2003-06-21
// (+10 h): the Sun 06:59:51 rise, 11:56:46 top, 16:53:40 set, 23:56:53
// bottom; the Moon 05:31:36 top, 12:01:16 set, 17:52:40 bottom, 23:51:20 rise.
TEST(TodayScanTest, ASouthernListHasTheSunsAndTheMoonsCulminations)
{
    TodayPlace sydney;
    sydney.timeZone = 10;
    sydney.longDeg = 151;
    sydney.longMin = 12;
    sydney.latDeg = -33;
    sydney.latMin = -52;
    const TodayList list = RunTodayScan(2003, 6, 21, sydney);
    EXPECT_EQ(list.lines[0], "Sun 07:00 rise");
    EXPECT_EQ(list.lines[1], "Sun 11:57 top");
    EXPECT_EQ(list.lines[2], "Sun 16:54 set");
    EXPECT_EQ(list.lines[3], "Sun 23:57 bottom");
    EXPECT_EQ(list.lines[5], "Moon 05:32 top");
    EXPECT_EQ(list.lines[6], "Moon 12:02 set");
    EXPECT_EQ(list.lines[7], "Moon 17:53 bottom");
    EXPECT_EQ(list.lines[4], "Moon 23:52 rise");
}

TEST(TodayScanTest, TextsSortWithoutRegardToCase)
{
    // In plain byte order the lower-case "moon" would come last, after "Sun". The slots left empty
    // do not appear among the sorted entries.
    TodayList list;
    list.lines[3] = "Sun 01:00 bottom";
    list.lines[5] = "moon 02:00 top";
    list.lines[9] = "Planet 03:00 Mars top";
    EXPECT_THAT(list.SortedEntries(), ElementsAre("moon 02:00 top", "Planet 03:00 Mars top", "Sun 01:00 bottom"));
}

} // namespace
} // namespace nokra::astro
