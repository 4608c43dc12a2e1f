/*
 * Runs the load, save, colour, zoom and override functions against an INI file in a temporary
 * folder and checks which values survive. A typical test plants raw numbers or strings through the
 * Profile, loads a ViewSettings from it and compares fields; some then save and look at the keys
 * again. Two tests walk SettingsTable() itself, so a new table entry is checked as soon as it is
 * added. The override tests need no file: they apply "SECTION/KEY=value" strings to a ViewSettings
 * in memory.
 */
#include "settings/SettingsStore.h"
#include "platform/Profile.h"
#include "settings/ColourTable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>

namespace nokra {
namespace {

// Google Test builds a new fixture for each test, so every test starts with its own empty folder
// and no keys stored by another test.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The path comes from dir_, which is why dir_ has to stay declared before profile_: members
    // are constructed in declaration order.
    SettingsStoreTest() : profile_(dir_.filePath("Nokra.ini")) {}

    QTemporaryDir dir_;
    Profile profile_;
};

TEST_F(SettingsStoreTest, FirstStartOnAnEmptyStore)
{
    // Nothing has been written yet, so each field checked below shows the value used for a missing
    // key.
    const ViewSettings s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_screenMode, 0);
    EXPECT_EQ(s.m_direction, 3);
    EXPECT_EQ(s.m_longDeg, 139);
    EXPECT_EQ(s.m_longMin, 22);
    EXPECT_EQ(s.m_latDeg, 35);
    EXPECT_EQ(s.m_latMin, 34);
    EXPECT_EQ(s.m_timeZone, 9);
    EXPECT_EQ(s.m_locationName, QStringLiteral("神奈川県相模原市"));
    EXPECT_EQ(s.m_magLimit, 4);
    EXPECT_EQ(s.m_fontSize, 75);
    EXPECT_EQ(s.m_zoomShift, -40);
    EXPECT_TRUE(s.m_realTime);
    EXPECT_EQ(s.m_userColors[Slot::BasicWall], Rgb(0, 0, 64));

    SaveViewSettings(profile_, s);
    // The values must be on disk before the next line, because a separate QSettings object reads
    // the file on its own and does not see what profile_ holds in memory.
    ASSERT_TRUE(profile_.Commit());
    QSettings stored(dir_.filePath("Nokra.ini"), QSettings::IniFormat);
    // Every key of the table is written but those that other operations
    // write: the Milky Way's toggle, the interval choice and the zoom view.
    const QStringList notSaved{"SHOW/MILKEY",
                               "ANIME/DAY",
                               "ANIME/HOUR",
                               "ANIME/MIN",
                               "ANIME/SEC",
                               "SUPERZOOMSAVE/DIRECT",
                               "SUPERZOOMSAVE/DIRECTS",
                               "SUPERZOOMSAVE/ZOOMING",
                               "SUPERZOOMSAVE/HEIGHT",
                               "SUPERZOOMSAVE/DEEP"};
    int saved = 0;
    for (const SettingEntry& e : SettingsTable()) {
        // The colour entry stands for a whole set of CLRnn keys instead of one address, so its
        // slots are checked in a loop of their own below.
        if (e.IsColourTable())
            continue;
        const QString address = QString(e.section) + "/" + e.key;
        // Checks both directions at once: a listed key must be absent and an unlisted one present.
        // A new table entry that is not saved therefore has to be added to notSaved.
        EXPECT_EQ(stored.contains(address), !notSaved.contains(address)) << address.toStdString();
        saved += stored.contains(address);
    }
    // Keys carry a two-digit slot number, so slot 3 is looked up as CLR03.
    for (int slot = 0; slot < kUserColourSlots; ++slot)
        EXPECT_TRUE(stored.contains(QString::asprintf("USR_CLR/CLR%02d", slot))) << slot;
    // A colour is stored as one integer. Here it is 64 << 16 = 4194304, with the 64 in bits 16 to
    // 23.
    EXPECT_EQ(stored.value("USR_CLR/CLR17").toInt(), 64 << 16);
    EXPECT_EQ(stored.value("LOCATION/NAME").toString(), QStringLiteral("神奈川県相模原市"));
    EXPECT_EQ(stored.value("OPTION3/FULL_SCREEN").toInt(), 0);
    EXPECT_EQ(stored.value("SETTING/SELECT").toInt(), 0);
    EXPECT_FALSE(stored.contains("SHOW/MILKEY"));
    EXPECT_FALSE(stored.contains("ANIME/MIN"));
    EXPECT_FALSE(stored.contains("SUPERZOOMSAVE/ZOOMING"));
    // Keeps the loop above from passing on an empty or badly shortened table.
    EXPECT_GT(saved, 70);
}

