#include "overlays/SolarSystemLayer.h"

#include "astro/Angles.h"
#include "astro/PlanetMagnitude.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "catalogue/SkyObject.h"
#include "overlays/BodyDiscs.h"
#include "overlays/MoonPhase.h"
#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "render/StarPlotter.h"
#include "settings/ColourTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace nokra {
namespace {

struct Body {
    int entry;
    double mag;
    const char* designation; // as stored, and as the information shows it
    char letter; // spectral letter: the plotter's colour
    const char* label; // in name mode
};

constexpr Body kSun{8, -6.0, QT_TRANSLATE_NOOP("Planet", "Sun"), ' ', "Sun"};
// In drawing order.
constexpr Body kPlanets[] = {
    {astro::Jupiter, 0.0, QT_TRANSLATE_NOOP("Planet", "Jupitor"), 'G', "J"},
    {astro::Venus, -2.0, QT_TRANSLATE_NOOP("Planet", "Vinus"), 'G', "V"},
    {astro::Mars, 1.0, QT_TRANSLATE_NOOP("Planet", "Mars"), 'M', "Ma"},
    {astro::Mercury, -1.2, QT_TRANSLATE_NOOP("Planet", "Marqury"), ' ', "Mq"},
    {astro::Saturn, 1.0, QT_TRANSLATE_NOOP("Planet", "Sattern"), 'G', "St"},
};
constexpr Body kMoon{7, -6.0, QT_TRANSLATE_NOOP("Planet", "Moon"), 'T', "Mn"};

constexpr int kMoonDiscMax = 32;
constexpr int kMoonDiscMin = 11;

ScreenPoint ProjectBody(FrameContext& ctx, const CSkyObject& record)
{
    return ProjectScratchObject(ctx.found, record, ctx.sinLat, ctx.cosLat);
}

// Places a body and draws it as a star-like symbol or as its label; mag is
// its brightness of the instant, which the record keeps for the tap
// information. Returns the projected point.
ScreenPoint PlaceBody(FrameContext& ctx, const Body& body, double ra, double dec, int labelSlot, bool drawSymbol,
                      double mag)
{
    CSkyObject& record = ctx.document.GetSpecialObject(body.entry);
    record.m_ra = ra;
    record.m_dec = dec;
    record.m_mag = mag;
    const ScreenPoint p = ProjectBody(ctx, record);
    if (!p.visible)
        return p;
    record.SetDesignation("     ");
    // A large chart draws the body and names it beside it; the handheld's
    // name stands for its symbol.
    const bool detailed = IsDetailedChart(ctx.view);
    if (ctx.view.settings.m_planetNames && !detailed) {
        ctx.dc.SetTextColour(ForegroundColour(ctx.view.settings, labelSlot));
        TextCentredOn(ctx.dc, p.x, p.y, QString::fromLatin1(body.label));
        return p;
    }
    if (ctx.view.settings.m_planetNames && ctx.labels != nullptr) {
        const int clearance = static_cast<int>(std::ceil(StarDiscFor(ctx.view, mag).diameter / 2 * 1.25));
        ctx.labels->Add({QCoreApplication::translate("Planet", body.designation), Point{p.x, p.y}, clearance,
                         LabelRank::Planet, body.mag, ForegroundColour(ctx.view.settings, labelSlot), false});
    }
    record.SetDesignation(body.designation);
    record.m_spectral[0] = body.letter;
    if (!drawSymbol)
        return p;
    // The handheld's chart keeps each body's one symbol size; a larger
    // chart sizes it by the brightness of the instant.
    const double drawnMag = detailed ? mag : body.mag;
    // Larger than its symbol, a body is its disc.
    if (DrawBodyDisc(ctx, body.entry, ra, dec, drawnMag, p)) {
        ctx.drawn.AddDrawnObject(&record, p.x, p.y);
        return p;
    }
    record.m_mag = drawnMag;
    DrawObject(ctx, record, p.x, p.y, false, 1.0);
    record.m_mag = mag;
    return p;
}

void DrawMoonDisc(FrameContext& ctx, CSkyObject& moon, ScreenPoint p)
{
    const ViewState& v = ctx.view;
    ctx.drawn.AddDrawnObject(&moon, p.x, p.y);
    // Size: the offset of a point half a degree north, between 11 and 32.
    CSkyObject north = moon;
    north.m_dec += astro::Rad(0.5);
    const ScreenPoint q = ProjectBody(ctx, north);
    // On a large chart the limits grow as the symbols do.
    int size = std::max(p.x - q.x, p.y - q.y);
    size = std::min(size, SymbolRadius(v, kMoonDiscMax));
    size = std::max(size, SymbolRadius(v, kMoonDiscMin));

    // The phase of the instant, from the Moon's elongation from the Sun.
    const double phaseAge = astro::MoonElongation(ctx.utc) / (2 * astro::kPi) * astro::kSynodicMonthDays;

    // Orientation: the direction of increasing ecliptic longitude on screen.
    const astro::MoonPlace place = astro::MoonEcliptic(ctx.utc);
    const double eps = astro::Obliquity(ctx.utc.year, ctx.utc.month, ctx.utc.day);
    const auto screen = [&](double lambda) {
        const astro::Equatorial e = astro::EclipticToEquatorial(eps, lambda, place.beta);
        const astro::Horizontal h = astro::EquatorialToHorizontal(e.ra, e.dec, v.m_latitude, v.m_siderealTime);
        return ProjectHorizontal(v, h.azimuth, h.altitude, false);
    };
    const ScreenPoint p1 = screen(place.lambda);
    const ScreenPoint p2 = screen(place.lambda + 0.05);
    const double phi = std::atan2(static_cast<double>(p2.y - p1.y), static_cast<double>(p2.x - p1.x));
    const double angle = astro::kPi / 2 - phi + astro::kPi;
    DrawMoonPhase(ctx.dc, p.x, p.y, size, phaseAge, angle, ForegroundColour(v.settings, Slot::Moon), nullptr);
}

} // namespace

