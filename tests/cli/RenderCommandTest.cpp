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
    QString Out(const char* name) const { return dir_.filePath(name); }
    // A catalogue with no records: enough for the sky without objects.
    QString EmptyCatalogue() const
    {
        QFile file(Out("empty.dat"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(8, '\0'));
        return file.fileName();
    }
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
    EXPECT_EQ(image.pixel(160, 60) & 0xFFFFFF, 0x00001Eu); // the sky disc
    EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFF, 0x000040u); // the wall
}

// A summer evening in Berlin drawn with the zone is the frame of its summer
// offset, two hours.
TEST_F(RenderCommandTest, AZoneDrawsTheSkyOfItsOffsetAtTheInstant)
{
    const QStringList berlin{"render", "--size", "320x240", "--local", "2003-07-01T22:00:00", "--lon",
                             "13:24",  "--lat",  "52:31",   "--data",  EmptyCatalogue(),      "--out"};
    const ProcessRun zoned = RunCli(berlin + QStringList{Out("zone.png"), "--zone", "Europe/Berlin"});
    const ProcessRun summer = RunCli(berlin + QStringList{Out("summer.png"), "--tz", "2"});
    ASSERT_EQ(zoned.status, 0) << zoned.err.toStdString();
    ASSERT_EQ(summer.status, 0) << summer.err.toStdString();
    EXPECT_EQ(QImage(Out("zone.png")), QImage(Out("summer.png")));
}

// A picture that cannot be written whole is a failure, and the old file stays.
TEST_F(RenderCommandTest, AFailedWriteIsStatusOneAndKeepsTheOldPicture)
{
    const QStringList render{"render", "--size",         "64x64", "--local", "2003-03-21T21:00:00",
                             "--data", EmptyCatalogue(), "--out"};
    const ProcessRun full = RunCli(render + QStringList{"/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.err.contains("cannot write /dev/full")) << full.err.toStdString();

    QFile old(Out("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner)); // no new file here
    const ProcessRun locked = RunCli(render + QStringList{Out("old.png")});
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
        EXPECT_FALSE(QFile::exists(Out("sky.png"))) << name;
    }
}

TEST_F(RenderCommandTest, SettingsCanBeSetForOneFrame)
{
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
    EXPECT_TRUE(run.err.contains(qEnvironmentVariable("XDG_DATA_HOME") + "/nokra/nokra.dat")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Out("none.png")));
}

TEST_F(RenderCommandTest, BadOptionsEndWithStatusTwo)
{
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
    const ProcessRun noTime =
        RunCli({"render", "--out", Out("x.png"), "--size", "100x100", "--local", "2003-02-30T00:00:00"});
    EXPECT_EQ(noTime.status, 2);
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

} // namespace
