/*
 * Turns places in the sky into chart pixels and back, and cuts and draws lines between them. A
 * J2000 place becomes a unit vector, takes the aberration, and is turned by one matrix to north,
 * east and zenith; a place already of date goes through its hour angle instead. Both then meet in
 * one horizontal projection that branches on the screen mode. The inverse undoes the same steps
 * backwards, so a change to a formula on one side needs its twin on the other. The matrix is kept
 * in the view state, and setting the sky of date after the sidereal time and latitude saves
 * composing it again for each place.
 */
#include "render/Projection.h"

#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "platform/Surface.h"
#include "render/ChartScale.h"
#include "render/ZoomDepth.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

using astro::kPi;
using astro::kTwoPi;

// Multiplies the all-sky scale, in which the rim (radius D/2) is 90 degrees from the centre: at 80
// the rim lies 90 / 80 = 1.125 degrees out, at 24 it lies 3.75 degrees out.
constexpr double kPolarMagnification = 80.0;
constexpr double kPolarMagnificationAlternative = 24.0;

// Cuts towards zero, not down: 2.9 gives 2 and -2.9 gives -2.
int Trunc(double v) { return static_cast<int>(v); }

bool InsideSkySquare(const ViewState& view, int x, int y)
{
    // Both far edges count as inside, so x equal to the width and y equal to the diameter pass.
    return x >= 0 && x <= view.m_clientRect.Width() && y >= 0 && y <= view.m_chartDiameter;
}

// In this layout the projection's centre sits on the chart's bottom edge instead of its middle.
// The zoom view does not use it, whatever the setting says.
bool SquareProjection(const ViewState& view) { return view.settings.m_horizontalMode != 0 && !view.navigator; }

// The zoom view as the eyepiece shows it: a point of the sky as the eye sees
// it, turned half round the chart's middle or mirrored across its vertical.
// Both are their own inverse.
void Orient(const ViewState& view, int& x, int& y)
{
    if (!view.navigator)
        return;
    // The middle is the same whole number that the projection adds to x, so a turned point lands
    // exactly opposite: with a width of 240, x = 100 goes to 140 and back.
    const int middleX = view.m_clientRect.Width() / 2;
    switch (view.settings.m_zoomOrientation) {
    case Orientation::Inverted:
        x = 2 * middleX - x;
        y = 2 * view.m_chartRadius - y;
        break;
    case Orientation::Mirrored: x = 2 * middleX - x; break;
    default: break;
    }
}

} // namespace

std::optional<FineAim> ActiveFineAim(const ViewState& view)
{
    // The aim carries the angle and height it was set for, and both must still equal the
    // navigator's exactly. Once the navigator turns, the aim lapses without having to be cleared.
    const auto& aim = view.m_fineAim;
    if (!aim || !view.navigator || !IsDetailedChart(view) || aim->angle != view.navigator->GetAngle()
        || aim->height != view.navigator->height)
        return std::nullopt;
    return aim;
}

// The tilt is the altitude at the projection's centre less 90 degrees, and at scale S the diameter
// spans 180 / S degrees. Full in the round layout thus centres on altitude 45 and spans 90
// degrees, horizon to zenith; the square layout reaches the same span with tilt -90, as its centre
// is the bottom edge.
ViewParameters GetViewParameters(const ViewState& view)
{
    if (view.navigator) {
        const auto aim = ActiveFineAim(view);
        // Zoom is held in tenths: a navigator height of 30, a fine aim of 0.25 and a zoom of 45
        // give tilt -59.75 and scale 4.5.
        return {view.navigator->height + (aim ? aim->heightFraction : 0.0) - 90.0, ShownZoom(view) / 10.0, 1.0};
    }
    const bool square = view.settings.m_horizontalMode != 0;
    const double wide = view.settings.m_directWide / 10.0;
    switch (view.settings.m_viewHeight) {
    // The pairs in each row cover the same altitudes in both layouts: Low 0 to 60 degrees, High 30
    // to 90, Middle 15 to 75. Changing one tilt or scale alone breaks that match.
    case ViewHeight::Full: return square ? ViewParameters{-90, 2.0, 1.0} : ViewParameters{-45, 2.0, wide};
    case ViewHeight::Low: return square ? ViewParameters{-90, 3.0, 1.0} : ViewParameters{-60, 3.0, wide};
    case ViewHeight::High: return square ? ViewParameters{-60, 3.0, 1.0} : ViewParameters{-30, 3.0, wide};
    case ViewHeight::Middle: return square ? ViewParameters{-75, 3.0, 1.0} : ViewParameters{-45, 3.0, wide};
    default: return square ? ViewParameters{-90, 2.0, 1.0} : ViewParameters{-45, 2.0, wide};
    }
}

