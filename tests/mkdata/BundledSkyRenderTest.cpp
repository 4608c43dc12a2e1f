// Whole frames of the bundled data drawn by nokra-cli render: known stars
// land on the pixels the projection computes for them.
#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/CatalogueFile.h"
#include "pipeline/ViewGeometry.h"
#include "render/Projection.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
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
        astro::SetDateTime(view.m_dateTime, 2003, 3, 21, 21, 0, 0);
        UpdateGeometry(view, width, height);
        PrepareRefresh(view);
        const astro::SiderealState sky = astro::UpdateSiderealTime(view.m_dateTime, 9, 139, 22, 35, 34, 0);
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

} // namespace
} // namespace nokra
