/*
 * Walks the catalogue once per frame and, for its label records, draws the constellation's name,
 * figure and lines. The label's projected position decides whether the name is drawn; on the
 * all-sky chart it also gates the figure and lines, while the other views consult the selection
 * instead. Figures and lines share one routine that looks up a polyline by abbreviation and
 * strokes it with the pen of the frame's drawing context, so pen changes outlast a call.
 */
#include "render/ConstellationLayer.h"

#include "catalogue/SkyObject.h"
#include "render/ChartScale.h"
#include "render/Projection.h"
#include "render/StarPlotter.h"
#include "settings/ColourTable.h"

#include <cmath>
#include <cstring>

namespace nokra {
namespace {

constexpr int kConstellationMaxDx = 800;

// A large chart's constellation lines are a guide, not the subject: the
// line colour half-way to a grey of its own brightness and then only part of
// the way from the sky (the red view keeps its red).
Colour SoftLineColour(const FrameContext& ctx, Colour line)
{
    constexpr double kGreyShare = 0.5;
    constexpr double kOverSky = 0.6;
    const bool red = ctx.view.settings.m_allRed;
    const double grey = (RedOf(line) + GreenOf(line) + BlueOf(line)) / 3.0;
    // Works on one colour channel. With a line of (200, 80, 20) the grey is 100, so red is muted
    // to 150 and over a black sky comes out as 90; in the red view the muting is skipped and it
    // comes out as 120.
    const auto part = [&](int lineValue, int skyValue) {
        const double muted = red ? lineValue : lineValue + kGreyShare * (grey - lineValue);
        return static_cast<int>(std::lround(skyValue + kOverSky * (muted - skyValue)));
    };
    const Colour sky = ctx.skyColour;
    return Rgb(part(RedOf(line), RedOf(sky)), part(GreenOf(line), GreenOf(sky)), part(BlueOf(line), BlueOf(sky)));
}

void DrawPolylineOfKind(FrameContext& ctx, PolylineKind kind, const char* abbreviation, int slot)
{
    const int mode = ctx.view.settings.m_screenMode;
    if (mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen || !ctx.constellationFiles)
        return;
    const std::optional<Polyline> line =
        ctx.constellationFiles->FindPolyline(kind, abbreviation, ctx.view.settings.m_seizeFiles);
    // Leaving here, before the pen is touched, keeps the drawing context as it was when no
    // polyline is found or it has no points.
    if (!line || line->codes.empty())
        return;
    const bool softLines = kind == PolylineKind::Lines && IsDetailedChart(ctx.view);
    const Colour colour = ForegroundColour(ctx.view.settings, slot);
    ctx.dc.SetPen(PenStyle::Solid, softLines ? SoftLineColour(ctx, colour) : colour);
    if (softLines)
        ctx.dc.SetPenWidth(1);
    DrawSkyPolyline(ctx.dc, ctx.view, static_cast<int>(line->codes.size()), line->codes.data(), line->ra.data(),
                    line->dec.data(), kConstellationMaxDx);
    // The width goes back to the chart's own line width, not to a saved value, so a different
    // width set by a caller is lost.
    if (softLines)
        ctx.dc.SetPenWidth(LineWidth(ctx.view));
}

} // namespace

bool IsConstellationSelected(const ViewState& view, const char* abbreviation)
{
    if (!view.settings.m_selectedConstOnly)
        return true;
    // Unused entries are skipped, so with a selection in force and no entry filled nothing
    // matches. Comparing four characters takes in the terminator after a three-letter
    // abbreviation: "And" does not match an entry that starts with "Andr".
    for (const auto& entry : view.m_selectedConsts)
        if (entry[0] != '\0' && std::strncmp(entry.data(), abbreviation, 4) == 0)
            return true;
    return false;
}

void DrawConstellationLines(FrameContext& ctx, const char* abbreviation)
{
    DrawPolylineOfKind(ctx, PolylineKind::Lines, abbreviation, Slot::ConstellationLine);
}

void DrawConstellationFigure(FrameContext& ctx, const char* abbreviation)
{
    DrawPolylineOfKind(ctx, PolylineKind::Figures, abbreviation, Slot::Pict);
}

namespace {

// One constellation's name, figure and lines: where its label stands in
// view, and on the charts other than the all-sky one when it is selected.
void DrawConstellation(FrameContext& ctx, const CSkyObject& record, const ScreenPoint& p, Colour nameColour)
{
    const ViewSettings& s = ctx.view.settings;
    const int mode = s.m_screenMode;
    // Three letters and a terminator: the fourth byte copied from the record is overwritten, so
    // the lookups get a terminated string whatever the record holds there.
    char abbreviation[4];
    std::memcpy(abbreviation, record.m_constellation.data(), 4);
    abbreviation[3] = '\0';
    if (p.visible) {
        if (s.m_constellationNames) {
            ctx.dc.SetTextColour(nameColour);
            DrawObject(ctx, record, p.x, p.y, false, 1.0);
        }
        if (s.m_showFigures && (s.m_seizaeNotQuick == 0 || mode != ScreenMode::AllSky))
            DrawConstellationFigure(ctx, abbreviation);
        if (mode == ScreenMode::AllSky && s.m_constLines)
            DrawConstellationLines(ctx, abbreviation);
    }
    // Not tied to the label being in view, because a constellation can cross the chart while its
    // label lies outside it.
    if (mode != ScreenMode::AllSky) {
        if (s.m_showFigures && IsConstellationSelected(ctx.view, abbreviation))
            DrawConstellationFigure(ctx, abbreviation);
        if (s.m_constLines && IsConstellationSelected(ctx.view, abbreviation))
            DrawConstellationLines(ctx, abbreviation);
    }
}

} // namespace

void DrawConstellations(FrameContext& ctx)
{
    const Colour nameColour = ForegroundColour(ctx.view.settings, Slot::ConstellationName);
    const SkyObjectList& catalogue = ctx.document.Catalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CSkyObject& record = *catalogue[i];
        // The type is compared whole, not as a bit, so a record that combines Label with other
        // bits is passed over.
        if (record.m_type != SkyType::Label)
            continue;
        const ScreenPoint p = ProjectObject(ctx.view, static_cast<int>(i), record, ctx.sinLat, ctx.cosLat);
        DrawConstellation(ctx, record, p, nameColour);
    }
}

} // namespace nokra
