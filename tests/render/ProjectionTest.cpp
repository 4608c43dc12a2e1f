/*
 * Checks how sky positions become pixels on a 320 x 240 client, how the view settings tilt and
 * scale that mapping, and how lines are cut to it. Chart builds the starting state for a screen
 * mode, and the tests then change the fields they need before projecting. ProjectHorizontal takes
 * azimuth and altitude, ProjectObject takes catalogue coordinates and adds the magnitude and
 * selection rules, and ScreenToEquatorial goes back the other way. Angles are passed in radians,
 * while the expected tilts are in degrees.
 */
#include "render/Projection.h"
#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "platform/RecordingSurface.h"
#include "settings/SettingsStore.h"

#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using astro::kPi;

double Rad(double degrees) { return degrees * kPi / 180; }

// A 320 x 240 client: D = 240, R = 120, chart left edge 40.
ViewState Chart(int mode)
{
    // The derived fields are set by hand, so they must agree with each other: the radius is half
    // the diameter and the left edge is (320 - 240) / 2 = 40, which puts the chart centre at 160,
    // 120.
    ViewState v;
    v.settings = DefaultViewSettings();
    v.settings.m_screenMode = mode;
    v.m_clientRect = {0, 0, 320, 240};
    v.m_chartDiameter = 240;
    v.m_chartRadius = 120;
    v.m_chartLeft = 40;
    v.m_latitude = Rad(35.5);
    v.m_siderealTime = 1.0;
    return v;
}

// Distance from the centre grows linearly with zenith distance, 120 pixels for 90 degrees.
// Altitude -45 is 135 degrees from the zenith, so it lands 180 pixels above the centre, at y = 120
// - 180 = -60.
TEST(ProjectionTest, AllSkyChartLandmarks)
{
    const ViewState v = Chart(0);
    struct Case {
        double az, alt;
        int x, y;
    } cases[] = {
        {0, 90, 160, 120}, // zenith at the centre
        {180, 0, 160, 240}, // south point at the bottom
        {90, 0, 40, 120}, // east to the left when facing south
        {270, 0, 280, 120}, {0, 0, 160, 0}, // north at the top
        {0, -45, 160, -60}, // below the horizon: outside the disc, still "visible"
    };
    for (const Case& c : cases) {
        const ScreenPoint p = ProjectHorizontal(v, Rad(c.az), Rad(c.alt), false);
        EXPECT_EQ(p.x, c.x) << c.az << " " << c.alt;
        EXPECT_EQ(p.y, c.y) << c.az << " " << c.alt;
        EXPECT_TRUE(p.visible);
    }
}

TEST(ProjectionTest, TopOfTheSkyDoublesTheScale)
{
    const ViewState v = Chart(11);
    // Altitude 45 would be 60 pixels from the centre in the all-sky chart; doubled it is 120, so y
    // = 240. A point exactly on the client's bottom edge still counts as visible, but the horizon
    // at 120 + 240 = 360 does not.
    const ScreenPoint p45 = ProjectHorizontal(v, Rad(180), Rad(45), false);
    EXPECT_EQ(p45.x, 160);
    EXPECT_EQ(p45.y, 240);
    EXPECT_TRUE(p45.visible);
    const ScreenPoint horizon = ProjectHorizontal(v, Rad(180), 0, false);
    EXPECT_EQ(horizon.y, 360);
    EXPECT_FALSE(horizon.visible);
}

TEST(ProjectionTest, DirectionViewWithHorizontalProjectionPutsTheHorizonOnTheBottomEdge)
{
    ViewState v = Chart(21);
    // At height step 0 this gives tilt -90, scale 2 and no stretch. Direction 3 faces south, so
    // azimuth 180 falls on the middle column.
    v.settings.m_horizontalMode = 1;
    v.settings.m_direction = 3;
    const ScreenPoint p = ProjectHorizontal(v, Rad(180), 0, false);
    EXPECT_EQ(p.x, 160);
    EXPECT_EQ(p.y, 240);
    EXPECT_TRUE(p.visible);
}

