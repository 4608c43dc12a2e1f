// The handheld's 240x320 chart, pixel for pixel: whole frames of the bundled
// sky drawn by nokra-cli render against the reference frames in frames-240/.
// Each frame is drawn with a fresh settings folder, so only the options named
// here differ from the defaults.
#include "support/BundledData.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each parameter pairs a reference image with the extra options that should reproduce it. The test
// runs nokra-cli as a separate process in an environment built around a temporary home, loads the
// PNG it writes, checks both images' sizes and hands them to Differences. An empty string from
// Differences means a match, so a failure prints the number of wrong pixels and the first of them.
// Place, time and zone are fixed on the command line, which keeps the sky the same on every run.
struct Frame {
    const char* reference;
    QStringList options;
};

// GoogleTest finds this overload through the argument's namespace and prints the reference's name
// for a parameter instead of its raw bytes, so it must stay beside Frame.
void PrintTo(const Frame& f, std::ostream* os) { *os << f.reference; }

// The frame's differences from its reference: how many pixels and the first.
std::string Differences(const QImage& frame, const QImage& reference)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            // The mask drops the alpha byte: 0xFF102030 and 0x00102030 count as equal.
            const QRgb got = frame.pixel(x, y) & 0xFFFFFF, want = reference.pixel(x, y) & 0xFFFFFF;
            if (got == want)
                continue;
            // The post-increment lets only the first mismatch, in row order from the top left,
            // write the text, while the count goes on.
            if (count++ == 0)
                first = QString("(%1, %2): %3 where the reference has %4")
                            .arg(x)
                            .arg(y)
                            .arg(got, 6, 16, QChar('0'))
                            .arg(want, 6, 16, QChar('0'))
                            .toStdString();
        }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first at " + first;
}

class HandheldFramesTest : public ::testing::TestWithParam<Frame> {};

TEST_P(HandheldFramesTest, FrameMatchesItsReferencePixelForPixel)
{
    const Frame& f = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    // A fixed locale and time zone keep the host's own from reaching the frame. LANGUAGE can
    // override the locale's message language, so it is removed rather than set.
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("TZ", "UTC");
    env.remove("LANGUAGE");
    QProcess render;
    render.setProcessEnvironment(env);
    render.start(NOKRA_CLI_BINARY, QStringList{"render", "--out", home.filePath("frame.png"), "--size", "240x320",
                                               "--local", "2026-08-15T21:00:00", "--tz", "9", "--lon", "139:22",
                                               "--lat", "35:34", "--data", BundledSkyFile("nokra.dat")}
                                       + f.options);
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

    const QImage frame(home.filePath("frame.png"));
    const QImage reference(QDir(NOKRA_FRAMES_240).filePath(f.reference));
    ASSERT_FALSE(reference.isNull()) << f.reference;
    // Differences walks the reference's width and height and reads the frame at the same
    // coordinates, so both sizes must be settled first.
    ASSERT_EQ(frame.size(), QSize(240, 320));
    ASSERT_EQ(reference.size(), QSize(240, 320));
    EXPECT_EQ(Differences(frame, reference), "") << f.reference;
}

const QStringList kConstellations{"--set", "SEIZA/LINE=1", "--set", "SETTING/SEIZA=1"};

INSTANTIATE_TEST_SUITE_P(
    Frames, HandheldFramesTest,
    ::testing::Values(Frame{"allsky.png", {}},
                      Frame{"allsky-names.png", kConstellations
                                                    + QStringList{"--set", "BRSTAR/NAME=1", "--set", "SETTING/MESIE=1",
                                                                  "--set", "SCREEN/PLA_NAME=1"}},
                      Frame{"east.png", QStringList{"--mode", "21", "--set", "SETTING/DIRECT=2"} + kConstellations},
                      Frame{"zoom.png", QStringList{"--mode", "22", "--set", "SETTING/DIRECT=2"} + kConstellations}),
    [](const ::testing::TestParamInfo<Frame>& frame) {
        // Test names may hold only letters, digits and underscores: allsky-names.png becomes
        // allskynames.
        return QString(frame.param.reference).section('.', 0, 0).remove('-').toStdString();
    });

} // namespace