TEST_F(SettingsStoreTest, ReadRulesOfFlagsAndInts)
{
    profile_.WriteProfileInt("SETTING", "BRIGHT", 2); // flag: only 1 is set
    // A plain flag is not a test for non-zero: -1 reads as unset, just as 2 does.
    profile_.WriteProfileInt("SETTING", "MESIE", -1);
    profile_.WriteProfileInt("SETTING", "SEIZA", 1);
    profile_.WriteProfileInt("MEMORY", "SEIZE_FILES", 2); // flag*: any non-zero
    profile_.WriteProfileInt("OPTION2", "NO_SUN", 1); // int: verbatim
    profile_.WriteProfileInt("SETTING", "MAGNIT", 7);
    const ViewSettings s = LoadViewSettings(profile_);
    EXPECT_FALSE(s.m_bright);
    EXPECT_FALSE(s.m_showMessier);
    EXPECT_TRUE(s.m_constellationNames);
    EXPECT_TRUE(s.m_seizeFiles);
    EXPECT_EQ(s.m_noSun, 1);
    EXPECT_EQ(s.m_magLimit, 7);

    // Saving writes what was understood, not what was stored: BRIGHT held 2, was read as false and
    // comes back as 0. The fallback of -5 is no legal result here, so a key that was not written
    // would show up.
    SaveViewSettings(profile_, s);
    EXPECT_EQ(profile_.GetProfileInt("SETTING", "BRIGHT", -5), 0);
    EXPECT_EQ(profile_.GetProfileInt("MEMORY", "SEIZE_FILES", -5), 1); // written as a flag
    EXPECT_EQ(profile_.GetProfileInt("OPTION2", "NO_SUN", -5), 1);
}

// A stored zone that is not one of the system's names is dropped (with a
// line on standard error); a known one is kept.
TEST_F(SettingsStoreTest, AStoredUnknownZoneIsDropped)
{
    // Each pass overwrites the same key, so the last pair also shows that a valid name is accepted
    // after refused ones.
    for (const auto& [stored, kept] :
         {std::pair{"Tokyo", ""}, std::pair{"../../../tmp/fifo", ""}, std::pair{"Asia/Tokyo", "Asia/Tokyo"}}) {
        profile_.WriteProfileString("SETTING", "ZONE", QString::fromLatin1(stored));
        EXPECT_EQ(LoadViewSettings(profile_).m_zone, QString::fromLatin1(kept)) << stored;
    }
}