TEST(ProjectionTest, ViewParametersByHeightStep)
{
    ViewState v = Chart(21);
    struct Case {
        int height;
        int suihei;
        double tilt, scale, stretch;
    } cases[] = {
        {0, 1, -90, 2, 1}, {0, 0, -45, 2, 1.3}, {-1, 1, -90, 3, 1}, {-1, 0, -60, 3, 1.3},
        {1, 1, -60, 3, 1}, {1, 0, -30, 3, 1.3}, {2, 1, -75, 3, 1},  {2, 0, -45, 3, 1.3},
    };
    // Horizontal mode lowers the tilt by 45 degrees at step 0 and by 30 at the other steps, and
    // drops the 1.3 stretch. The same state is reused, so each round sets both fields.
    for (const Case& c : cases) {
        v.settings.m_viewHeight = c.height;
        v.settings.m_horizontalMode = c.suihei;
        const ViewParameters p = GetViewParameters(v);
        EXPECT_EQ(p.tilt, c.tilt);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_DOUBLE_EQ(p.stretch, c.stretch);
    }
    // With a navigator present, the height step and mode left by the last case no longer decide:
    // tilt is 60 - 90 = -30 and scale is 400 / 10 = 40, where the last case gave -45 and 3.
    v.navigator = ZoomNavigatorState{0, 60, 400};
    const ViewParameters z = GetViewParameters(v);
    EXPECT_EQ(z.tilt, -30);
    EXPECT_EQ(z.scale, 40);
    EXPECT_TRUE(IsDeepZoom(v));
}

// A found object's fractions of a degree tilt a large chart's zoom view
// while it points where the find left it; the handheld keeps whole degrees.
TEST(ProjectionTest, TheFineAimHoldsOnALargeChartUntilTheViewTurns)
{
    ViewState v = Chart(22);
    v.navigator = ZoomNavigatorState{};
    v.navigator->SetAngle(100);
    v.navigator->height = 30;
    // The aim keeps the whole angle and height it was made for beside the fractions, and holds
    // while the navigator still has both.
    v.m_fineAim = FineAim{100, 30, 0.4, 0.25};
    EXPECT_FALSE(ActiveFineAim(v)); // the handheld's 240-pixel chart
    EXPECT_EQ(GetViewParameters(v).tilt, -60);

    v.m_chartDiameter = 480;
    ASSERT_TRUE(ActiveFineAim(v));
    // The fraction is added to the whole height: 30 + 0.25 - 90 = -59.75.
    EXPECT_DOUBLE_EQ(GetViewParameters(v).tilt, -59.75);
    v.navigator->AltitudeUp();
    EXPECT_FALSE(ActiveFineAim(v));
    // The height goes back to its matching value, so that the changed angle alone has to end the
    // aim.
    v.navigator->height = 30;
    v.navigator->SetAngle(101);
    EXPECT_FALSE(ActiveFineAim(v));
}

TEST(ProjectionTest, AzimuthWindowRejectsPointsBehindTheViewer)
{
    ViewState v = Chart(21);
    v.settings.m_direction = 3;
    const double centre = kPi; // south
    // The window is not derived from the direction during projection; it has to be filled in
    // before a call that passes true as its last argument.
    v.m_azimuthFrom = centre - kAzimuthWindowHalfWidth;
    v.m_azimuthTo = centre + kAzimuthWindowHalfWidth;
    // Azimuth 0.1 is almost north, behind a viewer facing south. A rejected point gets the marker
    // in both coordinates, so callers can tell it from one that is merely off the screen.
    const ScreenPoint behind = ProjectHorizontal(v, 0.1, Rad(10), true);
    EXPECT_EQ(behind.x, kRejectedCoordinate);
    EXPECT_EQ(behind.y, kRejectedCoordinate);
    EXPECT_FALSE(behind.visible);
    EXPECT_NE(ProjectHorizontal(v, kPi, Rad(10), true).x, kRejectedCoordinate);
}