std::optional<double> ApertureLimit(const ViewState& view)
{
    if (!view.navigator || !view.m_field)
        return std::nullopt;
    return view.m_field->limitingMagnitude;
}

bool IsDeepZoom(const ViewState& view) { return view.navigator && view.navigator->zoom >= view.settings.m_zoomUpTo; }

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
ScreenPoint ProjectHorizontal(const ViewState& view, double az, double alt, bool useWindow)
{
    // A direction that is no number has no pixel.
    if (!std::isfinite(az) || !std::isfinite(alt))
        return {};
    const int w2 = view.m_clientRect.Width() / 2;
    const double d = view.m_chartDiameter;
    const int r = view.m_chartRadius;
    const ViewSettings& s = view.settings;
    ScreenPoint p;
    switch (s.m_screenMode) {
    case ScreenMode::AllSky:
    case ScreenMode::TopOfSky: {
        // (pi/2 - alt) / pi first: the horizon then lies exactly on the
        // chart's rim (radius D/2), where multiplying by D first falls a
        // hair short and truncates a pixel inward.
        const double radius =
            s.m_screenMode == ScreenMode::AllSky ? (kPi / 2 - alt) / kPi * d : (kPi / 2 - alt) / kPi * 2 * d;
        // m_direction counts quarter turns. With 1 and no half offset theta is pi - az, so north
        // (0) falls at the bottom and east (pi / 2) at the right, as for an observer facing north.
        const double theta = (s.m_direction + 1) * kPi / 2 - az + view.m_halfOffsetRad;
        // The offset is cut to whole pixels before the centre is added, so both sides shrink alike
        // towards the centre: 10.7 and -10.7 become 10 and -10.
        p.x = Trunc(std::sin(theta) * radius) + w2;
        p.y = r - Trunc(std::cos(theta) * radius);
        // The all-sky chart marks a point visible even below the horizon, where its radius exceeds
        // D/2; callers must test the altitude or clip to the disc. The top-of-sky chart has twice
        // the scale, its rim at altitude 45, and so needs the bounds test.
        p.visible = s.m_screenMode == ScreenMode::AllSky || InsideSkySquare(view, p.x, p.y);
        return p;
    }
    case ScreenMode::PolarAlignment: {
        // Tilting by the latitude less a quarter turn brings the point due north at an altitude
        // equal to the latitude, the celestial pole, to the chart's centre.
        const astro::SpherePoint q = astro::RotateAboutX(az, alt, kPi / 2, view.m_latitude - kPi / 2);
        const double m = s.m_polar2 ? kPolarMagnificationAlternative : kPolarMagnification;
        const double radius = (kPi / 2 - q.b) / kPi * d * m;
        const double theta = 3 * kPi / 2 - q.a;
        p.x = Trunc(std::sin(theta) * radius) + w2;
        p.y = r - Trunc(std::cos(theta) * radius);
        p.visible = InsideSkySquare(view, p.x, p.y);
        return p;
    }
    default: {
        const ViewParameters v = GetViewParameters(view);
        // The azimuth faced, in quarter turns plus the half offset. The inverse passes the same
        // sum to RotateAboutXInverse.
        const double lambda0 = view.m_halfOffsetRad + s.m_direction * kPi / 2;
        const astro::SpherePoint q = astro::RotateAboutX(az, alt, lambda0, astro::Rad(v.tilt));
        const double radius = (kPi / 2 - q.b) / kPi * d * v.scale;
        const double theta = kPi / 2 - q.a;
        if (useWindow) {
            // Brings the azimuth into 0 to 2 pi for comparison with the window's limits. The
            // finite test at the top matters here: an infinite azimuth would never leave these
            // loops.
            double a = az;
            while (a < 0)
                a += kTwoPi;
            while (a > kTwoPi)
                a -= kTwoPi;
            // When the window's start is not below its end, the window runs through north: from
            // 5.5 to 2.4 it keeps 6.0 and 1.0 and rejects only what lies between 2.4 and 5.5.
            const bool rejected = view.m_azimuthFrom < view.m_azimuthTo
                                      ? (a < view.m_azimuthFrom || a > view.m_azimuthTo)
                                      : (view.m_azimuthTo < a && a < view.m_azimuthFrom);
            if (rejected)
                return {kRejectedCoordinate, kRejectedCoordinate, false};
        }
        const int y0 = SquareProjection(view) ? 2 * r : r;
        // Cut twice, before and after the stretch: 33.6 with a stretch of 1.5 becomes 33, then
        // 49.5, then 49, where a single cut would give 50. The order decides the pixel.
        p.x = Trunc(Trunc(std::sin(theta) * radius) * v.stretch) + w2;
        p.y = y0 - Trunc(std::cos(theta) * radius);
        // Must come before the visibility test, which judges the pixel as finally shown.
        Orient(view, p.x, p.y);
        p.visible = InsideSkySquare(view, p.x, p.y);
        return p;
    }
    }
}

