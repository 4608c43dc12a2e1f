/*
 * Checks how a first start gets its place from the system's time zone. StoreFirstPlace writes
 * name, zone, coordinates and time difference to the profile and returns the name, or returns
 * nothing and writes nothing. ZoneTablePlace looks a zone up in a table file and is tested with a
 * small one made here.
 */
#include "settings/FirstPlace.h"
#include "platform/WorldCities.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(FirstPlaceTest, TheSystemsZoneGivesItsLargestCity)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath("p.ini"));
    EXPECT_EQ(StoreFirstPlace(profile, "Europe/Berlin"), std::optional<QString>("Berlin"));
    EXPECT_EQ(profile.GetProfileString("LOCATION", "NAME", {}), "Berlin");
    EXPECT_EQ(profile.GetProfileString("SETTING", "ZONE", {}), "Europe/Berlin");
    EXPECT_EQ(profile.GetProfileInt("LOCATION", "HOKUI", 0), 52);
    EXPECT_EQ(profile.GetProfileInt("LOCATION", "TOUKEI", 0), 13);
    // The stored difference depends on the day the test runs, 1 hour in winter and 2 in summer.
    const int hours = profile.GetProfileInt("SETTING", "JISA", 0);
    EXPECT_TRUE(hours == 1 || hours == 2) << hours;

    // West and south are negative in degrees and minutes alike.
    EXPECT_TRUE(StoreFirstPlace(profile, "America/Sao_Paulo"));
    EXPECT_EQ(profile.GetProfileInt("LOCATION", "HOKUI", 0), -23);
    EXPECT_LT(profile.GetProfileInt("LOCATION", "HOKUIF", 0), 0);
    EXPECT_EQ(profile.GetProfileInt("LOCATION", "TOUKEI", 0), -46);
}

TEST(FirstPlaceTest, ZonesWithoutAPlaceAndJapansOwnKeepTheBuiltInPlace)
{
    for (const char* zone : {"UTC", "Etc/GMT+3", "Asia/Tokyo", "Nowhere/Land", ""}) {
        QTemporaryDir dir;
        // A new profile for each zone keeps a value written by one case from hiding in the next.
        Profile profile(dir.filePath("p.ini"));
        EXPECT_FALSE(StoreFirstPlace(profile, zone)) << zone;
        EXPECT_EQ(profile.GetProfileString("LOCATION", "NAME", "(none)"), "(none)") << zone;
        EXPECT_EQ(profile.GetProfileString("SETTING", "ZONE", "(none)"), "(none)") << zone;
    }
}

TEST(FirstPlaceTest, TheZoneTableGivesAPlaceInEitherPrecision)
{
    QTemporaryDir dir;
    QFile table(dir.filePath("zone1970.tab"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("# comment\tline\n"
                "IN\t+2232+08822\tAsia/Kolkata\n"
                "JP,AU\t+353916+1394441\tAsia/Tokyo\tEyre Bird Observatory\n"
                "XX\t+99bad\tBroken/Zone\n");
    // Closing flushes the buffered text, so the lookup that opens the file by name sees all of it.
    table.close();
    const auto kolkata = ZoneTablePlace("Asia/Kolkata", table.fileName());
    ASSERT_TRUE(kolkata);
    EXPECT_EQ(kolkata->name, "Kolkata");
    // Four and five digits are degrees and minutes: +2232 is 22 degrees 32 minutes.
    EXPECT_NEAR(kolkata->latitude, 22 + 32 / 60.0, 1e-9);
    EXPECT_NEAR(kolkata->longitude, 88 + 22 / 60.0, 1e-9);
    const auto tokyo = ZoneTablePlace("Asia/Tokyo", table.fileName());
    ASSERT_TRUE(tokyo);
    // Six and seven digits add seconds: +1394441 is 139 degrees, 44 minutes and 41 seconds.
    EXPECT_NEAR(tokyo->longitude, 139 + 44 / 60.0 + 41 / 3600.0, 1e-9);
    EXPECT_FALSE(ZoneTablePlace("Broken/Zone", table.fileName()));
    EXPECT_FALSE(ZoneTablePlace("Europe/Nowhere", table.fileName()));
    EXPECT_FALSE(ZoneTablePlace("Asia/Kolkata", dir.filePath("missing.tab")));
}

} // namespace
} // namespace nokra
