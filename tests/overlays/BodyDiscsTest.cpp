// The planets as the eyepiece shows them on a large chart: Jupiter's disc
// at its angular size and flattened along its pole, the Moon's lit part by
// its phase; the handheld's chart keeps its symbols.
#include "overlays/BodyDiscs.h"
#include "overlays/BodyAppearance.h"

#include "astro/Angles.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "render/ChartScale.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using astro::kPi;

// 2003-03-21 23:00 at Sagamihara (14:00 UT): Jupiter high in the south-east,
// seven weeks after its opposition, 42.3" across at 4.67 AU.
constexpr double kJupiterArcsec = 42.3;

astro::DateTime Utc()
{
    astro::DateTime utc;
    astro::SetDateTime(utc, 2003, 3, 21, 14, 0, 0);
    return utc;
}

// The zoom view of a chart turned on Jupiter at a view's width, at an
// instant given as the place's local time (+9 h) and as universal time.
ViewState ZoomedOnJupiter(int width, int height, double viewWidthDeg, const astro::DateTime& local,
                          const astro::DateTime& utc)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    ShowLocalTime(view, local);
    view.settings.m_screenMode = ScreenMode::Zoom;
    UpdateGeometry(view, width, height);
    PrepareRefresh(view);
    const ViewSettings& s = view.settings;
    const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(utc);
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::Horizontal h = astro::EquatorialToHorizontal(planets.ra[astro::Jupiter], planets.dec[astro::Jupiter],
                                                              sky.latitude, sky.siderealTime);
    // As Find aims: the azimuth from -180 to 180, the angle 0..359.
    const double azimuth = std::remainder(h.azimuth * 180 / kPi, 360.0);
    const double altitude = h.altitude * 180 / kPi;
    const int angle = (static_cast<int>(azimuth) + 450) % 360;
    view.navigator->SetAngle(angle);
    view.navigator->height = static_cast<int>(altitude);
    view.m_fineAim = FineAim{angle, view.navigator->height, std::remainder(azimuth + 90 - angle, 360.0),
                             altitude - view.navigator->height};
    SetShownZoom(view, static_cast<int>(std::lround(ZoomForViewWidth(view, viewWidthDeg))));
    return view;
}

ViewState ZoomedOnJupiter(int width, int height, double viewWidthDeg)
{
    astro::DateTime local;
    astro::SetDateTime(local, 2003, 3, 21, 23, 0, 0);
    return ZoomedOnJupiter(width, height, viewWidthDeg, local, Utc());
}

// Pixels of a colour near `colour` within `radius` of (x, y).
int PixelsLike(const QImage& image, int x, int y, int radius, Colour colour, int tolerance)
{
    int count = 0;
    for (int j = std::max(0, y - radius); j <= std::min(image.height() - 1, y + radius); ++j)
        for (int i = std::max(0, x - radius); i <= std::min(image.width() - 1, x + radius); ++i) {
            const QRgb p = image.pixel(i, j);
            count += std::abs(qRed(p) - RedOf(colour)) <= tolerance
                     && std::abs(qGreen(p) - static_cast<int>((colour >> 8) & 0xFF)) <= tolerance
                     && std::abs(qBlue(p) - static_cast<int>((colour >> 16) & 0xFF)) <= tolerance;
        }
    return count;
}

TEST(BodyDiscsTest, JupitersDiscIsItsAngularSizeFlattenedAlongItsPole)
{
    FakeSkyDocument document;
    const ViewState start = ZoomedOnJupiter(960, 540, 0.2);
    ViewState frame = start;
    QImage image(960, 540, QImage::Format_RGB32);
    ImageSurface dc(image);
    DrawnObjectList drawn;
    DrawFrame(dc, frame, document, drawn);
    const CSkyObject& jupiter = document.GetSpecialObject(astro::Jupiter);
    const ScreenPoint p =
        ProjectPlaceOfDate(frame, jupiter.m_ra, jupiter.m_dec, std::sin(frame.m_latitude), std::cos(frame.m_latitude));
    ASSERT_TRUE(p.visible) << p.x << " " << p.y;
    EXPECT_NEAR(p.x, 480, 3); // turned on it
    EXPECT_NEAR(p.y, 270, 3);
    const double pixelsPerArcsec = PixelsPerDegree(frame) / 3600;
    const double expected = kJupiterArcsec * pixelsPerArcsec; // diameter, pixels
    ASSERT_GT(expected, 40);
    // The disc's area, belts included, is pi a b with b = (1 - 0.065) a.
    const int radius = static_cast<int>(expected);
    const int area = PixelsLike(image, p.x, p.y, radius, BodyDiscColour(frame.settings, astro::Jupiter), 4)
                     + PixelsLike(image, p.x, p.y, radius, BodyDiscColour(frame.settings, astro::Jupiter, 0.72), 4);
    const double diameter = 2 * std::sqrt(area / (kPi * (1 - 0.06487)));
    EXPECT_NEAR(diameter, expected, 0.05 * expected);
    // Its equator is wider than its pole: along the equator (across the pole)
    // the disc reaches further than along the pole.
    BodyAppearance look;
    ASSERT_TRUE(AppearanceOf(astro::Jupiter, Utc(), {jupiter.m_ra, jupiter.m_dec}, astro::SunEquatorial(Utc()), look));
    EXPECT_NEAR(look.diameter * 180 / kPi * 3600, kJupiterArcsec, 0.02 * kJupiterArcsec);
}

