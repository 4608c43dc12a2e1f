#include "overlays/MinorBodyLayer.h"

#include "astro/EarthPosition.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyKind.h"
#include "overlays/MinorBodyField.h"
#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace nokra {
namespace {

// At most this many are drawn in one frame, the first found: more would be
// marks on marks.
constexpr int kMostDrawn = 2000;

// Where on the chart a comet's tail points: away from the Sun, as a unit
// pixel direction; straight up when that cannot be projected.
std::pair<double, double> TailDirection(FrameContext& ctx, astro::Equatorial place, ScreenPoint at)
{
    const auto unit = [](astro::Equatorial e) {
        return astro::Vector3{std::cos(e.dec) * std::cos(e.ra), std::cos(e.dec) * std::sin(e.ra), std::sin(e.dec)};
    };
    const astro::Vector3 c = unit(place);
    const astro::Vector3 s = unit(ctx.sun);
    astro::Vector3 t{c.x - s.x, c.y - s.y, c.z - s.z};
    const double along = t.x * c.x + t.y * c.y + t.z * c.z;
    t = {t.x - along * c.x, t.y - along * c.y, t.z - along * c.z};
    const double length = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
    if (length > 1e-9) {
        constexpr double kStep = 0.01; // radians along the sky
        const astro::Vector3 q{c.x + kStep * t.x / length, c.y + kStep * t.y / length, c.z + kStep * t.z / length};
        const double ra = std::atan2(q.y, q.x);
        const double dec = std::atan2(q.z, std::hypot(q.x, q.y));
        const ScreenPoint p = ProjectPlace(ctx.view, ra, dec, ctx.sinLat, ctx.cosLat);
        const double dx = p.x - at.x, dy = p.y - at.y;
        if (p.visible && std::hypot(dx, dy) > 0.5)
            return {dx / std::hypot(dx, dy), dy / std::hypot(dx, dy)};
    }
    return {0.0, -1.0};
}

void DrawMark(FrameContext& ctx, MinorKind kind, astro::Equatorial place, ScreenPoint p, Colour colour)
{
    Surface& dc = ctx.dc;
    dc.SetPen(PenStyle::Solid, colour);
    if (kind == MinorKind::Asteroid) {
        const int r = SymbolRadius(ctx.view, 3);
        dc.MoveTo(p.x, p.y - r);
        dc.LineTo(p.x + r, p.y);
        dc.LineTo(p.x, p.y + r);
        dc.LineTo(p.x - r, p.y);
        dc.LineTo(p.x, p.y - r);
        return;
    }
    const int r = SymbolRadius(ctx.view, 2);
    dc.SetBrush(BrushStyle::Solid, colour);
    dc.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    const auto [dx, dy] = TailDirection(ctx, place, p);
    const double tail = SymbolRadius(ctx.view, 9);
    // Three strokes fanning out from the head.
    for (const double spread : {-0.25, 0.0, 0.25}) {
        const double cx = dx * std::cos(spread) - dy * std::sin(spread);
        const double cy = dx * std::sin(spread) + dy * std::cos(spread);
        const double reach = spread == 0.0 ? tail : tail * 0.7;
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x + static_cast<int>(std::lround(cx * reach)), p.y + static_cast<int>(std::lround(cy * reach)));
    }
}

// One per drawing thread: the render worker keeps its own from frame to
// frame.
MinorBodyField& ThreadField()
{
    thread_local MinorBodyField field;
    return field;
}

} // namespace

int MinorBodiesRecomputedLastFrame() { return ThreadField().Recomputed(); }

const MinorBodyRecord* AsMinorBody(const CSkyObject& record)
{
    // Only MakeMinorBodyRecord makes records of these kinds.
    const SkyKind kind = KindOf(record);
    return kind == SkyKind::Comet || kind == SkyKind::Asteroid ? static_cast<const MinorBodyRecord*>(&record) : nullptr;
}

