#include "support/BundledData.h"
#include "support/ByteBuilder.h"

#include "support/ProcessRun.h"
#include <QImage>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

ProcessRun RunCli(const QStringList& arguments) { return RunProgram(NOKRA_CLI_BINARY, arguments); }

class RenderCommandTest : public ::testing::Test {
protected:
    // Gives a path in the test's folder, for input files as well as pictures.
    QString Out(const char* name) const { return dir_.filePath(name); }
    // A catalogue with no records: enough for the sky without objects.
    QString EmptyCatalogue() const
    {
        // Eight zero bytes are the two 32-bit header numbers, the second being a record count of
        // 0. A file of no bytes at all is something else and is refused as not whole.
        QFile file(Out("empty.dat"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(8, '\0'));
        return file.fileName();
    }
    // Created anew for each test and removed with its contents when the fixture goes.
    QTemporaryDir dir_;
};

TEST_F(RenderCommandTest, DrawsTheChartIntoAPng)
{
    const ProcessRun run = RunCli({"render", "--out", Out("chart.png"), "--size", "320x240", "--local",
                                   "2003-03-21T21:00:00", "--data", Out("none.dat.missing-ok")});
    // A named catalogue that cannot be read is an error.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("cannot read the catalogue"));

    const ProcessRun plain = RunCli({"render", "--out", Out("chart.png"), "--size", "320x240", "--local",
                                     "2003-03-21T21:00:00", "--data", EmptyCatalogue()});
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    const QImage image(Out("chart.png"));
    ASSERT_EQ(image.size(), QSize(320, 240));
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(image.pixel(160, 60) & 0xFFFFFF, 0x00001Eu); // the sky disc
    EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFF, 0x000040u); // the wall
}

// A summer evening in Berlin drawn with the zone is the frame of its summer
// offset, two hours.
TEST_F(RenderCommandTest, AZoneDrawsTheSkyOfItsOffsetAtTheInstant)
{
    // The list ends in --out so that each run can append its own file name first and further
    // options after it.
    const QStringList berlin{"render", "--size", "320x240", "--local", "2003-07-01T22:00:00", "--lon",
                             "13:24",  "--lat",  "52:31",   "--data",  EmptyCatalogue(),      "--out"};
    const ProcessRun zoned = RunCli(berlin + QStringList{Out("zone.png"), "--zone", "Europe/Berlin"});
    // At 22:00 on 1 July Berlin is two hours ahead, so both runs draw the sky of 20:00 UTC.
    const ProcessRun summer = RunCli(berlin + QStringList{Out("summer.png"), "--tz", "2"});
    ASSERT_EQ(zoned.status, 0) << zoned.err.toStdString();
    ASSERT_EQ(summer.status, 0) << summer.err.toStdString();
    // The status checks above have to come first, because two pictures that both failed to load
    // would compare equal as well.
    EXPECT_EQ(QImage(Out("zone.png")), QImage(Out("summer.png")));
}