namespace {

// The local sidereal time and latitude's turn of equatorial unit vectors of
// date to the horizon's north, east and zenith.
astro::Matrix3 HorizonAxes(double siderealTime, double latitude)
{
    const double cl = std::cos(siderealTime), sl = std::sin(siderealTime);
    const double cp = std::cos(latitude), sp = std::sin(latitude);
    // The rows are orthogonal unit vectors, so the transpose is the inverse, which the way back
    // from the screen relies on. The pole (0, 0, 1) comes out as (cos latitude, 0, sin latitude):
    // due north, at an altitude equal to the latitude.
    return {{{-sp * cl, -sp * sl, cp}, {-sl, cl, 0}, {cp * cl, cp * sl, sp}}};
}

// Multiplies the two turns with the sky's rotation applied first and the horizon's second;
// swapping the factors gives a different turn. The rows start at zero because the loop adds into
// them.
astro::Matrix3 ComposeHorizonTurn(const ViewState& view)
{
    const astro::Matrix3 axes = HorizonAxes(view.m_siderealTime, view.m_latitude);
    const astro::Matrix3& rotation = view.m_skyOfDate.rotation;
    astro::Matrix3 rows{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                rows[i][j] += axes[i][k] * rotation[k][j];
    return rows;
}

// A state whose sidereal time or latitude was set after its turn was
// composed (a test's, a step's) composes its own.
bool HorizonTurnIsCurrent(const ViewState& view)
{
    const ViewState::HorizonTurn& turn = view.m_horizonTurn;
    // Compares exactly, and only the time and latitude. A new rotation put straight into
    // m_skyOfDate would go unnoticed, so it has to enter through SetSkyOfDate.
    return turn.made && turn.siderealTime == view.m_siderealTime && turn.latitude == view.m_latitude;
}

// A J2000 place in the horizon's axes (north, east, zenith): the sky of date
// and its aberration, then the state's sidereal time and latitude, composed
// once a frame.
astro::Vector3 HorizonVector(const ViewState& view, double ra, double dec)
{
    const double cd = std::cos(dec);
    astro::Vector3 u{cd * std::cos(ra), cd * std::sin(ra), std::sin(dec)};
    const astro::Vector3& a = view.m_skyOfDate.aberration;
    const double along = u.x * a.x + u.y * a.y + u.z * a.z;
    // Adds only the part of the aberration at right angles to the direction, which keeps the
    // length at 1 but for a term of second order. That small excess is why callers bound z before
    // taking its arcsine.
    u = {u.x + a.x - along * u.x, u.y + a.y - along * u.y, u.z + a.z - along * u.z};
    const auto turned = [&u](const astro::Matrix3& m) {
        return astro::Vector3{m[0][0] * u.x + m[0][1] * u.y + m[0][2] * u.z,
                              m[1][0] * u.x + m[1][1] * u.y + m[1][2] * u.z,
                              m[2][0] * u.x + m[2][1] * u.y + m[2][2] * u.z};
    };
    const ViewState::HorizonTurn& turn = view.m_horizonTurn;
    if (HorizonTurnIsCurrent(view))
        return turned(turn.rows);
    return turned(ComposeHorizonTurn(view));
}

astro::Matrix3 HorizonTurnRows(const ViewState& view)
{
    // The stored turn if it still fits, otherwise one composed for this call and not kept, as the
    // view is const.
    return HorizonTurnIsCurrent(view) ? view.m_horizonTurn.rows : ComposeHorizonTurn(view);
}

} // namespace

void SetSkyOfDate(ViewState& view, const astro::SkyOfDate& sky)
{
    view.m_skyOfDate = sky;
    // The sky is stored first because the composition reads its rotation from the view. The time
    // and latitude are recorded beside the rows so that a later change to either shows.
    view.m_horizonTurn = {ComposeHorizonTurn(view), view.m_siderealTime, view.m_latitude, true};
}

bool HoldsPlaceOfDate(const CSkyObject& record)
{
    // Treats the solar system's types 0 to 9 as one unbroken range of type values, both ends
    // included.
    return (record.m_type >= SkyType::SolarSystem(0) && record.m_type <= SkyType::SolarSystem(9))
           || record.m_type == SkyType::PlanetMoon;
}

astro::Horizontal HorizontalOfJ2000(const ViewState& view, double ra, double dec)
{
    const astro::Vector3 h = HorizonVector(view, ra, dec);
    // The azimuth is between -pi and pi, not 0 and 2 pi. There is no horizon test: a place that
    // has set comes back with a negative altitude.
    return {std::atan2(h.y, h.x), std::asin(std::clamp(h.z, -1.0, 1.0))};
}

ScreenPoint ProjectPlace(const ViewState& view, double ra, double dec, double /*sinLat*/, double /*cosLat*/,
                         double* sinAlt)
{
    const astro::Vector3 h = HorizonVector(view, ra, dec);
    // Written before the horizon test, so the caller gets the sine for a place below the horizon
    // too.
    if (sinAlt)
        *sinAlt = h.z;
    // Below the horizon, or a place that is no number (never drawn).
    if (!(h.z >= 0))
        return {};
    // Only the upper bound is needed here, since a negative z has already returned. The azimuth
    // window is not applied.
    return ProjectHorizontal(view, std::atan2(h.y, h.x), std::asin(std::min(h.z, 1.0)), false);
}

ScreenPoint ProjectPlaceOfDate(const ViewState& view, double ra, double dec, double sinLat, double cosLat,
                               double* sinAlt)
{
    // The hour angle, positive west of the meridian. The latitude comes from the caller's sine and
    // cosine, which must belong to the view's latitude for the result to agree with ProjectPlace.
    const double h = view.m_siderealTime - ra;
    const double sinDec = std::sin(dec);
    const double cosDec = std::cos(dec);
    const double cosH = std::cos(h);
    const double s = sinLat * sinDec + cosLat * cosDec * cosH;
    if (sinAlt)
        *sinAlt = s;
    // Below the horizon, or a place that is no number (never drawn).
    if (!(s >= 0))
        return {};
    const double alt = std::asin(s);
    // The minus sign makes the azimuth run from north through east: on the equator of the sky at
    // hour angle pi / 2 it gives -pi / 2, due west.
    const double az = std::atan2(-cosDec * std::sin(h), cosLat * sinDec - sinLat * cosDec * cosH);
    return ProjectHorizontal(view, az, alt, false);
}

double StarMagnitudeLimit(const ViewState& view)
{
    const ViewSettings& o = view.settings;
    double limit = o.m_magLimit;
    // Later choices override earlier ones: the deep zoom's own limit replaces the general one, a
    // general setting of 7 replaces both, and a telescope's aperture replaces them all. A setting
    // of 7 stands for 11.
    if (IsDeepZoom(view))
        limit = o.m_zoomMag == 7 ? 11 : o.m_zoomMag;
    if (o.m_magLimit == 7)
        limit = 11;
    if (const auto aperture = ApertureLimit(view))
        return *aperture;
    // The half magnitude widens the chosen whole number, so 5 admits stars to 5.5 and 7 to 11.5.
    // The aperture's limit is returned above without it.
    return limit + 0.5;
}

namespace {

// The magnitude limit and the constellation selection.
bool PassesFilters(const ViewState& view, int index, const CSkyObject& record)
{
    const ViewSettings& o = view.settings;
    // The polar screen skips both filters, the constellation selection included.
    if (o.m_screenMode == ScreenMode::PolarAlignment)
        return true;
    const double limit = StarMagnitudeLimit(view);
    // The index is checked before it is used; one outside the flags' range is not hidden by the
    // selection.
    if (o.m_selectedConstOnly && index >= 0 && index < kObjectFlagCount
        && view.m_objSelected[static_cast<std::size_t>(index)] == 0)
        return false;
    // Magnitude hides only records of the Star type, and a star exactly at the limit is still
    // drawn.
    return !(record.m_type == SkyType::Star && record.m_mag > limit);
}

} // namespace

ScreenPoint ProjectObject(const ViewState& view, int index, const CSkyObject& record, double sinLat, double cosLat,
                          double* sinAlt)
{
    const bool ofDate = HoldsPlaceOfDate(record);
    if (PassesFilters(view, index, record))
        return ofDate ? ProjectPlaceOfDate(view, record.m_ra, record.m_dec, sinLat, cosLat, sinAlt)
                      : ProjectPlace(view, record.m_ra, record.m_dec, sinLat, cosLat, sinAlt);
    // A filtered record returns no point but still reports its altitude's sine, by the formula
    // that fits its kind of place, as the projecting path would.
    if (sinAlt)
        *sinAlt = ofDate ? sinLat * std::sin(record.m_dec)
                               + cosLat * std::cos(record.m_dec) * std::cos(view.m_siderealTime - record.m_ra)
                         : HorizonVector(view, record.m_ra, record.m_dec).z;
    return {};
}

ScreenPoint ProjectScratchObject(ViewState& view, const CSkyObject& record, double sinLat, double cosLat,
                                 double* sinAlt)
{
    // The flag stays set after the call. The magnitude limit still applies, so a scratch record of
    // the Star type can be hidden by it.
    view.m_objSelected[kScratchIndex] = 1;
    return ProjectObject(view, kScratchIndex, record, sinLat, cosLat, sinAlt);
}

namespace {

// The direction-view inverse with the vertical measured from yReference.
HorizontalPlace InverseDirectionView(const ViewState& view, int x, double verticalOffset)
{
    const ViewParameters v = GetViewParameters(view);
    const int d = view.m_chartDiameter;
    const int c = d / 2;
    // Takes the stretch back out of the horizontal offset. The middle here is m_chartLeft plus
    // half the diameter, while the projection adds half the client width, so the round trip needs
    // the two to agree.
    const double f = Trunc((x - view.m_chartLeft - c) / v.stretch);
    const double a = kPi / 2 - std::atan2(f, verticalOffset);
    const double rho = std::sqrt(verticalOffset * verticalOffset + f * f);
    // Reverses the projection's radius: with D = 400 and scale 2, a pixel 100 from the centre is
    // 100 / 400 / 2 of 180 degrees, or 22.5 degrees, away from it.
    const double b = kPi / 2 - rho * kPi / d / v.scale;
    const astro::SpherePoint q = astro::RotateAboutXInverse(
        a, b, view.m_halfOffsetRad + view.settings.m_direction * kPi / 2, astro::Rad(v.tilt));
    return {q.a, q.b};
}

} // namespace

namespace {

// The horizontal place (azimuth from north through east) drawn at a pixel.
HorizontalPlace ScreenToHorizontalPlace(const ViewState& view, int x, int y)
{
    const int mode = view.settings.m_screenMode;
    if (mode == ScreenMode::AllSky || mode == ScreenMode::TopOfSky) {
        const double u = x - view.m_clientRect.Width() / 2;
        const double rr = view.m_chartRadius;
        const double a = kPi / 2 - std::atan2(u, rr - y);
        const double rho = std::sqrt(u * u + (y - rr) * (y - rr));
        const double b = mode == ScreenMode::AllSky ? kPi / 2 - rho * kPi / view.m_chartDiameter
                                                    : kPi / 2 - rho * kPi / view.m_chartDiameter / 2;
        // No tilt, as the zenith is the centre of both charts. A pixel outside the all-sky rim is
        // not refused; it gives an altitude below 0.
        const astro::SpherePoint q =
            astro::RotateAboutXInverse(a, b, view.m_halfOffsetRad + view.settings.m_direction * kPi / 2, 0);
        return {q.a, q.b};
    }
    // The same call that turned the view turns the pixel back. It works on the local copies and
    // must precede the vertical offset taken from y.
    Orient(view, x, y);
    // Height above the projection's centre, positive upwards: from the bottom edge in the square
    // layout, from the middle otherwise.
    const double vertical = SquareProjection(view) ? view.m_chartDiameter - y : view.m_chartDiameter / 2 - y;
    return InverseDirectionView(view, x, vertical);
}

} // namespace

EquatorialPlace ScreenToEquatorialOfDate(const ViewState& view, int x, int y)
{
    const HorizontalPlace place = ScreenToHorizontalPlace(view, x, y);
    const astro::Equatorial e =
        astro::HorizontalToEquatorial(kPi - place.azimuth, place.altitude, view.m_latitude, view.m_siderealTime);
    return {e.ra, e.dec};
}

EquatorialPlace ScreenToEquatorial(const ViewState& view, int x, int y)
{
    // The horizon's direction turned back by the frame's one matrix, then
    // the aberration taken off.
    const HorizontalPlace place = ScreenToHorizontalPlace(view, x, y);
    const double c = std::cos(place.altitude);
    const astro::Vector3 h{c * std::cos(place.azimuth), c * std::sin(place.azimuth), std::sin(place.altitude)};
    const astro::Matrix3 m = HorizonTurnRows(view);
    // Multiplies by the transpose, the indices swapped against HorizonVector, which undoes the
    // turn without computing an inverse.
    astro::Vector3 u{m[0][0] * h.x + m[1][0] * h.y + m[2][0] * h.z, m[0][1] * h.x + m[1][1] * h.y + m[2][1] * h.z,
                     m[0][2] * h.x + m[1][2] * h.y + m[2][2] * h.z};
    const astro::Vector3& a = view.m_skyOfDate.aberration;
    const double along = u.x * a.x + u.y * a.y + u.z * a.z;
    // The forward step with its signs reversed. It cancels the aberration to first order and
    // leaves a remainder of the order of its square.
    u = {u.x - a.x + along * u.x, u.y - a.y + along * u.y, u.z - a.z + along * u.z};
    double ra = std::atan2(u.y, u.x);
    if (ra < 0)
        ra += astro::kTwoPi;
    return {ra, std::asin(std::clamp(u.z, -1.0, 1.0))};
}

namespace {

// Cuts a segment running along one axis, from a1 to a2 at the crossing
// coordinate `across`, to [lo, hi) on its axis; false when the segment lies
// outside [acrossLo, acrossHi) or misses [lo, hi).
bool ClipAlongAxis(int& a1, int& a2, int across, int acrossLo, int acrossHi, int lo, int hi)
{
    if (across < acrossLo || across >= acrossHi)
        return false;
    const int first = std::min(a1, a2), last = std::max(a1, a2);
    if (last < lo || first >= hi)
        return false;
    const bool ascending = a1 <= a2;
    // The upper limit is exclusive, so the last pixel kept is hi - 1. A run from 50 to -10 cut to
    // [0, 40) becomes 39 to 0, its direction preserved.
    const int a = std::max(first, lo), b = std::min(last, hi - 1);
    a1 = ascending ? a : b;
    a2 = ascending ? b : a;
    return true;
}

// Moves outside onto the circle (cx, cy, r) along the segment from inside,
// which lies within it; false when nothing of the segment is left.
bool CutAtCircle(const ScreenPoint& inside, ScreenPoint& outside, double cx, double cy, double r)
{
    const double dx = outside.x - inside.x, dy = outside.y - inside.y;
    const double fx = inside.x - cx, fy = inside.y - cy;
    const double a = dx * dx + dy * dy;
    const double b = fx * dx + fy * dy;
    const double c = fx * fx + fy * fy - r * r; // <= 0: inside is within
    if (a <= 0)
        return false;
    // The larger root of a t^2 + 2 b t + c = 0 lies in [0, 1].
    const double t = std::clamp((-b + std::sqrt(std::max(0.0, b * b - a * c))) / a, 0.0, 1.0);
    // Rounded towards the centre, so that the end stays within the circle.
    const double x = inside.x + t * dx, y = inside.y + t * dy;
    outside.x = static_cast<int>(x > cx ? std::floor(x) : std::ceil(x));
    outside.y = static_cast<int>(y > cy ? std::floor(y) : std::ceil(y));
    // Rounding can bring the end back onto the inside point; that leaves no line to draw.
    return outside.x != inside.x || outside.y != inside.y;
}

} // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
bool ClipSegment(const ViewState& view, ScreenPoint& p1, ScreenPoint& p2, const ClientRect& rect, bool clip, int maxDx)
{
    if (!clip) {
        const double cx = view.m_chartLeft + view.m_chartRadius;
        const double cy = view.m_chartRadius;
        const bool detailed = IsDetailedChart(view);
        // A large chart keeps its lines inside the horizon circle, their
        // round ends included.
        const double r = detailed ? view.m_chartRadius - LineWidth(view) : view.m_chartRadius;
        const auto within = [&](const ScreenPoint& p) {
            return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r;
        };
        const bool in1 = within(p1), in2 = within(p2);
        if (in1 && in2)
            return true;
        // Exactly one end must be inside from here on. Two ends outside are refused even if the
        // line between them would cross the disc.
        if (in1 == in2)
            return false;
        if (!detailed)
            return p1.x != p2.x; // the handheld draws the crossing segment whole
        return CutAtCircle(in1 ? p1 : p2, in1 ? p2 : p1, cx, cy, r);
    }

    const auto inside = [&](const ScreenPoint& p) {
        return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
    };
    const bool in1 = inside(p1), in2 = inside(p2);
    if (in1 && in2)
        return true;

    // The far edges are taken one pixel in, so that a computed crossing satisfies the rectangle's
    // exclusive right and bottom.
    const float left = static_cast<float>(rect.left);
    const float right = static_cast<float>(rect.right - 1);
    const float top = static_cast<float>(rect.top);
    const float bottom = static_cast<float>(rect.bottom - 1);
    // Rounds halves up for values from 0 upwards, since the cast cuts towards zero.
    const auto round = [](float v) { return static_cast<int>(v + 0.5f); };

    // Vertical and horizontal segments are cut to the rectangle along their axis.
    if (p1.x == p2.x)
        return p1.y != p2.y && ClipAlongAxis(p1.y, p2.y, p1.x, rect.left, rect.right, rect.top, rect.bottom);
    if (p1.y == p2.y)
        return ClipAlongAxis(p1.x, p2.x, p1.y, rect.top, rect.bottom, rect.left, rect.right);

    // y = m x + c in single precision.
    const float x1 = static_cast<float>(p1.x), y1 = static_cast<float>(p1.y);
    const float x2 = static_cast<float>(p2.x), y2 = static_cast<float>(p2.y);
    // Vertical and horizontal segments have returned by now; they would divide by zero here or in
    // the crossings with top and bottom.
    const float m = (y2 - y1) / (x2 - x1);
    const float c = y1 - m * x1;
    const float xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    struct Crossing {
        float x, y;
    };
    std::vector<Crossing> crossings;
    // Keeps a crossing only if it lies on the rectangle's edge and within the segment's own x
    // range, not just on the line extended. A line through a corner meets two edges there and can
    // be entered twice.
    const auto consider = [&](float x, float y) {
        if (x >= left && x <= right && y >= top && y <= bottom && x >= xmin && x <= xmax)
            crossings.push_back({x, y});
    };
    consider(left, m * left + c);
    consider(right, m * right + c);
    consider((top - c) / m, top);
    consider((bottom - c) / m, bottom);

    if (in1 || in2) {
        // With one end inside, a single crossing is the point to cut at; with any other count the
        // segment is refused.
        if (crossings.size() != 1)
            return false;
        ScreenPoint& outside = in1 ? p2 : p1;
        outside.x = round(crossings[0].x);
        outside.y = round(crossings[0].y);
        return true;
    }
    // The span is measured between the uncut ends, so this test must stay ahead of the assignments
    // below.
    if (crossings.size() < 2 || std::abs(p1.x - p2.x) > maxDx)
        return false;
    // Crossings are stored in the order left, right, top, bottom, not from p1 to p2, so the ends
    // may change places. The drawn line is the same.
    p1.x = round(crossings[0].x);
    p1.y = round(crossings[0].y);
    p2.x = round(crossings[1].x);
    p2.y = round(crossings[1].y);
    return true;
}

ScreenPoint DrawSkyPolyline(Surface& dc, const ViewState& view, int count, const std::int32_t* codes, const double* ra,
                            const double* dec, int maxDx)
{
    ClientRect rect = view.m_clientRect;
    // The client area may reach below the chart; lines stop at the chart's lower edge.
    rect.bottom = std::min(rect.bottom, view.m_chartDiameter);
    const bool clip = view.settings.m_screenMode != ScreenMode::AllSky;
    bool penDown = false;
    ScreenPoint previous;
    ScreenPoint last;
    for (int i = 0; i < count; ++i) {
        const astro::Horizontal h = HorizontalOfJ2000(view, ra[i], dec[i]);
        const ScreenPoint point = ProjectHorizontal(view, h.azimuth, h.altitude, view.m_horizontalProjection);
        // Recorded before the rejection test, so the returned point can be a rejected one. With a
        // count of 0 the result is the default point, not visible.
        last = point;
        // Lifts the pen, so the next accepted point starts a new stroke instead of being joined
        // across the gap.
        if (IsRejected(point)) {
            penDown = false;
            continue;
        }
        // A stroke's first point is paired with itself, giving a segment of no length; the line
        // proper begins with the next point.
        if (!penDown) {
            previous = point;
            penDown = true;
        }
        // Clipping works on copies. The next segment must start from the projected point, not from
        // where this one was cut, or its slope would change.
        ScreenPoint a = previous, b = point;
        if (ClipSegment(view, a, b, rect, clip, maxDx)) {
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
        }
        previous = point;
        if (codes[i] == 2)
            penDown = false;
    }
    return last;
}

} // namespace nokra