void DrawSolarSystem(FrameContext& ctx)
{
    // The document's solar-system entries are placed by one frame at a time
    // (frames for two viewers may be drawn at once); each frame keeps its
    // own copy of what it placed.
    static std::mutex placing;
    const std::lock_guard lock(placing);
    const ViewSettings& s = ctx.view.settings;
    if (s.m_noSun == 0) {
        PlaceBody(ctx, kSun, ctx.sun.ra, ctx.sun.dec, Slot::SunText, true, kSun.mag);
    }
    if (s.m_noPlanet == 0) {
        const astro::PlanetsEquatorialResult planets = astro::PlanetsEquatorial(ctx.utc);
        for (const Body& body : kPlanets) {
            const auto i = static_cast<std::size_t>(body.entry);
            PlaceBody(ctx, body, planets.ra[i], planets.dec[i], Slot::PlanetText, true,
                      astro::PlanetMagnitude(body.entry, ctx.utc));
        }
    }
    if (s.m_noSun == 0) {
        // The observer turns with the Earth: the parallax is taken at the
        // frame's sidereal time.
        const astro::Equatorial moon = astro::MoonTopocentric(ctx.utc, ctx.view.m_siderealTime, ctx.view.m_latitude);
        // The zoom view of a large chart shows the Moon's phase whatever
        // the option says: its true disc once larger than its symbol, the
        // phase symbol below that.
        const bool zoomDisc = s.m_screenMode == ScreenMode::Zoom && IsDetailedChart(ctx.view);
        const bool phase = (s.m_realMoon != 0 || zoomDisc) && (!s.m_planetNames || IsDetailedChart(ctx.view));
        const ScreenPoint p = PlaceBody(ctx, kMoon, moon.ra, moon.dec, Slot::PlanetText, !phase, kMoon.mag);
        CSkyObject& record = ctx.document.GetSpecialObject(kMoon.entry);
        if (phase && p.visible) {
            if (DrawBodyDisc(ctx, kMoon.entry, moon.ra, moon.dec, kMoon.mag, p))
                ctx.drawn.AddDrawnObject(&record, p.x, p.y);
            else
                DrawMoonDisc(ctx, record, p);
        }
    }
    for (std::size_t k = 0; k < ctx.bodies.size(); ++k)
        ctx.bodies[k] = ctx.document.GetSpecialObject(static_cast<int>(k));
}

} // namespace nokra
