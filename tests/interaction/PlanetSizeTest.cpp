// Above the handheld's chart a planet is drawn as large as it is bright at
// the instant: Mars at its 2022 opposition (PyEphem 4.1.4: magnitude -1.71
// on 2022-12-08) covers more pixels than Mars beyond the Sun in November
// 2023 (+1.55 on 2023-11-01, 5.3 degrees from the Sun).
#include "astro/Angles.h"
#include "astro/Planets.h"
#include "interaction/SearchList.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace nokra {
namespace {

struct MarsPicture {
    int pixels = 0; // lit pixels of its symbol
    double mag = 0; // its magnitude as the frame took it
};

// Lit above the sky around it: the day sky's gradient stays below this.
bool Differs(QRgb pixel, QRgb sky)
{
    return std::max({std::abs(qRed(pixel) - qRed(sky)), std::abs(qGreen(pixel) - qGreen(sky)),
                     std::abs(qBlue(pixel) - qBlue(sky))})
           > 16;
}

// The zoom view of an 800 x 800 window at Sagamihara turned on Mars at the
// local time (time difference 9 hours); the pixels near its drawn point
// that differ from the sky there.
MarsPicture DrawMars(int year, int month, int day, int hour)
{
    FakeSkyDocument document;
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    ShowLocalTime(view, year, month, day, hour, 0, 0);
    UpdateGeometry(view, 800, 800);
    PrepareRefresh(view);
    QImage image(800, 800, QImage::Format_RGB32);
    const auto draw = [&] {
        image.fill(Qt::black);
        ImageSurface surface(image);
        DrawnObjectList drawn;
        DrawFrame(surface, view, document, drawn);
        return drawn;
    };
    draw(); // places Mars
    const CSkyObject& mars = document.GetSpecialObject(astro::Mars);
    const astro::Horizontal h =
        astro::EquatorialToHorizontal(mars.m_ra, mars.m_dec, view.m_latitude, view.m_siderealTime);
    EXPECT_GT(h.altitude, astro::Rad(10));
    AimZoomView(view, astro::Deg(h.azimuth), astro::Deg(h.altitude));
    PrepareRefresh(view);
    const DrawnObjectList drawn = draw();
    MarsPicture picture;
    picture.mag = mars.m_mag;
    for (int i = 0; i < drawn.Count(); ++i) {
        if (drawn[i].record != &mars)
            continue;
        constexpr int kBox = 12;
        const QRgb sky = image.pixel(drawn[i].x - kBox, drawn[i].y - kBox);
        for (int y = drawn[i].y - kBox; y <= drawn[i].y + kBox; ++y)
            for (int x = drawn[i].x - kBox; x <= drawn[i].x + kBox; ++x)
                picture.pixels += Differs(image.pixel(x, y), sky) ? 1 : 0;
    }
    return picture;
}

TEST(PlanetSizeTest, MarsAtOppositionIsDrawnLargerThanMarsBeyondTheSun)
{
    const MarsPicture opposition = DrawMars(2022, 12, 8, 21);
    const MarsPicture beyond = DrawMars(2023, 11, 1, 12);
    EXPECT_NEAR(opposition.mag, -1.71, 0.2);
    EXPECT_NEAR(beyond.mag, 1.55, 0.2);
    EXPECT_GT(beyond.pixels, 0);
    RecordProperty("pixels", std::to_string(opposition.pixels) + " " + std::to_string(beyond.pixels));
    EXPECT_GT(opposition.pixels, beyond.pixels);
}

} // namespace
} // namespace nokra
