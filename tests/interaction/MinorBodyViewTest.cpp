// The user's comets and asteroids on the chart: Vesta drawn where it is seen
// among the stars, tapped, and told with its magnitude and distances; left
// out where the view's stars do not reach its brightness.
#include "astro/MinorBodyPlace.h"
#include "astro/SkyOfDate.h"
#include "astro/TimeArguments.h"
#include "catalogue/OrbitFile.h"
#include "catalogue/SkyObject.h"
#include "interaction/HitTest.h"
#include "interaction/ObjectInformation.h"
#include "interaction/SearchList.h"
#include "overlays/MinorBodyLayer.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"
#include "support/FakeSkyDocument.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

MinorBodies Samples()
{
    MinorBodyList all;
    for (const char* name : {"comets-sample.txt", "mpcorb-sample.txt"}) {
        QFile file(OrbitSampleFile(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        OrbitFileResult read = ReadOrbitFile(file);
        all.insert(all.end(), read.bodies.begin(), read.bodies.end());
    }
    return std::make_shared<const MinorBodyList>(std::move(all));
}

const MinorBody& Vesta(const MinorBodies& bodies)
{
    for (const MinorBody& body : *bodies)
        if (body.name == "Vesta")
            return body;
    throw std::runtime_error("no Vesta");
}

// 2027 January 3, 21:00 at Sagamihara (+9 h): Vesta high in Taurus.
ViewState EveningView(int mode)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = mode;
    ShowLocalTime(view, 2027, 1, 3, 21, 0, 0);
    UpdateGeometry(view, 480, 640);
    return view;
}

// Where the observer sees Vesta, referred to J2000 as the chart's stars.
astro::Equatorial SeenVesta(const ViewState& view, const MinorBody& vesta)
{
    const ViewSettings& s = view.settings;
    astro::DateTime utc = ShownLocalTime(view);
    astro::ToUniversalTime(utc, s.m_timeZone);
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::MinorBodySighting sighting = astro::SightingAt(vesta.orbit, astro::JulianDayTT(utc));
    return astro::TopocentricJ2000(sighting, astro::CenturiesSinceJ2000(utc), sky.siderealTime, sky.latitude);
}

void AimAt(ViewState& view, astro::Equatorial place, int zoom)
{
    const ViewSettings& s = view.settings;
    astro::DateTime utc = ShownLocalTime(view);
    astro::ToUniversalTime(utc, s.m_timeZone);
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    // The J2000 place as the chart draws it, in the sky of date.
    const astro::Equatorial seen = astro::ApparentOfDate(astro::SkyOfDateAt(utc), place);
    const astro::Horizontal h = astro::EquatorialToHorizontal(seen.ra, seen.dec, sky.latitude, sky.siderealTime);
    AimZoomView(view, h.azimuth / kDeg, h.altitude / kDeg);
    view.settings.m_zoomFactor = zoom;
    PrepareRefresh(view);
}

std::vector<const MinorBodyRecord*> DrawnMinorBodies(const DrawnObjectList& drawn)
{
    std::vector<const MinorBodyRecord*> found;
    for (int i = 0; i < drawn.Count() && drawn[i].record != nullptr; ++i)
        if (const MinorBodyRecord* body = AsMinorBody(*drawn[i].record))
            found.push_back(body);
    return found;
}

TEST(MinorBodyViewTest, VestaIsDrawnWhereItIsSeenAndATapTellsIt)
{
    FakeSkyDocument document;
    document.orbits = Samples();
    ViewState view = EveningView(ScreenMode::Zoom);
    AimAt(view, SeenVesta(view, Vesta(document.orbits)), 200);
    DrawnObjectList drawn;
    RecordingSurface dc(480, 640, 8, 14);
    DrawFrame(dc, view, document, drawn);

    // The only one bright enough in this field, at the middle of the chart.
    const std::vector<const MinorBodyRecord*> bodies = DrawnMinorBodies(drawn);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(NameText(*bodies[0]), QStringLiteral("(4) Vesta"));
    EXPECT_EQ(bodies[0]->kind, MinorKind::Asteroid);
    EXPECT_NEAR(bodies[0]->m_mag, 7.0, 0.3);
    EXPECT_NEAR(bodies[0]->sunDistance, 2.57, 0.01);
    EXPECT_NEAR(bodies[0]->earthDistance, 1.66, 0.01);

    // A pen two pixels off finds it through the hit test a tap uses.
    int x = 242, y = 238;
    const CSkyObject* tapped = FindObjectAt(drawn, false, x, y);
    ASSERT_EQ(tapped, bodies[0]);
    EXPECT_LE(std::abs(x - 240), 1);
    EXPECT_LE(std::abs(y - 240), 1);

    RecordingSurface info(480, 640, 8, 14);
    DrawnObjectList scratch;
    FrameContext ctx{info, view, document, scratch, nullptr};
    const ObjectInformation told = DrawObjectInformation(ctx, *tapped, {x, y});
    ASSERT_EQ(told.lines.size(), 2);
    EXPECT_EQ(told.lines[0], QStringLiteral("(4) Vesta"));
    EXPECT_EQ(told.lines[1], QStringLiteral("7.0等  太陽から 2.57 AU  地球から 1.66 AU"))
        << told.lines[1].toStdString();
}

TEST(MinorBodyViewTest, NamesFollowThePlanetsNameOption)
{
    FakeSkyDocument document;
    document.orbits = Samples();
    for (const bool names : {false, true}) {
        ViewState view = EveningView(ScreenMode::Zoom);
        view.settings.m_planetNames = names;
        AimAt(view, SeenVesta(view, Vesta(document.orbits)), 200);
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        bool written = false;
        for (const std::string& call : dc.Calls())
            written = written || (call.rfind("TextOut", 0) == 0 && call.find(" Vesta") != std::string::npos);
        EXPECT_EQ(written, names);
    }
}

TEST(MinorBodyViewTest, NothingIsDrawnWhereTheViewDoesNotReachOrThePlanetsAreHidden)
{
    FakeSkyDocument document;
    document.orbits = Samples();
    // The all-sky chart draws stars to about magnitude 5: Vesta at 7 is not
    // on it, nor are the faint comets.
    {
        ViewState view = EveningView(ScreenMode::AllSky);
        PrepareRefresh(view);
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        EXPECT_TRUE(DrawnMinorBodies(drawn).empty());
    }
    {
        ViewState view = EveningView(ScreenMode::Zoom);
        view.settings.m_noPlanet = 1;
        AimAt(view, SeenVesta(view, Vesta(document.orbits)), 200);
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        EXPECT_TRUE(DrawnMinorBodies(drawn).empty());
    }
}

// In a window wider than the chart's circle an object is drawn out to the
// window's corners: wherever its place projects inside the window, it is
// there.
TEST(MinorBodyViewTest, AnObjectIsDrawnOutToTheCornersOfAWideWindow)
{
    FakeSkyDocument document;
    document.orbits = Samples();
    const astro::Equatorial vesta = SeenVesta(EveningView(ScreenMode::Zoom), Vesta(document.orbits));
    int inside = 0;
    for (int step = 0; step < 40; ++step) {
        ViewState view = EveningView(ScreenMode::Zoom);
        UpdateGeometry(view, 1920, 1080);
        // Aimed ever farther from Vesta, round it.
        const double angle = step * 0.9, away = 0.25 * step * kDeg;
        AimAt(view, {vesta.ra + away * std::cos(angle) / std::cos(vesta.dec), vesta.dec + away * std::sin(angle)}, 200);
        DrawnObjectList drawn;
        RecordingSurface dc(1920, 1080, 8, 14);
        DrawFrame(dc, view, document, drawn);
        // Where the frame's own projection puts it.
        const ScreenPoint p =
            ProjectPlace(view, vesta.ra, vesta.dec, std::sin(view.m_latitude), std::cos(view.m_latitude));
        if (!p.visible || p.x < 8 || p.y < 8 || p.x > 1912 || p.y > 1072)
            continue;
        ++inside;
        bool found = false;
        for (const MinorBodyRecord* body : DrawnMinorBodies(drawn))
            found = found || NameText(*body) == QStringLiteral("(4) Vesta");
        EXPECT_TRUE(found) << "at " << p.x << ", " << p.y;
    }
    EXPECT_GT(inside, 10);
}

// Elements no reader keeps (q = 1e-300) give no place: such an object is
// never drawn nor entered for the tap, not even as the one found by name
// (drawn however faint), on any chart; the others are drawn as before.
TEST(MinorBodyViewTest, AnObjectWithoutAPlaceIsNeverDrawn)
{
    FakeSkyDocument document;
    MinorBodyList all = *Samples();
    MinorBody poison = Vesta(document.orbits = Samples());
    poison.designation = "99999";
    poison.name = "Poison";
    poison.orbit.perihelionDistance = 1e-300;
    all.push_back(poison);
    document.orbits = std::make_shared<const MinorBodyList>(std::move(all));
    for (const int mode : {ScreenMode::AllSky, ScreenMode::TopOfSky, ScreenMode::Zoom}) {
        ViewState view = EveningView(mode);
        view.m_foundOrbit = FullName(poison);
        if (mode == ScreenMode::Zoom)
            AimAt(view, SeenVesta(view, Vesta(document.orbits)), 200);
        else
            PrepareRefresh(view);
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        for (const MinorBodyRecord* body : DrawnMinorBodies(drawn)) {
            EXPECT_NE(NameText(*body), FullName(poison)) << mode;
            EXPECT_TRUE(std::isfinite(body->m_mag) && std::isfinite(body->m_ra) && std::isfinite(body->m_dec));
        }
        for (int i = 0; i < drawn.Count(); ++i)
            EXPECT_LT(std::abs(drawn[i].x) + std::abs(drawn[i].y), 100000) << mode;
        if (mode == ScreenMode::Zoom) {
            EXPECT_EQ(DrawnMinorBodies(drawn).size(), 1u);
        }
    }
}

} // namespace
} // namespace nokra
