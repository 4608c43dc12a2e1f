#include "overlays/PlanetDetailLayer.h"

#include "astro/GalileanMoons.h"
#include "astro/PlanetPoles.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "overlays/BodyDiscs.h"
#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <memory>

namespace nokra {
namespace {

struct MoonInfo {
    const char* name;
    double mag; // at opposition
};

constexpr MoonInfo kMoons[astro::kGalileanMoonCount] = {
    {QT_TRANSLATE_NOOP("Planet", "Io"), 5.0},
    {QT_TRANSLATE_NOOP("Planet", "Europa"), 5.3},
    {QT_TRANSLATE_NOOP("Planet", "Ganymede"), 4.6},
    {QT_TRANSLATE_NOOP("Planet", "Callisto"), 5.6},
};

constexpr double kSaturnRadiusKm = 60268.0;
// The outer edge of the A ring, in Saturn's equatorial radii.
constexpr double kRingRadius = 136775.0 / kSaturnRadiusKm;
constexpr double kAstronomicalUnitKm = 149597870.7;
constexpr int kRingSegments = 36;

// Where a place a small offset from a planet lands on the chart: the sky's
// north and east at the planet as pixel directions (the orientation of the
// zoom view included), per radian.
struct SkyAxes {
    double northX, northY, eastX, eastY;
};

std::optional<SkyAxes> AxesAt(const FrameContext& ctx, double ra, double dec, ScreenPoint centre)
{
    // A tenth of a degree: far enough for whole pixels to give the
    // direction, near enough for the projection to be flat.
    const double step = astro::Rad(0.1);
    const ScreenPoint north = ProjectPlaceOfDate(ctx.view, ra, dec + step, ctx.sinLat, ctx.cosLat);
    const ScreenPoint east = ProjectPlaceOfDate(ctx.view, ra + step / std::cos(dec), dec, ctx.sinLat, ctx.cosLat);
    if (north.x == 0 && north.y == 0 && east.x == 0 && east.y == 0)
        return std::nullopt;
    return SkyAxes{(north.x - centre.x) / step, (north.y - centre.y) / step, (east.x - centre.x) / step,
                   (east.y - centre.y) / step};
}

// The moons' shadows in transit: small dark discs of the moons' size where
// the sunlight past them meets Jupiter's disc, when the disc is drawn.
void DrawMoonShadows(FrameContext& ctx, const CSkyObject& jupiter, const astro::GalileanMoonsPlace& place,
                     double radius)
{
    const ScreenPoint centre = ProjectPlaceOfDate(ctx.view, jupiter.m_ra, jupiter.m_dec, ctx.sinLat, ctx.cosLat);
    if (!BodyDrawnAsDisc(ctx, astro::Jupiter, jupiter.m_ra, jupiter.m_dec, jupiter.m_mag, centre))
        return;
    const auto axes = AxesAt(ctx, jupiter.m_ra, jupiter.m_dec, centre);
    if (!axes)
        return;
    const double pixelsPerRadius = radius * std::hypot(axes->northX, axes->northY);
    const Colour colour = BodyDiscColour(ctx.view.settings, astro::Jupiter, 0.12);
    for (std::size_t i = 0; i < place.shadows.size(); ++i) {
        const astro::MoonShadow& shadow = place.shadows[i];
        if (!shadow.onDisc)
            continue;
        const double x = centre.x + radius * (shadow.east * axes->eastX + shadow.north * axes->northX);
        const double y = centre.y + radius * (shadow.east * axes->eastY + shadow.north * axes->northY);
        const double r = std::max(1.0, astro::GalileanMoonRadius(static_cast<int>(i)) * pixelsPerRadius);
        ctx.dc.SetPen(PenStyle::Solid, colour);
        ctx.dc.SetBrush(BrushStyle::Solid, colour);
        ctx.dc.Ellipse(static_cast<int>(std::lround(x - r)), static_cast<int>(std::lround(y - r)),
                       static_cast<int>(std::lround(x + r)) + 1, static_cast<int>(std::lround(y + r)) + 1);
    }
}

void DrawGalileanMoons(FrameContext& ctx, const CSkyObject& jupiter)
{
    const ViewState& view = ctx.view;
    const astro::GalileanMoonsPlace place = astro::GalileanMoonsAt(ctx.utc, {jupiter.m_ra, jupiter.m_dec});
    const double radius = astro::JupiterAngularRadius(place.earthDistance);
    DrawMoonShadows(ctx, jupiter, place, radius);
    const Colour colour = ForegroundColour(view.settings, Slot::PlanetText);
    const int dot = SymbolRadius(view, 1);
    for (std::size_t i = 0; i < place.moons.size(); ++i) {
        const astro::MoonOffset& moon = place.moons[i];
        const double dec = jupiter.m_dec + moon.north * radius;
        const double ra = jupiter.m_ra + moon.east * radius / std::cos(jupiter.m_dec);
        const ScreenPoint p = ProjectPlaceOfDate(view, ra, dec, ctx.sinLat, ctx.cosLat);
        if (!p.visible)
            continue;
        const bool hidden = !moon.inFront && std::hypot(moon.east, moon.north) < 1.0;
        const QString name = QCoreApplication::translate("Planet", kMoons[i].name);
        if (!hidden) {
            auto record = std::make_shared<CSkyObject>();
            MakeJupiterMoon(*record, static_cast<int>(i));
            record->m_ra = ra;
            record->m_dec = dec;
            record->m_mag = kMoons[i].mag;
            record->SetDesignation(kMoons[i].name);
            ctx.drawn.AddDrawnObject(record.get(), p.x, p.y);
            ctx.drawn.Hold(std::move(record));
            ctx.dc.SetPen(PenStyle::Solid, colour);
            ctx.dc.SetBrush(BrushStyle::Solid, colour);
            ctx.dc.Ellipse(p.x - dot, p.y - dot, p.x + dot + 1, p.y + dot + 1);
        }
        const QString label = hidden ? QString("(%1)").arg(name) : name;
        if (ctx.labels != nullptr) {
            ctx.labels->Add({label, Point{p.x, p.y}, dot + 1, LabelRank::Planet, kMoons[i].mag, colour, false});
        } else {
            ctx.dc.SetTextColour(colour);
            const TextSize size = ctx.dc.GetTextExtent(label);
            ctx.dc.TextOut(p.x - size.width / 2, p.y + dot + 1, label);
        }
    }
}

double SaturnDistance(const astro::DateTime& utc)
{
    const astro::HeliocentricPlace saturn = astro::SaturnHeliocentric(utc);
    const astro::SunPlace sun = astro::SunEcliptic(utc);
    const double earthLongitude = sun.lambda + astro::kPi;
    const double x = saturn.r * std::cos(saturn.b) * std::cos(saturn.l) - sun.r * std::cos(earthLongitude);
    const double y = saturn.r * std::cos(saturn.b) * std::sin(saturn.l) - sun.r * std::sin(earthLongitude);
    const double z = saturn.r * std::sin(saturn.b);
    return std::sqrt(x * x + y * y + z * z);
}

// The ring as the eyepiece shows it round the planet's disc: the A and B
// rings as one band, its far half behind the disc (drawn again over it) and
// its near half in front. False when the disc is no larger than its symbol.
bool DrawRingBand(FrameContext& ctx, const CSkyObject& saturn, ScreenPoint centre, double outer,
                  const astro::PoleAspect& aspect, std::pair<double, double> across, std::pair<double, double> pole)
{
    constexpr double kInnerEdge = 92000.0 / 136775.0; // the B ring's inner edge over the A ring's outer
    const double tilt = std::sin(aspect.earthLatitude);
    if (!BodyDrawnAsDisc(ctx, astro::Saturn, saturn.m_ra, saturn.m_dec, saturn.m_mag, centre))
        return false;
    const Colour colour = BodyDiscColour(ctx.view.settings, astro::Saturn, 0.8);
    const auto at = [&](double radius, double t) {
        const double u = radius * std::cos(t), v = radius * std::abs(tilt) * std::sin(t);
        return Point{centre.x + static_cast<int>(std::lround(u * across.first + v * pole.first)),
                     centre.y + static_cast<int>(std::lround(u * across.second + v * pole.second))};
    };
    // The half of the ring on the pole's side lies behind the disc when the
    // Earth sees the ring's northern face (and in front for the southern).
    const auto half = [&](bool far) {
        const double start = (far == (tilt >= 0)) ? 0.0 : astro::kPi;
        std::vector<Point> band;
        for (int i = 0; i <= kRingSegments / 2; ++i)
            band.push_back(at(outer, start + astro::kPi * 2 * i / kRingSegments));
        for (int i = kRingSegments / 2; i >= 0; --i)
            band.push_back(at(outer * kInnerEdge, start + astro::kPi * 2 * i / kRingSegments));
        ctx.dc.SetPen(PenStyle::Solid, colour);
        ctx.dc.SetBrush(BrushStyle::Solid, colour);
        ctx.dc.Polygon(band);
    };
    half(true);
    DrawBodyDisc(ctx, astro::Saturn, saturn.m_ra, saturn.m_dec, saturn.m_mag, centre);
    half(false);
    return true;
}

void DrawSaturnsRing(FrameContext& ctx, const CSkyObject& saturn, ScreenPoint centre)
{
    const auto axes = AxesAt(ctx, saturn.m_ra, saturn.m_dec, centre);
    if (!axes)
        return;
    const astro::PoleAspect aspect =
        astro::PoleAspectOf(astro::Pole::Saturn, {saturn.m_ra, saturn.m_dec}, astro::CenturiesSinceJ2000(ctx.utc));
    const double pixelsPerRadian = std::hypot(axes->northX, axes->northY);
    const double trueRadius = kRingRadius * kSaturnRadiusKm / (SaturnDistance(ctx.utc) * kAstronomicalUnitKm);
    // At its true size the ring is a few pixels even at the deepest zoom:
    // it is never drawn smaller than the planet's symbol can carry.
    const double major = std::max(trueRadius * pixelsPerRadian, static_cast<double>(SymbolRadius(ctx.view, 5)));
    const double minor = major * std::abs(std::sin(aspect.earthLatitude));
    // The ring's long axis lies across the pole, a quarter turn from it.
    const double p = aspect.positionAngle;
    const auto direction = [&](double angle) {
        const double x = std::cos(angle) * axes->northX + std::sin(angle) * axes->eastX;
        const double y = std::cos(angle) * axes->northY + std::sin(angle) * axes->eastY;
        return std::pair{x / pixelsPerRadian, y / pixelsPerRadian};
    };
    const auto [mx, my] = direction(p + astro::kPi / 2);
    const auto [kx, ky] = direction(p);
    if (DrawRingBand(ctx, saturn, centre, major, aspect, {mx, my}, {kx, ky}))
        return;
    ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(ctx.view.settings, Slot::PlanetText));
    for (int i = 0; i <= kRingSegments; ++i) {
        const double t = astro::kTwoPi * i / kRingSegments;
        const int x = centre.x + static_cast<int>(std::lround(major * std::cos(t) * mx + minor * std::sin(t) * kx));
        const int y = centre.y + static_cast<int>(std::lround(major * std::cos(t) * my + minor * std::sin(t) * ky));
        if (i == 0)
            ctx.dc.MoveTo(x, y);
        else
            ctx.dc.LineTo(x, y);
    }
}

} // namespace

void DrawPlanetDetail(FrameContext& ctx)
{
    const ViewState& view = ctx.view;
    // The handheld's chart keeps its picture: the moons are for larger ones.
    if (view.settings.m_screenMode != ScreenMode::Zoom || view.settings.m_noPlanet != 0 || !IsDetailedChart(view))
        return;
    // As the solar-system layer placed them for this frame.
    const auto placed = [&ctx](int k) -> const CSkyObject& {
        const auto& body = ctx.bodies[static_cast<std::size_t>(k)];
        return body ? *body : ctx.document.GetSpecialObject(k);
    };
    const CSkyObject& jupiter = placed(astro::Jupiter);
    if (ProjectPlaceOfDate(view, jupiter.m_ra, jupiter.m_dec, ctx.sinLat, ctx.cosLat).visible)
        DrawGalileanMoons(ctx, jupiter);
    const CSkyObject& saturn = placed(astro::Saturn);
    const ScreenPoint p = ProjectPlaceOfDate(view, saturn.m_ra, saturn.m_dec, ctx.sinLat, ctx.cosLat);
    if (p.visible)
        DrawSaturnsRing(ctx, saturn, p);
}

} // namespace nokra
