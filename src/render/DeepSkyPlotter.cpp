#include "render/DeepSkyPlotter.h"

#include "astro/Angles.h"
#include "catalogue/DeepSkyRecords.h"
#include "render/ChartScale.h"
#include "render/DeepSkyShapes.h"
#include "render/FrameContext.h"
#include "render/KindSymbols.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "render/SkyDocument.h"
#include "render/StarPlotter.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

constexpr double kMainCatalogueLimit = 5.5;
constexpr double kFaintestDeepStar = 12.0;
// Objects are fainter for their size than stars: they come 1.5 magnitudes
// deeper, and those without a magnitude from zoom 200 on.
constexpr double kObjectMargin = 1.5;
constexpr double kScaleOfObjectsWithoutMagnitude = 20.0;
// The most deep-sky records a frame makes: one for every 16 pixels of its
// chart, more than the eye can tell apart and more than any field of the
// bundled catalogue holds.
constexpr qint64 kPixelsPerDeepRecord = 16;
using astro::kDeg;

bool DrawsDeepSky(const ViewState& view)
{
    const int mode = view.settings.m_screenMode;
    return (mode == ScreenMode::Zoom || mode == ScreenMode::Direction) && !view.settings.m_selectedConstOnly;
}

// A galaxy larger than its symbol: an ellipse at its size, axis-aligned
// (the data carry no position angle), never larger than the chart.
void GalaxyOutline(FrameContext& ctx, const DeepObject& object, int x, int y)
{
    const int a = HalfAxisPixels(ctx.view, object.majorArcmin);
    const int b = HalfAxisPixels(ctx.view, object.minorArcmin);
    const ViewState& v = ctx.view;
    if (v.m_clientRect.Height() < v.m_chartDiameter) // as DrawObject places symbols
        y -= v.m_chartDiameter - v.m_clientRect.Height();
    if (a <= 3 || y < 0)
        return;
    ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(ctx.view.settings, Slot::NgcIc));
    ctx.dc.SetBrush(BrushStyle::Null, 0);
    ctx.dc.Ellipse(x - a, y - std::max(b, 1), x + a + 1, y + std::max(b, 1) + 1);
}