TEST(ProjectionTest, MagnitudeLimitOfStars)
{
    ViewState v = Chart(0);
    CSkyObject star;
    star.m_ra = v.m_siderealTime; // on the meridian
    star.m_dec = Rad(40);
    const double sinLat = std::sin(v.m_latitude), cosLat = std::cos(v.m_latitude);
    struct Case {
        int magLimit;
        double mag;
        bool visible;
    } cases[] = {{4, 4.5, true}, {4, 4.51, false}, {7, 10.0, true}, {1, 1.5, true}, {1, 1.6, false}};
    // The limit has half a magnitude of slack: 4 admits 4.5 but not 4.51. Limit 7 reaches further
    // than that, since it admits 10.0.
    for (const Case& c : cases) {
        v.settings.m_magLimit = c.magLimit;
        star.m_mag = c.mag;
        EXPECT_EQ(ProjectObject(v, 5, star, sinLat, cosLat).visible, c.visible) << c.magLimit << " " << c.mag;
    }
    // Deep zoom: ZOOMINVIEW/MAG 6 shows stars to 6.5 whatever SETTING/MAGNIT
    // (tested in the chart, whose pixels never hide a point).
    v.settings.m_magLimit = 4;
    v.navigator = ZoomNavigatorState{0, 45, 400};
    star.m_mag = 6.5;
    // No sine can be -2, so the check below fails if the call leaves the output untouched.
    double sinAlt = -2;
    EXPECT_TRUE(ProjectObject(v, 5, star, sinLat, cosLat, &sinAlt).visible);
    // On the meridian the altitude is 90 - 35.5 + 40 = 94.5 degrees, meaning 4.5 degrees past the
    // zenith, and its sine equals that of 85.5.
    EXPECT_NEAR(sinAlt, std::sin(Rad(90 - 35.5 + 40)), 1e-12);
    star.m_mag = 6.6;
    EXPECT_FALSE(ProjectObject(v, 5, star, sinLat, cosLat, &sinAlt).visible);
    // Zoom 399 falls just short of deep zoom, so MAGNIT 4 applies again and 6.5 is beyond its 4.5.
    v.navigator->zoom = 399;
    star.m_mag = 6.5;
    EXPECT_FALSE(ProjectObject(v, 5, star, sinLat, cosLat).visible);
    // Other types have no magnitude limit; below the horizon nothing shows.
    v = Chart(0);
    star.m_type = SkyType::Galaxy;
    star.m_mag = 12;
    EXPECT_TRUE(ProjectObject(v, 5, star, sinLat, cosLat).visible);
    // Even at its highest this object stays down: 90 - 35.5 - 80 = -25.5 degrees.
    star.m_dec = Rad(-80);
    EXPECT_FALSE(ProjectObject(v, 5, star, sinLat, cosLat).visible);
}

TEST(ProjectionTest, SelectionHidesUnselectedObjects)
{
    ViewState v = Chart(0);
    v.settings.m_selectedConstOnly = true;
    CSkyObject star;
    star.m_ra = v.m_siderealTime;
    star.m_dec = Rad(40);
    star.m_mag = 1;
    const double sinLat = std::sin(v.m_latitude), cosLat = std::cos(v.m_latitude);
    EXPECT_FALSE(ProjectObject(v, 7, star, sinLat, cosLat).visible);
    // The selection is looked up by the object index passed to ProjectObject, here 7, not by
    // anything in the record.
    v.m_objSelected[7] = 1;
    EXPECT_TRUE(ProjectObject(v, 7, star, sinLat, cosLat).visible);
}

TEST(ProjectionTest, ScreenToEquatorialInvertsTheChart)
{
    for (int mode : {0, 11, 21}) {
        ViewState v = Chart(mode);
        v.settings.m_direction = 2;
        v.settings.m_halfOffset = 20;
        // The offset exists twice, in degrees in the settings and in radians in the view, and both
        // must be set to the same angle.
        v.m_halfOffsetRad = Rad(20);
        const double sinLat = std::sin(v.m_latitude), cosLat = std::cos(v.m_latitude);
        CSkyObject star;
        star.m_type = 2;
        star.m_ra = 0.3;
        star.m_dec = Rad(55);
        const ScreenPoint p = ProjectObject(v, 1, star, sinLat, cosLat);
        const EquatorialPlace back = ScreenToEquatorial(v, p.x, p.y);
        CSkyObject again;
        again.m_type = 2;
        again.m_ra = back.ra;
        again.m_dec = back.dec;
        const ScreenPoint q = ProjectObject(v, 1, again, sinLat, cosLat);
        // The round trip is compared on the screen, because p was rounded to whole pixels before
        // the inverse. Two pixels allow for that, and a full turn of difference in right ascension
        // would not matter.
        EXPECT_NEAR(q.x, p.x, 2) << mode;
        EXPECT_NEAR(q.y, p.y, 2) << mode;
    }
}