TEST_F(SettingsStoreTest, NumbersOutsideTheirRangeAreReadAsTheDefault)
{
    // The pointer to member lets one loop compare a different field for each row.
    struct Case {
        const char* section;
        const char* key;
        int stored;
        int ViewSettings::*field;
        int expected;
    };
    // Several rows sit right at a limit: -50 is kept for MAGN/SHIFT while -51 becomes 0, and
    // ZOOMING at 29 falls back to 50. An out-of-range number is replaced by the default, not
    // clamped, so 50000 for REDUCE gives 0 and not 20.
    const Case cases[] = {
        {"KOUGAI", "REDUCE", 50000, &ViewSettings::m_reduce, 0},
        {"KOUGAI", "REDUCE", 20, &ViewSettings::m_reduce, 20},
        {"SUPERZOOMSAVE", "ZOOMING", 40000, &ViewSettings::m_zoomFactor, 50},
        {"SUPERZOOMSAVE", "ZOOMING", 900, &ViewSettings::m_zoomFactor, 900},
        {"SUPERZOOMSAVE", "ZOOMING", 29, &ViewSettings::m_zoomFactor, 50},
        {"DIREC", "WIDE", 30000, &ViewSettings::m_directWide, 13},
        {"DIREC", "WIDE", 0, &ViewSettings::m_directWide, 13},
        {"DIREC", "WIDE", 20, &ViewSettings::m_directWide, 20},
        {"MAGN", "SHIFT", -51, &ViewSettings::m_magnShift, 0},
        {"MAGN", "SHIFT", -50, &ViewSettings::m_magnShift, -50},
        {"FONT", "SIZE", 100000, &ViewSettings::m_fontSize, 75},
        {"SETTING", "MAGNIT", 99, &ViewSettings::m_magLimit, 4},
        {"SETTING", "JISA", 13, &ViewSettings::m_timeZone, 9},
        {"LOCATION", "HOKUI", 95, &ViewSettings::m_latDeg, 35},
        {"LOCATION", "TOUKEI", -180, &ViewSettings::m_longDeg, -180},
        {"OPTION2", "NO_SUN", 2, &ViewSettings::m_noSun, 0},
        {"ANIME", "DAY", -3, &ViewSettings::m_animDay, 0},
    };
    // All rows share one profile, and values from earlier rows stay stored. That does no harm as
    // each row writes its own key just before loading.
    for (const Case& c : cases) {
        profile_.WriteProfileInt(c.section, c.key, c.stored);
        EXPECT_EQ(LoadViewSettings(profile_).*c.field, c.expected) << c.section << "/" << c.key << "=" << c.stored;
    }
    // A screen mode that does not exist, and colours that are not colours.
    profile_.WriteProfileInt("SCREEN", "END", 1);
    // With SCREEN/END at 1 the stored mode is looked at, and the unknown 5 is replaced by 1. The
    // mode would be 0 if END were missing, so the expected 1 also shows that END took effect.
    profile_.WriteProfileInt("VIEW", "STATUS", 5);
    profile_.WriteProfileInt("USR_CLR", "CLR03", -1);
    // One past 0xFFFFFF, the largest value that fits three colour bytes; -1 above tests the other
    // side. Both slots fall back to their built-in colour, while 0x123456 is kept as it is.
    profile_.WriteProfileInt("USR_CLR", "CLR04", 0x1000000);
    profile_.WriteProfileInt("USR_CLR", "CLR05", 0x123456);
    const ViewSettings s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_screenMode, 1);
    EXPECT_EQ(s.m_userColors[3], BuiltInColour(3));
    EXPECT_EQ(s.m_userColors[4], BuiltInColour(4));
    EXPECT_EQ(s.m_userColors[5], 0x123456u);
    // END is still 1 from above, so a mode that does exist is now read unchanged.
    profile_.WriteProfileInt("VIEW", "STATUS", 21);
    EXPECT_EQ(LoadViewSettings(profile_).m_screenMode, 21);
}

TEST(SettingOverrideTest, ValuesOutsideTheRangeAreRefusedWithTheRangeNamed)
{
    // Loading replaces a bad number silently, but an override returns false and explains itself
    // through error. The same limits apply on both paths, as REDUCE=50000 and STATUS=5 show.
    ViewSettings s = DefaultViewSettings();
    QString error;
    EXPECT_FALSE(ApplySettingOverride(s, "KOUGAI/REDUCE=50000", error));
    EXPECT_TRUE(error.contains("between 0 and 20")) << error.toStdString();
    EXPECT_EQ(s.m_reduce, 0);
    EXPECT_FALSE(ApplySettingOverride(s, "VIEW/STATUS=5", error));
    EXPECT_TRUE(error.contains("screen mode")) << error.toStdString();
    EXPECT_FALSE(ApplySettingOverride(s, "USR_CLR/CLR02=-1", error));
    EXPECT_TRUE(ApplySettingOverride(s, "DIREC/WIDE=20", error));
    EXPECT_EQ(s.m_directWide, 20);
}

// Every ranged number of the table, on both sides of its range: the bounds
// are read as they are, one step beyond them as the default.
TEST_F(SettingsStoreTest, EveryRangedNumberIsHeldToItsRangeOnBothSides)
{
    // Counts the entries that were really tested, so that a filter that skips too much fails the
    // final check.
    int ranged = 0;
    for (const SettingEntry& e : SettingsTable()) {
        // std::get_if gives null when the entry points to a field of another type, which leaves
        // out entries that are not stored in a plain int member.
        const auto* field = std::get_if<int ViewSettings::*>(&e.field);
        if (e.kind != SettingKind::Int || field == nullptr || std::string_view(e.key) == "STATUS")
            continue; // the screen mode has its own set of values
        ++ranged;
        // For KOUGAI/REDUCE, with range 0 to 20 and default 0, the four pairs are 0 to 0, 20 to
        // 20, -1 to 0 and 21 to 0.
        for (const auto& [stored, expected] :
             {std::pair{e.minInt, e.minInt}, std::pair{e.maxInt, e.maxInt}, std::pair{e.minInt - 1, e.defaultInt},
              std::pair{e.maxInt + 1, e.defaultInt}}) {
            // The file name joins key and stored value, so the bounds of an entry and the values
            // beyond them do not share a file.
            Profile profile(dir_.filePath(QString("ranged-%1-%2.ini").arg(e.key).arg(stored)));
            profile.WriteProfileInt("SCREEN", "END", 1); // the screen keys are read too
            profile.WriteProfileInt(e.section, e.key, stored);
            // field points into the variant and is itself a pointer to a pointer to member, hence
            // the inner dereference before it is applied to the loaded settings.
            EXPECT_EQ(LoadViewSettings(profile).*(*field), expected) << e.section << "/" << e.key << "=" << stored;
        }
    }
    EXPECT_GT(ranged, 40);
}