// Dark and faint nebulae: the Lynds catalogues (whose figures are classes of
// opacity or brightness, not magnitudes) and the reflection and emission
// catalogues without a magnitude. On a large chart they show only once they
// fill a tenth of it, and are labelled last.
bool IsFaintNebula(const DeepObject& object)
{
    for (const char* prefix : {"LDN", "LBN"})
        if (object.designation.startsWith(QLatin1String(prefix)))
            return true;
    if (object.hasMag)
        return false;
    for (const char* prefix : {"VdB", "Sh2", "Ced", "B "})
        if (object.designation.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// An object on a large chart: the symbol of its kind at its catalogue size,
// and its label for the placement pass.
DeepSkyShape ShapeOfObject(const DeepObject& object)
{
    DeepSkyShape shape;
    shape.kind = DeepSkyKindOf(object.type);
    shape.dark = object.type == -10 || object.designation.startsWith(QLatin1String("LDN"))
                 || object.designation.startsWith(QLatin1String("B "));
    shape.ra = object.raDeg * kDeg;
    shape.dec = object.decDeg * kDeg;
    shape.majorArcmin = object.majorArcmin;
    shape.minorArcmin = object.minorArcmin;
    shape.angleDeg = object.angleDeg;
    shape.mag = object.hasMag ? object.mag : 99;
    shape.faint = IsFaintNebula(object);
    return shape;
}

// Whether a large chart draws an object of the deep catalogue: its kind
// chosen, and a faint nebula only once it fills a tenth of the chart.
bool DetailedObjectShown(const ViewState& v, const DeepObject& object, const DeepSkyShape& shape)
{
    return DeepSkyKindChosen(v, shape)
           && !(IsFaintNebula(object) && 2 * HalfAxisPixels(v, object.majorArcmin) < v.m_chartDiameter / 10);
}

void DetailedObject(FrameContext& ctx, const DeepObject& object, const CSkyObject& record, ScreenPoint p)
{
    const ViewState& v = ctx.view;
    const DeepSkyShape shape = ShapeOfObject(object);
    const bool faint = IsFaintNebula(object);
    if (!DetailedObjectShown(v, object, shape))
        return;
    int y = p.y;
    if (v.m_clientRect.Height() < v.m_chartDiameter) // as DrawObject places symbols
        y -= v.m_chartDiameter - v.m_clientRect.Height();
    if (y < -2 * v.m_chartDiameter)
        return;
    const Colour colour = ForegroundColour(v.settings, Slot::NgcIc);
    const int radius = DrawDeepSkyOutline(ctx, shape, p.x, y, colour);
    if (!LabelsAllowed(v) || ctx.labels == nullptr)
        return;
    const QString label = DeepSkyLabel(record);
    // Large objects are labelled at their edge only when small enough to
    // read as one; a label keeps clear of the symbol up to a fifth of the chart.
    const int clearance = std::min(radius, v.m_chartDiameter / 5);
    ctx.labels->Add({label, Point{p.x, y}, clearance, DeepSkyRank(label),
                     (faint ? 100.0 : 0.0) + (object.hasMag ? object.mag : 30.0), colour, false});
}

// The sky the deep catalogue is read for: the middle of the chart out to
// its corners.
SkyField DeepFieldOf(const ViewState& view)
{
    const double scale = GetViewParameters(view).scale;
    const int middleX = view.m_chartLeft + view.m_chartDiameter / 2;
    const int middleY = view.m_chartDiameter / 2;
    const EquatorialPlace centre = ScreenToEquatorial(view, middleX, middleY);
    return SkyField{centre.ra / kDeg, centre.dec / kDeg, std::min(90.0, 1.5 * 90.0 / scale)};
}

// The deep-sky objects' limit: the stars' and its margin, moved on a large
// chart by the deep-sky filter's shift.
double ObjectLimit(const ViewState& view, double starLimit)
{
    return starLimit + kObjectMargin + (IsDetailedChart(view) ? view.settings.m_deepShift : 0);
}

// Where DrawObject puts a symbol: a chart shorter than its disc moves up.
int SymbolY(const ViewState& v, int y)
{
    if (v.m_clientRect.Height() < v.m_chartDiameter && v.settings.m_screenMode != ScreenMode::AllSky)
        return y - (v.m_chartDiameter - v.m_clientRect.Height());
    return y;
}

} // namespace

void DrawDeepSkyGlows(FrameContext& ctx)
{
    const ViewState& view = ctx.view;
    if (!IsDetailedChart(view))
        return;
    const ViewSettings& s = view.settings;
    GlowCanvas canvas(view);
    // The main catalogue's Messier objects (when shown) and NGC and IC objects.
    const SkyObjectList& catalogue = ctx.document.Catalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CSkyObject& record = *catalogue[i];
        const int type = record.m_type;
        const bool messier = type > 0 && type < 15 && (type & SkyType::Label) == 0 && (type & 0xE) != 0;
        if (record.m_majorArcmin <= 0 || !(type < 0 || (messier && s.m_showMessier)))
            continue;
        const DeepSkyShape shape = ShapeOf(record);
        if (!messier && !DeepSkyKindChosen(view, shape))
            continue;
        const ScreenPoint p = ProjectObject(view, static_cast<int>(i), record, ctx.sinLat, ctx.cosLat);
        if (p.visible)
            DrawDeepSkyGlow(ctx, shape, p.x, SymbolY(view, p.y), &canvas);
    }
    DeepSkyRecords* deep = ctx.document.DeepSky();
    const double limit = DeepStarLimit(view);
    if (deep == nullptr || limit <= kMainCatalogueLimit) {
        canvas.Wash(ctx);
        return;
    }
    const double scale = GetViewParameters(view).scale;
    deep->Catalogue().ForEachObject(DeepFieldOf(view), ObjectLimit(view, limit),
                                    scale >= kScaleOfObjectsWithoutMagnitude, [&](int, const DeepObject& object) {
                                        if (object.majorArcmin <= 0)
                                            return;
                                        const DeepSkyShape shape = ShapeOfObject(object);
                                        if (!DetailedObjectShown(view, object, shape))
                                            return;
                                        const ScreenPoint p =
                                            ProjectPlace(view, shape.ra, shape.dec, ctx.sinLat, ctx.cosLat);
                                        if (p.visible)
                                            DrawDeepSkyGlow(ctx, shape, p.x, SymbolY(view, p.y), &canvas);
                                    });
    canvas.Wash(ctx);
}