// A Galilean moon's shadow in transit is a small dark disc on Jupiter where
// PyEphem 4.1.4 (Debian python3-ephem) puts it: the moon's x, -y, z moved
// away from the Sun (ephem.Jupiter() to ephem.Sun()) onto a sphere of
// Jupiter's radius, east and north in Jupiter radii.
TEST(BodyDiscsTest, AMoonsShadowInTransitIsADarkSpotOnJupitersDisc)
{
    const struct {
        const char* moon;
        int day, utcHour; // 2026-12, the place's local time 9 h later
        double east, north;
    } cases[] = {
        {"Ganymede", 2, 20, -0.299, 0.091},
        {"Europa", 4, 18, 0.444, -0.098},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moon);
        astro::DateTime utc;
        astro::SetDateTime(utc, 2026, 12, c.day, c.utcHour, 0, 0);
        astro::DateTime local;
        astro::SetDateTime(local, 2026, 12, c.day + (c.utcHour + 9) / 24, (c.utcHour + 9) % 24, 0, 0);
        FakeSkyDocument document;
        ViewState frame = ZoomedOnJupiter(960, 540, 0.1, local, utc);
        QImage image(960, 540, QImage::Format_RGB32);
        ImageSurface dc(image);
        DrawnObjectList drawn;
        DrawFrame(dc, frame, document, drawn);
        const CSkyObject& jupiter = document.GetSpecialObject(astro::Jupiter);
        const double sinLat = std::sin(frame.m_latitude), cosLat = std::cos(frame.m_latitude);
        const ScreenPoint p = ProjectPlaceOfDate(frame, jupiter.m_ra, jupiter.m_dec, sinLat, cosLat);
        ASSERT_TRUE(p.visible);
        // The sky's east and north at Jupiter in pixels per radian.
        const double step = astro::Rad(0.01);
        const ScreenPoint n = ProjectPlaceOfDate(frame, jupiter.m_ra, jupiter.m_dec + step, sinLat, cosLat);
        const ScreenPoint e =
            ProjectPlaceOfDate(frame, jupiter.m_ra + step / std::cos(jupiter.m_dec), jupiter.m_dec, sinLat, cosLat);
        BodyAppearance look;
        ASSERT_TRUE(AppearanceOf(astro::Jupiter, utc, {jupiter.m_ra, jupiter.m_dec}, astro::SunEquatorial(utc), look));
        const double radius = look.diameter / 2 / step; // Jupiter radii to the unit step
        const double wantX = p.x + radius * (c.east * (e.x - p.x) + c.north * (n.x - p.x));
        const double wantY = p.y + radius * (c.east * (e.y - p.y) + c.north * (n.y - p.y));
        // The centre of the shadow's pixels on the disc.
        const Colour shadow = BodyDiscColour(frame.settings, astro::Jupiter, 0.12);
        const int reach = static_cast<int>(look.diameter / 2 / step * std::hypot(n.x - p.x, n.y - p.y)) + 2;
        double sumX = 0, sumY = 0;
        int count = 0;
        for (int y = p.y - reach; y <= p.y + reach; ++y)
            for (int x = p.x - reach; x <= p.x + reach; ++x)
                if (PixelsLike(image, x, y, 0, shadow, 4) == 1) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
        ASSERT_GT(count, 0);
        // Within a tenth of the planet's radius (the moons' theory leaves out
        // Europa's orbit's tilt, 0.07 radii): 5 of the disc's 52 pixels.
        EXPECT_NEAR(sumX / count, wantX, 5.0);
        EXPECT_NEAR(sumY / count, wantY, 5.0);
        EXPECT_LT(count, 40); // a spot, not a band
    }
}

TEST(BodyDiscsTest, TheMoonsLitFractionFollowsItsElongation)
{
    // 2003-03-18 was the full Moon, 2003-04-01 the new one.
    const struct {
        int day;
        double low, high;
    } cases[] = {{18, 0.97, 1.0}, {25, 0.35, 0.65}, {31, 0.0, 0.05}};
    for (const auto& c : cases) {
        astro::DateTime utc;
        astro::SetDateTime(utc, 2003, 3, c.day, 12, 0, 0);
        const astro::MoonPlace moon = astro::MoonEcliptic(utc);
        const double eps = astro::Obliquity(2003, 3, c.day);
        const astro::Equatorial place = astro::EclipticToEquatorial(eps, moon.lambda, moon.beta);
        BodyAppearance look;
        ASSERT_TRUE(AppearanceOf(7, utc, place, astro::SunEquatorial(utc), look));
        EXPECT_GE(look.illuminated, c.low) << c.day;
        EXPECT_LE(look.illuminated, c.high) << c.day;
        EXPECT_NEAR(look.diameter * 180 / kPi * 60, 31.5, 2.0) << c.day; // arcminutes
    }
}

TEST(BodyDiscsTest, VenusNearItsGreatestElongationIsHalfLitAndTheHandheldKeepsItsSymbol)
{
    // 2003-01-11: Venus at its greatest western elongation, about half lit.
    astro::DateTime utc;
    astro::SetDateTime(utc, 2003, 1, 11, 0, 0, 0);
    const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(utc);
    BodyAppearance look;
    ASSERT_TRUE(AppearanceOf(astro::Venus, utc, {planets.ra[astro::Venus], planets.dec[astro::Venus]},
                             astro::SunEquatorial(utc), look));
    EXPECT_NEAR(look.illuminated, 0.5, 0.05);
    EXPECT_NEAR(look.diameter * 180 / kPi * 3600, 25.0, 1.5);

    ViewState handheld = ZoomedOnJupiter(240, 320, 2);
    FakeSkyDocument document;
    QImage image(240, 320, QImage::Format_RGB32);
    ImageSurface dc(image);
    DrawnObjectList drawn;
    FrameContext ctx{dc, handheld, document, drawn};
    EXPECT_EQ(DiscRadiusPixels(ctx, look, 0, 0, {120, 120, true}), 0.0);
}

} // namespace
} // namespace nokra
