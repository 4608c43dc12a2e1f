// Deep-sky objects on a chart larger than the handheld's as they look:
// M31 an ellipse at its position angle from the chart's north at it, and
// no kind ever a rectangle.
#include "render/DeepSkyShapes.h"
#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace nokra {
namespace {

using astro::kPi;

constexpr double kM31Ra = 10.6848 * kPi / 180, kM31Dec = 41.2691 * kPi / 180;

std::unique_ptr<CSkyObject> Object(int type, const char* designation, double ra, double dec, double major, double minor,
                                   double angle)
{
    auto record = std::make_unique<CSkyObject>();
    record->m_type = static_cast<std::int16_t>(type);
    record->SetDesignation(designation);
    record->m_ra = ra;
    record->m_dec = dec;
    record->m_mag = 4.4;
    record->m_majorArcmin = static_cast<float>(major);
    record->m_minorArcmin = static_cast<float>(minor);
    record->m_angleDeg = static_cast<float>(angle);
    return record;
}

// The zoom view of a 960x540 window at Sagamihara on 2003-10-20 at 20:00,
// turned on a place at a zoom.
ViewState ZoomedOn(double ra, double dec, int zoom)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_showMessier = true;
    ShowLocalTime(view, 2003, 10, 20, 20, 0, 0);
    view.settings.m_screenMode = ScreenMode::Zoom;
    UpdateGeometry(view, 960, 540);
    PrepareRefresh(view);
    astro::DateTime utc;
    astro::SetDateTime(utc, 2003, 10, 20, 11, 0, 0);
    const ViewSettings& s = view.settings;
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::Horizontal h = astro::EquatorialToHorizontal(ra, dec, sky.latitude, sky.siderealTime);
    const double azimuth = std::remainder(h.azimuth * 180 / kPi, 360.0);
    const double altitude = h.altitude * 180 / kPi;
    const int angle = (static_cast<int>(azimuth) + 450) % 360;
    view.navigator->SetAngle(angle);
    view.navigator->height = static_cast<int>(altitude);
    view.m_fineAim = FineAim{angle, view.navigator->height, std::remainder(azimuth + 90 - angle, 360.0),
                             altitude - view.navigator->height};
    SetShownZoom(view, zoom);
    return view;
}

struct Polyline {
    std::vector<std::pair<int, int>> points;
};

// The runs of MoveTo and LineTo calls: each outline drawn as a polyline.
std::vector<Polyline> Polylines(const std::vector<std::string>& calls)
{
    std::vector<Polyline> runs;
    for (const std::string& call : calls) {
        int x = 0, y = 0;
        if (std::sscanf(call.c_str(), "MoveTo %d %d", &x, &y) == 2)
            runs.push_back({{{x, y}}});
        else if (std::sscanf(call.c_str(), "LineTo %d %d", &x, &y) == 2 && !runs.empty())
            runs.back().points.emplace_back(x, y);
    }
    return runs;
}

TEST(DeepSkyShapesTest, M31IsAnEllipseAtItsPositionAngleFromTheChartsNorth)
{
    FakeSkyDocument document;
    document.records.push_back(Object(SkyType::Galaxy, "   M31", kM31Ra, kM31Dec, 178, 70, 35));
    for (const int orientation : {Orientation::Sky, Orientation::Mirrored}) {
        ViewState frame = ZoomedOn(kM31Ra, kM31Dec, 250);
        frame.settings.m_zoomOrientation = orientation;
        RecordingSurface dc(960, 540, 8, 12);
        DrawnObjectList drawn;
        DrawFrame(dc, frame, document, drawn);
        const ScreenPoint centre =
            ProjectPlace(frame, kM31Ra, kM31Dec, std::sin(frame.m_latitude), std::cos(frame.m_latitude));
        ASSERT_TRUE(centre.visible);
        // The longest polyline is the galaxy's outline, its farthest point
        // from the centre the end of its major axis.
        const std::vector<Polyline> runs = Polylines(dc.Calls());
        const Polyline* outline = nullptr;
        for (const Polyline& run : runs)
            if (outline == nullptr || run.points.size() > outline->points.size())
                outline = &run;
        ASSERT_NE(outline, nullptr);
        ASSERT_GE(outline->points.size(), 40u);
        double farthest = 0, mx = 0, my = 0;
        for (const auto& [x, y] : outline->points) {
            const double d = std::hypot(x - centre.x, y - centre.y);
            if (d > farthest)
                farthest = d, mx = x - centre.x, my = y - centre.y;
        }
        // 178' at 75 pixels a degree: 111 pixels to the end of the axis.
        EXPECT_NEAR(farthest, 178.0 / 2 / 60 * 75, 3);
        // The chart's north and east at M31, from the projection itself.
        const auto at = [&](double ra, double dec) {
            return ProjectPlace(frame, ra, dec, std::sin(frame.m_latitude), std::cos(frame.m_latitude));
        };
        const double step = 0.02, across = step / std::cos(kM31Dec);
        const ScreenPoint north = at(kM31Ra, kM31Dec + step), south = at(kM31Ra, kM31Dec - step);
        const ScreenPoint east = at(kM31Ra + across, kM31Dec), west = at(kM31Ra - across, kM31Dec);
        const double nx = north.x - south.x, ny = north.y - south.y;
        const double ex = east.x - west.x, ey = east.y - west.y;
        const double alongNorth = (mx * nx + my * ny) / std::hypot(nx, ny);
        const double alongEast = (mx * ex + my * ey) / std::hypot(ex, ey);
        double angle = std::atan2(alongEast, alongNorth) * 180 / kPi;
        angle = std::fmod(angle + 360, 180); // an axis: either end
        EXPECT_NEAR(angle, 35, 3) << "orientation " << orientation;
    }
}

TEST(DeepSkyShapesTest, NoKindIsEverARectangle)
{
    FakeSkyDocument document;
    // Every kind of the deep catalogue's types and every Messier kind, each
    // small and large, around one place.
    int n = 0;
    for (int type = -11; type <= SkyType::Galaxy; ++type) {
        if (type == 0 || type == SkyType::Star)
            continue;
        for (const double size : {1.0, 40.0}) {
            const double ra = kM31Ra + (n % 6 - 3) * 0.004, dec = kM31Dec + (n / 6 - 3) * 0.004;
            document.records.push_back(
                Object(type, type < 0 ? "   NGC" : "   M", ra, dec, size, size / 2, n % 2 == 0 ? 20 : -1));
            document.records.back()->m_number = static_cast<std::int16_t>(100 + n);
            ++n;
        }
    }
    for (const int zoom : {120, 400, 900}) {
        ViewState frame = ZoomedOn(kM31Ra, kM31Dec, zoom);
        frame.settings.m_deepDark = true;
        RecordingSurface dc(960, 540, 8, 12);
        DrawnObjectList drawn;
        DrawFrame(dc, frame, document, drawn);
        int glows = 0;
        for (const std::string& call : dc.Calls()) {
            EXPECT_NE(call.rfind("Rectangle", 0), 0u) << call << " at zoom " << zoom;
            glows += call.rfind("Wash", 0) == 0 || call.rfind("SoftDisc", 0) == 0;
        }
        EXPECT_GT(glows, 0) << zoom;
    }
}

} // namespace
} // namespace nokra