TEST(ProjectionTest, ClipSegmentCases)
{
    ViewState v = Chart(21);
    const ClientRect rect{0, 0, 320, 240};
    struct Case {
        ScreenPoint a, b;
        bool clip;
        int maxDx;
        bool drawn;
        ScreenPoint ca, cb;
    } cases[] = {
        {{10, 10}, {50, 60}, true, 400, true, {10, 10}, {50, 60}}, // inside
        {{100, -50}, {100, 300}, true, 400, true, {100, 0}, {100, 239}}, // vertical, cut both ends
        {{-50, 100}, {50, 100}, true, 400, true, {0, 100}, {50, 100}}, // horizontal, one end out
        {{400, 100}, {500, 100}, true, 400, false, {}, {}}, // horizontal, all outside
        {{160, 120}, {400, 240}, true, 400, true, {160, 120}, {319, 200}}, // one end out: one crossing
        {{-100, 120}, {400, 120}, true, 400, true, {0, 120}, {319, 120}}, // horizontal: no span limit
        {{-100, 100}, {420, 140}, true, 400, false, {}, {}}, // spans 520 > 400
        {{-100, 100}, {420, 140}, true, 800, true, {0, 108}, {319, 132}},
        {{5, 5}, {5, 5}, true, 400, true, {5, 5}, {5, 5}}, // inside and equal: drawn as is
        {{-5, -5}, {-5, -5}, true, 400, false, {}, {}},
    };
    for (const Case& c : cases) {
        // ClipSegment moves the end points in place, so it gets copies and the table keeps the
        // originals for the messages. The cut ends lie on the last pixels, 319 and 239. From
        // 160,120 to 400,240 the slope is 0.5, so x = 319 gives 120 + 79.5, rounded to 200. From
        // -100,100 to 420,140 it is 1/13, giving 108 at x = 0 and 132 at x = 319.
        ScreenPoint a = c.a, b = c.b;
        EXPECT_EQ(ClipSegment(v, a, b, rect, c.clip, c.maxDx), c.drawn) << c.a.x << "," << c.a.y;
        if (c.drawn) {
            EXPECT_EQ(a.x, c.ca.x) << c.a.x << "," << c.a.y;
            EXPECT_EQ(a.y, c.ca.y) << c.a.x << "," << c.a.y;
            EXPECT_EQ(b.x, c.cb.x) << c.a.x << "," << c.a.y;
            EXPECT_EQ(b.y, c.cb.y) << c.a.x << "," << c.a.y;
        }
    }
}

TEST(ProjectionTest, AllSkyClippingUsesTheDisc)
{
    const ViewState v = Chart(0);
    const ClientRect rect{0, 0, 320, 240};
    // The corner 0,0 is inside the client rectangle but 200 pixels from the centre, so it is
    // outside the disc of radius 120.
    ScreenPoint in1{160, 120}, in2{170, 130}, out{0, 0}, outSameX{160, 300};
    ScreenPoint a = in1, b = in2;
    EXPECT_TRUE(ClipSegment(v, a, b, rect, false, 800));
    a = in1, b = out;
    EXPECT_TRUE(ClipSegment(v, a, b, rect, false, 800));
    // One end inside is normally enough, but not when the outer end has the same x as the inner
    // one.
    a = in1, b = outSameX;
    EXPECT_FALSE(ClipSegment(v, a, b, rect, false, 800));
    a = out, b = ScreenPoint{5, 230};
    EXPECT_FALSE(ClipSegment(v, a, b, rect, false, 800));
}

TEST(ProjectionTest, SkyPolylineLiftsThePenAfterStrokeEnds)
{
    ViewState v = Chart(0);
    RecordingSurface dc(320, 240);
    // Three points near the zenith; the stroke ends after the second.
    const double ra[3] = {v.m_siderealTime, v.m_siderealTime + 0.05, v.m_siderealTime + 0.1};
    // The first point has the sidereal time as right ascension and the latitude as declination,
    // which is the zenith and so the chart centre, 160 120.
    const double dec[3] = {v.m_latitude, v.m_latitude, v.m_latitude - 0.05};
    const std::int32_t codes[3] = {0, 2, 2};
    DrawSkyPolyline(dc, v, 3, codes, ra, dec, 800);
    // The first segment is drawn; after the stroke end the third point starts
    // a new stroke, drawn as a zero-length segment.
    ASSERT_EQ(dc.Calls().size(), 6u);
    EXPECT_EQ(dc.Calls()[0], "MoveTo 160 120");
    EXPECT_EQ(dc.Calls()[4].substr(0, 6), "MoveTo");
    // MoveTo and LineTo both have six letters, so cutting six characters leaves just the
    // coordinates to compare.
    EXPECT_EQ(dc.Calls()[4].substr(6), dc.Calls()[5].substr(6));
}

} // namespace
} // namespace nokra