std::shared_ptr<MinorBodyRecord> MakeMinorBodyRecord(const MinorBody& body, const astro::MinorBodySighting& sighting,
                                                     astro::Equatorial place)
{
    auto record = std::make_shared<MinorBodyRecord>();
    MakeMinorBody(*record, body.kind);
    record->m_ra = place.ra;
    record->m_dec = place.dec;
    record->m_mag = MagnitudeOf(body, sighting);
    record->m_unicodeText = FullName(body).toStdString();
    record->kind = body.kind;
    record->sunDistance = sighting.sunDistance;
    record->earthDistance = sighting.earthDistance;
    return record;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void DrawMinorBodies(FrameContext& ctx)
{
    const ViewState& view = ctx.view;
    if (view.settings.m_noPlanet != 0)
        return;
    const MinorBodies bodies = ctx.document.Orbits();
    if (!bodies || bodies->empty())
        return;
    const double faintest = std::min(FaintestDrawnMagnitude(view), kFaintestMinorBody);
    // The field: the sky at the middle of the chart, out to its corners.
    const double scale = GetViewParameters(view).scale;
    const EquatorialPlace centre =
        ScreenToEquatorial(view, view.m_chartLeft + view.m_chartDiameter / 2, view.m_chartDiameter / 2);
    // The farthest pixel of the window from that middle (a window wider
    // than the chart reaches past its circle), with half as much again.
    const double middleX = view.m_chartLeft + view.m_chartDiameter / 2.0;
    const double middleY = view.m_chartDiameter / 2.0;
    const double farthest = std::hypot(std::max(middleX, view.m_clientRect.Width() - middleX),
                                       std::max(middleY, view.m_clientRect.Height() - middleY));
    const double radius =
        scale > 0 && view.m_chartDiameter > 0 ? 1.5 * 180.0 * farthest / (view.m_chartDiameter * scale) : 180.0;
    const double jd = astro::JulianDayTT(ctx.utc);
    MinorBodyField& field = ThreadField();
    std::vector<int> candidates = field.Candidates(bodies, jd, {centre.ra, centre.dec}, radius, faintest);
    // The one found by name is drawn however faint.
    const int found = view.m_foundOrbit.isEmpty() ? -1 : field.IndexOf(bodies, view.m_foundOrbit);
    if (found >= 0 && std::find(candidates.begin(), candidates.end(), found) == candidates.end())
        candidates.push_back(found);
    if (candidates.empty())
        return;
    const astro::Vector3 earth = astro::EarthHeliocentric(jd);
    const double centuries = astro::CenturiesSinceJ2000(ctx.utc);
    const Colour colour = ForegroundColour(view.settings, Slot::PlanetText);
    int drawn = 0;
    for (const int index : candidates) {
        const MinorBody& body = (*bodies)[static_cast<std::size_t>(index)];
        const astro::MinorBodySighting s = astro::SightingAt(body.orbit, jd, earth);
        const double mag = MagnitudeOf(body, s);
        if (!(mag <= faintest) && index != found)
            continue;
        const astro::Equatorial place = astro::TopocentricJ2000(s, centuries, view.m_siderealTime, view.m_latitude);
        // Elements no reader would keep give no place: nothing to draw.
        if (!astro::IsFinitePlace(place) || !std::isfinite(mag))
            continue;
        const ScreenPoint p = ProjectPlace(view, place.ra, place.dec, ctx.sinLat, ctx.cosLat);
        if (!p.visible)
            continue;
        DrawMark(ctx, body.kind, place, p, colour);
        std::shared_ptr<MinorBodyRecord> record = MakeMinorBodyRecord(body, s, place);
        ctx.drawn.AddDrawnObject(record.get(), p.x, p.y);
        ctx.drawn.Hold(std::move(record));
        if (view.settings.m_planetNames) {
            const QString label = ChartName(body);
            const int clearance = SymbolRadius(view, 3) + 1;
            if (ctx.labels != nullptr) {
                ctx.labels->Add({label, Point{p.x, p.y}, clearance, LabelRank::Planet, mag, colour, false});
            } else {
                ctx.dc.SetTextColour(colour);
                ctx.dc.TextOut(p.x + clearance, p.y - clearance - ctx.cell.height / 2, label);
            }
        }
        if (++drawn >= kMostDrawn)
            break;
    }
}

} // namespace nokra
