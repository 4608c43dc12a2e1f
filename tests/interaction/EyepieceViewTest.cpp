// The zoom view at the eyepiece: the chosen field drawn to the zoom's scale,
// the view turned or mirrored as the telescope shows it with taps and the
// inverse still finding what is drawn, and Jupiter's moons beside the planet.
#include "astro/Planets.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "interaction/HitTest.h"
#include "interaction/SearchList.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace nokra {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

// A 480 x 640 window at Sagamihara, time difference 9 hours.
ViewState ZoomView(int year, int month, int day, int hour)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    ShowLocalTime(view, year, month, day, hour, 0, 0);
    UpdateGeometry(view, 480, 640);
    return view;
}

// Turns the zoom view to a place of the sky at the view's instant.
void AimAt(ViewState& view, double raDeg, double decDeg, int zoom)
{
    const ViewSettings& s = view.settings;
    astro::DateTime utc = ShownLocalTime(view);
    astro::ToUniversalTime(utc, s.m_timeZone);
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::Horizontal h =
        astro::EquatorialToHorizontal(raDeg * kDeg, decDeg * kDeg, sky.latitude, sky.siderealTime);
    AimZoomView(view, h.azimuth / kDeg, h.altitude / kDeg);
    view.settings.m_zoomFactor = zoom;
    PrepareRefresh(view);
}

std::unique_ptr<CSkyObject> Star(double raDeg, double decDeg, double mag, const char* designation)
{
    auto star = std::make_unique<CSkyObject>();
    star->m_type = SkyType::Star;
    star->m_ra = raDeg * kDeg;
    star->m_dec = decDeg * kDeg;
    star->m_mag = mag;
    star->SetDesignation(designation);
    star->SetConstellation("Ori");
    return star;
}

struct DrawnAt {
    int x = 0;
    int y = 0;
    bool found = false;
};

DrawnAt PositionOf(const DrawnObjectList& drawn, const CSkyObject* record)
{
    for (int i = 0; i < drawn.Count(); ++i)
        if (drawn[i].record == record)
            return {drawn[i].x, drawn[i].y, true};
    return {};
}

TEST(EyepieceViewTest, TheEyepiecesCircleIsItsTrueFieldAtTheZoomsScale)
{
    // A 200 mm f/5 Newtonian with a 25 mm eyepiece of 52 degrees: 40 times,
    // a true field of 1.30 degrees.
    const std::optional<FieldOfView> field = FieldNamed(DefaultEquipment(), "25mm 52°");
    ASSERT_TRUE(field);
    ASSERT_EQ(field->circleDiametersDeg.size(), 1u);
    EXPECT_NEAR(field->circleDiametersDeg[0], 1.30, 0.005);
    EXPECT_TRUE(field->label.contains("40x")) << field->label.toStdString();
    EXPECT_TRUE(field->label.contains("1.30°")) << field->label.toStdString();

    for (const int zoom : {200, 450, 900}) {
        ViewState view = ZoomView(2026, 12, 14, 22);
        view.m_field = field;
        AimAt(view, 88.79, 7.41, zoom);
        FakeSkyDocument document;
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        // The zoom view's scale: the chart's diameter times zoom / 10 over
        // 180 degrees, here 480 * zoom / 1800 pixels a degree.
        const double expected = 1.30 * 480 * zoom / 1800.0;
        int circles = 0;
        for (const std::string& call : dc.Calls()) {
            std::istringstream in(call);
            std::string verb;
            int l = 0, t = 0, r = 0, b = 0;
            if (!(in >> verb >> l >> t >> r >> b) || verb != "Ellipse")
                continue;
            if (std::abs((l + r) / 2 - 240) > 1 || std::abs((t + b) / 2 - 240) > 1)
                continue;
            ++circles;
            EXPECT_NEAR(r - l, expected, expected * 0.01) << "zoom " << zoom;
            EXPECT_NEAR(b - t, expected, expected * 0.01) << "zoom " << zoom;
        }
        EXPECT_EQ(circles, 1) << "zoom " << zoom;
    }
}