double DeepStarLimit(const ViewState& view)
{
    if (!DrawsDeepSky(view))
        return 0;
    double limit = kMainCatalogueLimit + 5.0 * std::log10(GetViewParameters(view).scale / 5.0);
    if (IsDeepZoom(view))
        limit += view.settings.m_zoomMag - 6;
    // Through a telescope: what its aperture shows, as far as the deep
    // catalogue goes.
    if (const auto aperture = ApertureLimit(view))
        limit = *aperture;
    return std::min(limit, kFaintestDeepStar);
}

void DrawDeepSky(FrameContext& ctx)
{
    DeepSkyRecords* deep = ctx.document.DeepSky();
    const ViewState& view = ctx.view;
    const double limit = DeepStarLimit(view);
    if (deep == nullptr || limit <= kMainCatalogueLimit)
        return;
    // The field: the sky at the middle of the chart, out to its corners.
    const double scale = GetViewParameters(view).scale;
    const SkyField field = DeepFieldOf(view);
    const bool reduce = view.settings.m_reduce != 0;

    // A frame draws what its pixels can show: a star or object is made a
    // record only once it is known to be on the chart, at most one for
    // every kPixelsPerDeepRecord pixels of the chart (a file of millions of
    // stars in one cell costs this much and no more), and a record stays
    // alive only while the drawn-object list points at it.
    const qint64 chartPixels = static_cast<qint64>(view.m_clientRect.Width()) * view.m_chartDiameter;
    const qint64 most = std::max<qint64>(chartPixels / kPixelsPerDeepRecord, 1);
    qint64 made = 0;
    const auto entered = [&](const DeepSkyRecords::Held& record, auto draw) {
        const int before = ctx.drawn.Count();
        draw(*record);
        if (ctx.drawn.Count() != before)
            ctx.drawn.Hold(record);
    };
    const auto enough = [&] { return made >= most; };
    const auto drawStar = [&](int index, const DeepStar& star) {
        double sinAlt = 1.0;
        const ScreenPoint p =
            ProjectPlace(view, star.raDeg * kDeg, star.decDeg * kDeg, ctx.sinLat, ctx.cosLat, &sinAlt);
        if (!p.visible)
            return;
        ++made;
        entered(deep->Star(index),
                [&](const CSkyObject& record) { DrawObject(ctx, record, p.x, p.y, false, reduce ? sinAlt : 1.0); });
    };
    const auto drawObject = [&](int index, const DeepObject& object) {
        const ScreenPoint p = ProjectPlace(view, object.raDeg * kDeg, object.decDeg * kDeg, ctx.sinLat, ctx.cosLat);
        if (!p.visible)
            return;
        ++made;
        entered(deep->Object(index), [&](const CSkyObject& record) {
            if (IsDetailedChart(view)) {
                DetailedObject(ctx, object, record, p);
                return;
            }
            DrawObject(ctx, record, p.x, p.y, false, 1.0);
            if (object.type == -1)
                GalaxyOutline(ctx, object, p.x, p.y);
        });
    };
    deep->Catalogue().ForEachStar(field, limit, drawStar, enough);
    deep->Catalogue().ForEachObject(field, ObjectLimit(view, limit), scale >= kScaleOfObjectsWithoutMagnitude,
                                    drawObject, enough);
}

} // namespace nokra