TEST_F(SettingsStoreTest, ScreenKeysAreIgnoredAndResetWithoutScreenEnd)
{
    // The four stored values differ from what is expected below, so a key that was read by mistake
    // would be noticed.
    profile_.WriteProfileInt("VIEW", "STATUS", 21);
    profile_.WriteProfileInt("SETTING", "DIRECT", 1);
    profile_.WriteProfileInt("SCREEN", "SEKIDO_S", 1);
    profile_.WriteProfileInt("SCREEN", "HALF", 40);
    const ViewSettings s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_screenMode, 0);
    EXPECT_EQ(s.m_direction, 3);
    EXPECT_FALSE(s.m_equatorGrid);
    EXPECT_EQ(s.m_halfOffset, 0);
    // Saving after such a load overwrites the old screen: the stored 21 and 40 are both replaced
    // by 0.
    SaveViewSettings(profile_, s);
    EXPECT_EQ(profile_.GetProfileInt("VIEW", "STATUS", -5), 0);
    EXPECT_EQ(profile_.GetProfileInt("SCREEN", "HALF", -5), 0);
}

TEST_F(SettingsStoreTest, ScreenEndRestoresTheLastScreen)
{
    // This one key decides whether the screen keys count at all; the test before this one stores
    // similar keys without it.
    profile_.WriteProfileInt("SCREEN", "END", 1);
    profile_.WriteProfileInt("SETTING", "DIRECT", 2);
    profile_.WriteProfileInt("SCREEN", "ZOOM_H", -1);
    ViewSettings s = LoadViewSettings(profile_);
    // Two fallbacks exist for the mode: 0 when SCREEN/END is missing, and 1 when END is set but no
    // mode is stored.
    EXPECT_EQ(s.m_screenMode, 1); // VIEW/STATUS missing: its reader's default
    EXPECT_EQ(s.m_direction, 2);
    EXPECT_EQ(s.m_viewHeight, -1);
    profile_.WriteProfileInt("VIEW", "STATUS", 22);
    s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_screenMode, 22);
}

TEST_F(SettingsStoreTest, FullScreenOfAnEarlierRunIsNotRestored)
{
    // Both keys are stored as 1, yet both fields load as off, so these two start afresh whatever
    // the last run left behind.
    profile_.WriteProfileInt("OPTION3", "FULL_SCREEN", 1);
    profile_.WriteProfileInt("SETTING", "SELECT", 1);
    const ViewSettings s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_fullScreen, 0);
    EXPECT_FALSE(s.m_selectedConstOnly);
}

TEST_F(SettingsStoreTest, ColourReloadRestoresStoredColoursAndResetTheBuiltInOnes)
{
    // Only slot 5 gets a stored colour. Slot 6 has no key, which separates the two sources a
    // reload can draw on.
    profile_.WriteProfileInt("USR_CLR", "CLR05", static_cast<int>(Rgb(1, 2, 3)));
    ViewSettings s = LoadViewSettings(profile_);
    EXPECT_EQ(s.m_userColors[5], Rgb(1, 2, 3));
    s.m_userColors[5] = Rgb(9, 9, 9);
    s.m_userColors[6] = Rgb(8, 8, 8);
    // Edits in memory are dropped: slot 5 returns to the stored colour, and slot 6, without a key,
    // to the built-in one.
    ReloadColours(profile_, s);
    EXPECT_EQ(s.m_userColors[5], Rgb(1, 2, 3));
    EXPECT_EQ(s.m_userColors[6], BuiltInColour(6));

    s.m_userColors[6] = Rgb(8, 8, 8);
    // Unlike a reload, a reset also writes to the profile: CLR05 held the user's colour and now
    // holds the built-in red.
    ResetColours(profile_, s);
    EXPECT_EQ(s.m_userColors[5], Rgb(255, 0, 0));
    EXPECT_EQ(s.m_userColors[6], BuiltInColour(6));
    EXPECT_EQ(profile_.GetProfileInt("USR_CLR", "CLR05", 0), static_cast<int>(Rgb(255, 0, 0)));
}