TEST(EyepieceViewTest, InvertedAndMirroredViewsMoveWhatIsDrawnAndTapsStillFindIt)
{
    // Betelgeuse, with the view aimed at Orion's belt on a December night.
    struct Case {
        int orientation;
        int expectX(int x) const { return orientation == Orientation::Sky ? x : 480 - x; }
        int expectY(int y) const { return orientation == Orientation::Inverted ? 480 - y : y; }
    };
    FakeSkyDocument document;
    document.records.push_back(Star(88.793, 7.407, 0.5, "058alpOri"));
    const CSkyObject* betelgeuse = document.records.back().get();
    DrawnAt asTheSky;
    for (const Case c : {Case{Orientation::Sky}, Case{Orientation::Inverted}, Case{Orientation::Mirrored}}) {
        ViewState view = ZoomView(2026, 12, 14, 22);
        view.settings.m_zoomOrientation = c.orientation;
        AimAt(view, 84.0, 2.0, 60);
        DrawnObjectList drawn;
        RecordingSurface dc(480, 640, 8, 14);
        DrawFrame(dc, view, document, drawn);
        const DrawnAt at = PositionOf(drawn, betelgeuse);
        ASSERT_TRUE(at.found) << c.orientation;
        if (c.orientation == Orientation::Sky) {
            asTheSky = at;
            // Not at the middle, so that turning it shows.
            ASSERT_GT(std::abs(at.x - 240) + std::abs(at.y - 240), 40);
        }
        EXPECT_NEAR(at.x, c.expectX(asTheSky.x), 1) << c.orientation;
        EXPECT_NEAR(at.y, c.expectY(asTheSky.y), 1) << c.orientation;
        // A tap there finds it, and the pixel reads back as its place.
        int x = at.x + 2, y = at.y - 1;
        EXPECT_EQ(FindObjectAt(drawn, false, x, y), betelgeuse) << c.orientation;
        const EquatorialPlace place = ScreenToEquatorial(view, at.x, at.y);
        const double ra = std::remainder(place.ra / kDeg - 88.793, 360.0);
        EXPECT_NEAR(ra, 0, 0.3) << c.orientation;
        EXPECT_NEAR(place.dec / kDeg, 7.407, 0.3) << c.orientation;
    }
}

TEST(EyepieceViewTest, JupitersMoonsAreDrawnBesideItAndATapNamesThem)
{
    // 2027 January 8, 15:00 UT: the four moons stand well apart.
    ViewState view = ZoomView(2027, 1, 9, 0);
    astro::DateTime utc = ShownLocalTime(view);
    astro::ToUniversalTime(utc, 9);
    const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(utc);
    AimAt(view, planets.ra[astro::Jupiter] / kDeg, planets.dec[astro::Jupiter] / kDeg, 900);
    FakeSkyDocument document;
    DrawnObjectList drawn;
    RecordingSurface dc(480, 640, 8, 14);
    DrawFrame(dc, view, document, drawn);
    const DrawnAt jupiter = PositionOf(drawn, &document.special[astro::Jupiter]);
    std::vector<std::string> names;
    for (int i = 0; i < drawn.Count(); ++i) {
        const CSkyObject* record = drawn[i].record;
        if (record == nullptr || record->m_type != SkyType::PlanetMoon)
            continue;
        names.push_back(record->Designation());
        int x = drawn[i].x, y = drawn[i].y;
        const CSkyObject* hit = FindObjectAt(drawn, false, x, y);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Designation(), record->Designation());
        // Within Callisto's distance of the planet: 27 radii of 19
        // arcseconds at 240 pixels a degree.
        if (jupiter.found) {
            EXPECT_LT(std::hypot(drawn[i].x - jupiter.x, drawn[i].y - jupiter.y), 40);
        }
    }
    // That night all four stand clear of the disc.
    EXPECT_EQ(names, (std::vector<std::string>{"Io", "Europa", "Ganymede", "Callisto"}));
}

} // namespace
} // namespace nokra
