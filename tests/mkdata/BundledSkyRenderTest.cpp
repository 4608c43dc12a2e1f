// Whole frames of the bundled data drawn by nokra-cli render: known stars
// land on the pixels the projection computes for them.
#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/CatalogueFile.h"
#include "pipeline/ViewGeometry.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class BundledSkyRenderTest : public ::testing::Test {
protected:
    // Renders a frame and returns it with the state the frame was drawn from.
    QImage Render(int mode, int direction, int offset, int width, int height, ViewState& view)
    {
        QTemporaryDir out;
        QProcess render;
        render.start(NOKRA_CLI_BINARY,
                     {"render", "--out", out.filePath("f.png"), "--size", QString("%1x%2").arg(width).arg(height),
                      "--local", "2003-03-21T21:00:00", "--mode", QString::number(mode), "--data",
                      BundledSkyFile("nokra.dat"), "--set", QString("SETTING/DIRECT=%1").arg(direction), "--set",
                      QString("SCREEN/HALF=%1").arg(offset)});
        render.waitForFinished(60000);
        EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

        view.settings = DefaultViewSettings();
        view.settings.m_screenMode = mode;
        view.settings.m_direction = direction;
        view.settings.m_halfOffset = offset;
        view.m_halfOffsetRad = offset / 180.0 * astro::kPi;
        ShowLocalTime(view, 2003, 3, 21, 21, 0, 0);
        UpdateGeometry(view, width, height);
        PrepareRefresh(view);
        const astro::SiderealState sky = astro::UpdateSiderealTime(ShownLocalTime(view), 9, 139, 22, 35, 34, 0);
        view.m_siderealTime = sky.siderealTime;
        view.m_latitude = sky.latitude;
        return QImage(out.filePath("f.png"));
    }

    static const CSkyObject* Star(const SkyObjectList& records, int hr)
    {
        for (const auto& r : records)
            if (r->m_type == 1 && r->m_number == hr)
                return r.get();
        return nullptr;
    }
};

TEST_F(BundledSkyRenderTest, BrightStarsLandOnTheirComputedPixels)
{
    QFile file(BundledSkyFile("nokra.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const RecordFileResult catalogue = ReadCatalogue(file);
    // Sirius (HR 2491, class A: white) in the south-west and Betelgeuse
    // (HR 2061, class M: orange-red) in the west on a March evening at Tokyo:
    // the all-sky chart, the direction view south-west (south + 45 deg) and
    // the view west.
    struct Case {
        int mode, direction, offset;
        std::vector<int> stars;
    } cases[] = {{0, 3, 0, {2491, 2061}}, {21, 3, 45, {2491}}, {21, 0, 0, {2061}}};
    for (const Case& c : cases) {
        const int mode = c.mode;
        ViewState view;
        const QImage frame = Render(c.mode, c.direction, c.offset, 480, 640, view);
        ASSERT_FALSE(frame.isNull());
        for (int hr : c.stars) {
            const CSkyObject* star = Star(catalogue.records, hr);
            ASSERT_NE(star, nullptr);
            const ScreenPoint p = ProjectObject(view, 0, *star, std::sin(view.m_latitude), std::cos(view.m_latitude));
            ASSERT_TRUE(p.visible) << hr << " in mode " << mode;
            const QRgb pixel = frame.pixel(p.x, p.y);
            if (hr == 2491)
                EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu) << "Sirius in mode " << mode;
            else
                EXPECT_TRUE(qRed(pixel) > 200 && qGreen(pixel) < 160 && qBlue(pixel) < 160)
                    << "Betelgeuse in mode " << mode << ": " << std::hex << pixel;
        }
    }
}

// The all-sky chart of Berlin on 2026-12-14 at 21:00, drawn with and without
// the constellation lines: the pixels that differ are the lines', and on a
// large chart every one of them lies inside the horizon circle (Aquarius
// sets then in the south-west, its lines running to below the horizon). On
// the handheld's chart a segment crossing the horizon is drawn whole.
TEST_F(BundledSkyRenderTest, ConstellationLinesOfALargeChartStayInsideTheHorizon)
{
    const auto render = [](int size, bool lines) {
        QTemporaryDir out;
        QProcess cli;
        QStringList arguments{"render",
                              "--out",
                              out.filePath("f.png"),
                              "--size",
                              QString("%1x%1").arg(size),
                              "--lon",
                              "13:24",
                              "--lat",
                              "52:31",
                              "--zone",
                              "Europe/Berlin",
                              "--local",
                              "2026-12-14T21:00:00",
                              "--data",
                              BundledSkyFile("nokra.dat")};
        if (lines)
            arguments << "--set"
                      << "SEIZA/LINE=1";
        cli.start(NOKRA_CLI_BINARY, arguments);
        cli.waitForFinished(60000);
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return QImage(out.filePath("f.png"));
    };
    // Line pixels by their distance from the circle's centre, in pixels
    // beyond the radius (negative: inside).
    const auto linePixels = [&](int size) {
        const QImage with = render(size, true), without = render(size, false);
        EXPECT_FALSE(with.isNull() || without.isNull());
        std::vector<double> beyond;
        const double r = size / 2;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    beyond.push_back(std::hypot(x + 0.5 - r, y + 0.5 - r) - r);
        return beyond;
    };
    const std::vector<double> large = linePixels(1000);
    ASSERT_GT(large.size(), 2000U);
    EXPECT_LE(*std::max_element(large.begin(), large.end()), 0.0);
    // Lines run right up to the horizon: the crossings were cut there.
    EXPECT_GT(*std::max_element(large.begin(), large.end()), -6.0);
    const std::vector<double> handheld = linePixels(240);
    ASSERT_FALSE(handheld.empty());
    EXPECT_GT(*std::max_element(handheld.begin(), handheld.end()), 1.0);
}

} // namespace
} // namespace nokra
