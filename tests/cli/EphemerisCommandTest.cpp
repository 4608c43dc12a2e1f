/*
 * Runs the built command-line program as a separate process and checks what a caller sees: exit
 * status, standard output and standard error. The ephemeris tests parse its JSON and compare
 * places with fixed values, while the today tests compare its lines of text. A last table gives
 * both commands bad arguments and expects status 2, a message and no output.
 */
#include "support/ProcessRun.h"
#include <QJsonDocument>
#include <QJsonObject>

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// NOKRA_CLI_BINARY is a macro defined outside this code that names the program to run.
ProcessRun RunCli(const QStringList& arguments) { return RunProgram(NOKRA_CLI_BINARY, arguments); }

TEST(EphemerisCommandTest, PrintsOneJsonObjectWithEveryPlace)
{
    const ProcessRun run = RunCli({"ephemeris", "--utc", "2000-01-01T12:00:00"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Compared as raw bytes because QJsonObject sorts its keys: once parsed, the order of the keys
    // and the digits as printed could no longer be checked.
    EXPECT_TRUE(run.out.startsWith("{\"T\":25.003424536092403,\"tau\":0,"));
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_DOUBLE_EQ(root["obliquity"].toDouble(), 23.439166666666665);
    const QJsonObject moon = root["moon"].toObject();
    EXPECT_NEAR(moon["lambda"].toDouble(), 223.332760, 1e-6);
    EXPECT_NEAR(moon["ra"].toDouble(), 222.458006, 1e-6);
    // Seen from the observer's place, the Moon stands about 0.222° from its geocentric right
    // ascension (222.679976 - 222.458006). It is near enough for the place on Earth to matter. No
    // place is given here, so the command's default applies.
    EXPECT_NEAR(moon["topoRa"].toDouble(), 222.679976, 1e-6);
    EXPECT_NEAR(root["sun"].toObject()["r"].toDouble(), 0.9833140, 1e-7);
    const QJsonObject planets = root["planets"].toObject();
    // keys() returns the names in alphabetical order, so the expected list is alphabetical too,
    // whatever order the program prints.
    ASSERT_EQ(planets.keys(), (QStringList{"jupiter", "mars", "mercury", "saturn", "venus"}));
    for (const QString& name : planets.keys()) {
        const QJsonObject p = planets[name].toObject();
        for (const char* key : {"l", "b", "r", "ra", "dec"})
            EXPECT_TRUE(p.contains(key)) << name.toStdString() << key;
        // Right ascension is in degrees and kept within one turn, 0 included and 360 excluded.
        EXPECT_GE(p["ra"].toDouble(), 0.0);
        EXPECT_LT(p["ra"].toDouble(), 360.0);
    }
    EXPECT_NEAR(planets["mars"].toObject()["ra"].toDouble(), 330.518442, 1e-6);
}

TEST(EphemerisCommandTest, PlaceChangesOnlyTheTopocentricMoon)
{
    const QJsonObject tokyo =
        QJsonDocument::fromJson(RunCli({"ephemeris", "--utc", "2010-05-01T03:00:00"}).out).object();
    // The minutes carry the minus sign of their degrees here. The table of bad input refuses
    // "75:-30", where the two disagree.
    const QJsonObject west =
        QJsonDocument::fromJson(
            RunCli({"ephemeris", "--utc", "2010-05-01T03:00:00", "--lon", "-75:-30", "--lat", "-33:-52"}).out)
            .object();
    // The geocentric Moon and the planets must be identical for both places, with no tolerance,
    // since the observer's place must not enter their calculation.
    EXPECT_EQ(tokyo["moon"].toObject()["ra"], west["moon"].toObject()["ra"]);
    EXPECT_NE(tokyo["moon"].toObject()["topoRa"], west["moon"].toObject()["topoRa"]);
    EXPECT_EQ(tokyo["planets"], west["planets"]);
}

TEST(TodayCommandTest, PrintsTheHeaderThenTheSortedLines)
{
    const ProcessRun run = RunCli({"today", "--date", "2003-03-21"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The whole text must match, spellings included. Sorting the lines as text groups them by
    // their first word, and hours padded to two digits put each group in order of time.
    EXPECT_EQ(run.out.toStdString(), "2003/3/21 MoonPhase18\n"
                                     "Moon 01:52 top\nMoon 07:32 set\nMoon 14:19 bottom\nMoon 21:17 rise\n"
                                     "Planet 06:35 Mars top\nPlanet 17:18 Sattern top\nPlanet 20:33 Jupitor top\n"
                                     "Sun 05:47 rise\nSun 11:50 top\nSun 17:55 set\nSun 23:50 bottom\n");
}

// With a zone, the times are the zone's local times on that date: Berlin's
// summer time on 1 July, an hour later than its whole-hour difference
// (PyEphem 4.1.4, upper limb at -34': rise 04:47:57, set 21:32:21).
TEST(TodayCommandTest, AZoneGivesItsLocalTimesOfTheDate)
{
    const QStringList berlin{"today", "--date", "2025-07-01", "--lon", "13:24", "--lat", "52:31"};
    const ProcessRun zoned = RunCli(berlin + QStringList{"--zone", "Europe/Berlin"});
    // A fixed difference of 1 hour knows no summer time, so the same sunrise reads 03:48 here and
    // 04:48 in the zone.
    const ProcessRun fixed = RunCli(berlin + QStringList{"--tz", "1"});
    ASSERT_EQ(zoned.status, 0) << zoned.err.toStdString();
    ASSERT_EQ(fixed.status, 0) << fixed.err.toStdString();
    EXPECT_TRUE(zoned.out.contains("Sun 04:48 rise\n")) << zoned.out.toStdString();
    EXPECT_TRUE(fixed.out.contains("Sun 03:48 rise\n")) << fixed.out.toStdString();
    // The reference set at 21:32:21 is printed as 21:33, so times go up to the next whole minute
    // and not to the nearest.
    EXPECT_TRUE(zoned.out.contains("Sun 21:33 set\n")) << zoned.out.toStdString();
}

TEST(AstronomyCommandsTest, BadInputEndsWithStatusTwoAndNoResult)
{
    // The message is a part of the expected error text, enough to show which check refused the
    // input. 2003 is no leap year, so 29 February fails as a date, while 24:00:00 fails as a time.
    // The ephemeris command takes no --zone, and today takes it but not together with --tz.
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"ephemeris", "--utc", "2003-02-29T00:00:00"}, "no such date"},
        {{"ephemeris", "--utc", "2003-13-01T00:00:00"}, "no such date"},
        {{"ephemeris", "--utc", "2003-01-01T24:00:00"}, "no such time"},
        {{"ephemeris", "--utc", "2003-01-01"}, "malformed date and time"},
        {{"ephemeris", "--utc", "1850-01-01T00:00:00"}, "outside"},
        {{"ephemeris", "--utc"}, "missing value"},
        {{"ephemeris"}, "missing --utc"},
        {{"ephemeris", "--utc", "2003-01-01T00:00:00", "--lon", "139:75"}, "malformed angle"},
        {{"ephemeris", "--utc", "2003-01-01T00:00:00", "--lon", "75:-30"}, "malformed angle"},
        {{"ephemeris", "--utc", "2003-01-01T00:00:00", "--lat", "95:00"}, "out of range"},
        {{"ephemeris", "--utc", "2003-01-01T00:00:00", "--lat", "north"}, "malformed angle"},
        {{"ephemeris", "--utc", "2003-01-01T00:00:00", "--zone", "9"}, "unknown option"},
        {{"today", "--date", "2003-02-30"}, "no such date"},
        {{"today", "--date", "2003-03-21", "--tz", "nine"}, "whole number"},
        {{"today", "--date", "2003-03-21", "--tz", "20"}, "whole number"},
        {{"today", "--date", "2003-03-21", "--date", "2003-03-22"}, "twice"},
        {{"today"}, "missing --date"},
        {{"today", "--date", "2025-07-01", "--zone", "Nowhere/Land"}, "unknown time zone: Nowhere/Land"},
        {{"today", "--date", "2025-07-01", "--zone", "Tokyo"}, "unknown time zone: Tokyo"}, // not a POSIX rule
        {{"today", "--date", "2025-07-01", "--zone", "../../../etc/passwd"}, "unknown time zone"},
        {{"today", "--date", "2025-07-01", "--zone", "Europe/Berlin", "--tz", "1"}, "not both"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        // Nothing may reach standard output on failure, so a script reading it cannot mistake part
        // of an answer for a result.
        EXPECT_TRUE(run.out.isEmpty()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

} // namespace