// A picture that cannot be written whole is a failure, and the old file stays.
TEST_F(RenderCommandTest, AFailedWriteIsStatusOneAndKeepsTheOldPicture)
{
    const QStringList render{"render", "--size",         "64x64", "--local", "2003-03-21T21:00:00",
                             "--data", EmptyCatalogue(), "--out"};
    // On Linux /dev/full can be opened but fails each write as if the disk were full, so the error
    // shows up only while the picture is being written.
    const ProcessRun full = RunCli(render + QStringList{"/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.err.contains("cannot write /dev/full")) << full.err.toStdString();

    QFile old(Out("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    // The old file itself stays writable; only the folder is locked. A program that overwrote the
    // file in place would therefore succeed and destroy it, while one that writes a new file and
    // then swaps it in fails and leaves the old one whole.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner)); // no new file here
    const ProcessRun locked = RunCli(render + QStringList{Out("old.png")});
    // Restored before the checks, since a failed ASSERT would leave the test with a folder that
    // cannot be cleaned up.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (::geteuid() != 0) { // root may write anywhere
        EXPECT_EQ(locked.status, 1);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old picture");
    }
}

// A file that is not a whole catalogue is said to be so, and no picture is
// written: an empty file, a text, a catalogue cut short.
TEST_F(RenderCommandTest, AnythingButAWholeCatalogueIsStatusTwoWithoutAPicture)
{
    // The header announces two records and one follows. The catalogue command accepts such a file
    // with a warning, but render refuses it, as the chart would lack objects without showing it.
    QByteArray cut =
        ByteBuilder().Int32(0).Int32(2).Record1001(0.1, 1.0, 0.2, 1, "Ori", " 58Alp", "Betelgeuse", 1, "M").Data();
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.dat", QByteArray()}, {"text.dat", "this is not a catalogue\n"}, {"cut.dat", cut}};
    for (const auto& [name, bytes] : files) {
        QFile file(Out(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const ProcessRun run = RunCli({"render", "--out", Out("sky.png"), "--size", "64x64", "--local",
                                       "2003-03-21T21:00:00", "--data", Out(name)});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.err.contains("is not a whole catalogue file")) << run.err.toStdString();
        // All three runs name the same picture, so a file written by an earlier one would be
        // noticed as well.
        EXPECT_FALSE(QFile::exists(Out("sky.png"))) << name;
    }
}

TEST_F(RenderCommandTest, SettingsCanBeSetForOneFrame)
{
    // Two --set options are given to show that the second adds to the first and does not replace
    // it.
    const ProcessRun run =
        RunCli({"render", "--out", Out("bw.png"), "--size", "200x300", "--local", "2003-03-21T21:00:00", "--set",
                "SETTING/BW=1", "--set", "USR_CLR/CLR17=0x00FF00", "--data", EmptyCatalogue()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage image(Out("bw.png"));
    EXPECT_EQ(image.pixel(100, 60) & 0xFFFFFF, 0x000000u); // black sky disc
    EXPECT_EQ(image.pixel(1, 290) & 0xFFFFFF, 0x00FF00u); // the wall colour below it
}

TEST_F(RenderCommandTest, NoCatalogueInTheDataFolderIsAnErrorNamingThePath)
{
    // The tests' data folder holds no catalogue.
    const ProcessRun run =
        RunCli({"render", "--out", Out("none.png"), "--size", "100x100", "--local", "2003-03-21T21:00:00"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("no catalogue found")) << run.err.toStdString();
    // The path is built from the same environment variable that the program reads, so the test and
    // the child process have to see the same XDG_DATA_HOME.
    EXPECT_TRUE(run.err.contains(qEnvironmentVariable("XDG_DATA_HOME") + "/nokra/nokra.dat")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Out("none.png")));
}

TEST_F(RenderCommandTest, BadOptionsEndWithStatusTwo)
{
    // Complete except for --size, so the row without extra options gives the missing --size
    // message. No --data is given either, and the data folder holds no catalogue, so the options
    // have to be checked before the catalogue is looked for.
    const QStringList base = {"render", "--out", Out("x.png"), "--local", "2003-03-21T21:00:00"};
    struct Case {
        QStringList extra;
        const char* message;
    } cases[] = {
        {{"--size", "0x10"}, "--size"},
        {{"--size", "big"}, "--size"},
        {{}, "missing --size"},
        {{"--size", "100x100", "--mode", "5"}, "--mode"},
        {{"--size", "100x100", "--set", "NOPE/KEY=1"}, "no such setting"},
        {{"--size", "100x100", "--set"}, "missing value for --set"},
        {{"--size", "100x100", "--tz", "99"}, "whole number"},
        {{"--size", "100x100", "--zone", "Nowhere/Land"}, "unknown time zone"},
        {{"--size", "100x100", "--zone", "Europe/Berlin", "--tz", "1"}, "not both"},
        {{"--size", "100x100", "--lat", "91:00"}, "out of range"},
        {{"--size", "100x100", "--set", "KOUGAI/REDUCE=50000"}, "between 0 and 20"},
        {{"--size", "100x100", "--set", "SUPERZOOMSAVE/ZOOMING=40000"}, "between 30 and 900"},
        {{"--size", "100x100", "--set", "DIREC/WIDE=30000"}, "between 1 and 20"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCli(base + c.extra);
        EXPECT_EQ(run.status, 2) << c.extra.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // Written out in full because the base list already has a valid --local.
    const ProcessRun noTime =
        RunCli({"render", "--out", Out("x.png"), "--size", "100x100", "--local", "2003-02-30T00:00:00"});
    EXPECT_EQ(noTime.status, 2);
    // This covers the loop too, as its runs all name x.png as their output.
    EXPECT_FALSE(QFile::exists(Out("x.png")));
}

// On a full file system the picture is not written, the complete picture
// already there stays as it was, and the command says so. The small full
// file system is a tmpfs mounted in a mount namespace of the test's own
// (unshare), so no privilege is needed where user namespaces are allowed.
TEST_F(RenderCommandTest, AFullDiskLeavesTheOldPictureAndFails)
{
    QProcess probe;
    probe.start("unshare", {"-rm", "true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    const QString old = Out("old.png");
    ASSERT_EQ(RunCli({"render", "--out", old, "--size", "64x64", "--local", "2003-03-21T21:00:00", "--data",
                      EmptyCatalogue()})
                  .status,
              0);
    const QString disk = Out("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    // The old picture is put on a 64 KiB file system, whose rest is then
    // filled; the new picture (a few kilobytes, less than the write buffer)
    // finds no room.
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 90\n"
                       "cp \"$2\" \"$1/sky.png\" || exit 91\n"
                       "head -c 1048576 /dev/zero > \"$1/filler\" 2>/dev/null\n"
                       "\"$3\" render --out \"$1/sky.png\" --size 300x300 --local 2010-06-01T12:00:00 --data \"$4\"\n"
                       "echo \"status=$?\"\n"
                       "cmp -s \"$2\" \"$1/sky.png\" && echo unchanged\n"
                       "exit 0\n");
    QProcess run;
    run.start("unshare", {"-rm", "sh", "-c", script, "sh", disk, old, NOKRA_CLI_BINARY, EmptyCatalogue()});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    ASSERT_EQ(run.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("status=1")) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains("unchanged")) << out.toStdString();
    EXPECT_TRUE(err.contains("cannot write")) << err.toStdString();
}

// The zoom view pointed from the command line: the Milky Way field round
// Sadr on an August night at Sagamihara, by its place and by its name.
TEST_F(RenderCommandTest, TheZoomViewIsPointedByPlaceByNameAndFittedToAField)
{
    const QStringList at{"render", "--mode", "22",      "--local", "2026-08-15T21:00:00",
                         "--tz",   "9",      "--lon",   "139:22",  "--lat",
                         "35:34",  "--size", "480x640", "--data",  BundledSkyFile("nokra.dat")};
    // Sadr's apparent place then (PyEphem 4.1.4, pressure 0: az 68.145, alt
    // 71.664 degrees).
    const ProcessRun byPlace =
        RunCli(at + QStringList{"--az", "68.14", "--alt", "71.66", "--zoom", "200", "--out", Out("place.png")});
    ASSERT_EQ(byPlace.status, 0) << byPlace.err.toStdString();
    const ProcessRun byName = RunCli(at + QStringList{"--object", "Sadr", "--zoom", "200", "--out", Out("name.png")});
    ASSERT_EQ(byName.status, 0) << byName.err.toStdString();
    const QImage place(Out("place.png"));
    const QImage name(Out("name.png"));
    // Sadr (2.2) stands at the middle of both: the brightest pixel near it.
    for (const QImage& image : {place, name}) {
        int brightest = 0;
        for (int y = 236; y <= 244; ++y)
            for (int x = 236; x <= 244; ++x)
                brightest = std::max(brightest, qGray(image.pixel(x, y)));
        EXPECT_GT(brightest, 150);
    }
    // The same field: nearly every pixel alike (labels may move a pixel,
    // and the soft glows of the nebulae shade by a few levels).
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            differing += std::abs(qGray(place.pixel(x, y)) - qGray(name.pixel(x, y))) > 12;
    EXPECT_LT(differing, 480 * 480 / 50);

    // A field fits the zoom to itself: the Telrad's 4 degrees fill the
    // chart at zoom 450, so its outer circle touches the chart's sides.
    const ProcessRun telrad = RunCli(
        at
        + QStringList{"--object", "Sadr", "--fov", "Telrad", "--orientation", "inverted", "--out", Out("telrad.png")});
    ASSERT_EQ(telrad.status, 0) << telrad.err.toStdString();
    const QImage fitted(Out("telrad.png"));
    const auto circleNear = [&](int x0) {
        for (int x = std::max(0, x0 - 2); x <= std::min(479, x0 + 2); ++x)
            if (qRed(fitted.pixel(x, 240)) > 150 && qBlue(fitted.pixel(x, 240)) < 100)
                return true;
        return false;
    };
    EXPECT_TRUE(circleNear(0));
    EXPECT_TRUE(circleNear(479));
    EXPECT_FALSE(circleNear(20));
}

// The view's width given in degrees: a star of the Milky Way field round
// Sadr moves from the middle by its separation at the scale of the width,
// past the navigator's 900 on a large chart.
TEST_F(RenderCommandTest, TheViewsWidthIsGivenInDegreesPastTheNavigatorsZoom)
{
    const QStringList at{"render",
                         "--mode",
                         "22",
                         "--local",
                         "2026-08-15T21:00:00",
                         "--tz",
                         "9",
                         "--lon",
                         "139:22",
                         "--lat",
                         "35:34",
                         "--object",
                         "Sadr",
                         "--size",
                         "960x540",
                         "--data",
                         BundledSkyFile("nokra.dat")};
    const ProcessRun wide = RunCli(at + QStringList{"--view-width", "10", "--out", Out("wide.png")});
    ASSERT_EQ(wide.status, 0) << wide.err.toStdString();
    const ProcessRun narrow = RunCli(at + QStringList{"--view-width", "0.2", "--out", Out("narrow.png")});
    ASSERT_EQ(narrow.status, 0) << narrow.err.toStdString();
    // Sadr at the middle of both; at 0.2 degrees its disc is alone in the
    // field, at 10 degrees the field has many stars.
    const auto lit = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height() - 60; ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) > 100;
        return count;
    };
    const QImage wideImage(Out("wide.png"));
    const QImage narrowImage(Out("narrow.png"));
    EXPECT_GT(qGray(narrowImage.pixel(480, 270)), 150);
    EXPECT_GT(qGray(wideImage.pixel(480, 270)), 150);
    EXPECT_GT(lit(wideImage), 3 * lit(narrowImage));
}

TEST_F(RenderCommandTest, ZoomOptionsOutsideTheZoomViewOrTheirRangesAreStatusTwo)
{
    const QStringList at{"render",     "--local", "2026-08-15T21:00:00",      "--size", "480x640", "--out",
                         Out("x.png"), "--data",  BundledSkyFile("nokra.dat")};
    struct Case {
        QStringList options;
        const char* says;
    };
    const Case cases[] = {
        {{"--az", "68"}, "--mode 22"},
        {{"--mode", "21", "--zoom", "200"}, "--mode 22"},
        {{"--mode", "22", "--az", "361"}, "--az must be"},
        {{"--mode", "22", "--alt", "3"}, "--alt must be"},
        {{"--mode", "22", "--alt", "87"}, "--alt must be"},
        {{"--mode", "22", "--zoom", "901"}, "--zoom"},
        {{"--mode", "22", "--az", "nan"}, "--az must be"},
        {{"--mode", "22", "--object", "Sadr", "--az", "10"}, "not both"},
        {{"--mode", "22", "--object", "No Such Star"}, "nothing is named"},
        {{"--mode", "22", "--object", "Canopus"}, "below the horizon"},
        {{"--mode", "22", "--fov", "99mm"}, "Telrad"}, // the names it knows
        {{"--mode", "22", "--orientation", "upside"}, "sky, inverted or mirrored"},
        {{"--mode", "22", "--view-width", "nan"}, "--view-width must be"},
        {{"--mode", "22", "--view-width", "0.01"}, "--view-width must be"}, // past the deepest zoom
        {{"--mode", "22", "--view-width", "500"}, "--view-width must be"},
        {{"--mode", "22", "--view-width", "2", "--zoom", "200"}, "give one"},
        {{"--view-width", "2"}, "--mode 22"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCli(at + c.options);
        EXPECT_EQ(run.status, 2) << c.options.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << c.options.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Out("x.png"))) << c.options.join(' ').toStdString();
    }
}

} // namespace