TEST_F(SettingsStoreTest, ZoomStateIsWrittenOnItsOwn)
{
    // SaveViewSettings leaves these keys out, as the first test checks, so SaveZoomState has to
    // write them.
    ViewSettings s = DefaultViewSettings();
    s.m_zoomFactor = 123;
    s.m_zoomHeight = 60;
    s.m_zoomDeep = 12000;
    SaveZoomState(profile_, s);
    EXPECT_EQ(profile_.GetProfileInt("SUPERZOOMSAVE", "ZOOMING", 0), 123);
    EXPECT_EQ(profile_.GetProfileInt("SUPERZOOMSAVE", "HEIGHT", 0), 60);
    EXPECT_EQ(LoadViewSettings(profile_).m_zoomFactor, 123);
    EXPECT_EQ(LoadViewSettings(profile_).m_zoomDeep, 12000);
    // ZOOMING keeps the navigator's 30-900; a depth past the deepest is read as none.
    profile_.WriteProfileInt("SUPERZOOMSAVE", "DEEP", 50000);
    // The stored 50000 becomes 900 on reading, whereas the 12000 above came back unchanged.
    EXPECT_EQ(LoadViewSettings(profile_).m_zoomDeep, 900);
}

TEST(SettingOverrideTest, SingleKeysByTheirReadRule)
{
    ViewSettings s = DefaultViewSettings();
    QString error;
    // ok says whether the assignment is accepted, not whether it switches something on: BRIGHT=2
    // is accepted and still leaves the flag off, by the same rule as when loading.
    struct Case {
        const char* assignment;
        bool ok;
    } cases[] = {
        {"SETTING/SEIZA=1", true},  {"SETTING/BRIGHT=2", true},     {"MEMORY/SEIZE_FILES=2", true},
        {"SETTING/MAGNIT=6", true}, {"LOCATION/NAME=東京", true},   {"USR_CLR/CLR17=0x102030", true},
        {"SETTING/NOPE=1", false},  {"SETTING/MAGNIT=six", false},  {"SETTINGMAGNIT=1", false},
        {"USR_CLR/CLR48=1", false}, {"REMOTE/ACCEPT_SITE=1", true},
    };
    // All assignments go to the same ViewSettings, so the checks after the loop see their combined
    // result and the refused ones must not have disturbed it.
    for (const Case& c : cases)
        EXPECT_EQ(ApplySettingOverride(s, QString::fromUtf8(c.assignment), error), c.ok) << c.assignment;
    EXPECT_TRUE(s.m_constellationNames);
    EXPECT_FALSE(s.m_bright);
    EXPECT_TRUE(s.m_seizeFiles);
    EXPECT_EQ(s.m_magLimit, 6);
    EXPECT_EQ(s.m_locationName, QStringLiteral("東京"));
    EXPECT_EQ(s.m_userColors[17], 0x102030u);
    EXPECT_TRUE(s.m_acceptSite);
}

// A client's place and time reach the window only when the user said so:
// off unless the key holds exactly 1, and written back as it is.
TEST_F(SettingsStoreTest, ClientSitesAreAcceptedOnlyWhenTurnedOn)
{
    // With no key stored, the setting is off.
    EXPECT_FALSE(LoadViewSettings(profile_).m_acceptSite);
    for (const auto& [stored, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        profile_.WriteProfileInt("REMOTE", "ACCEPT_SITE", stored);
        EXPECT_EQ(LoadViewSettings(profile_).m_acceptSite, on) << stored;
    }
    // The last value stored was 0, so the 1 found at the end can only come from the save.
    ViewSettings s = LoadViewSettings(profile_);
    s.m_acceptSite = true;
    SaveViewSettings(profile_, s);
    EXPECT_EQ(profile_.GetProfileInt("REMOTE", "ACCEPT_SITE", -1), 1);
}

} // namespace
} // namespace nokra
