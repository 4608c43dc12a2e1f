/*
 * Draws the chosen field of view over the middle of the zoom and direction screens: its circles, a
 * rectangle when it has a width, and a label above them. DrawFieldOfView takes the middle from
 * FieldCentre and turns angles into pixels through FieldCircleRadii, which follows the current
 * zoom. ZoomFittingField works the other way, from the field's size to a zoom value.
 */
#include "overlays/FieldOfViewLayer.h"

#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "render/ZoomDepth.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>

namespace nokra {

std::optional<Point> FieldCentre(const ViewState& view)
{
    const int mode = view.settings.m_screenMode;
    if (mode != ScreenMode::Zoom && mode != ScreenMode::Direction)
        return std::nullopt;
    // With a horizontal mode set and no navigator the middle lies a whole chart diameter down: a
    // radius of 300 gives y = 600 instead of 300.
    const bool square = view.settings.m_horizontalMode != 0 && !view.navigator;
    return Point{view.m_clientRect.Width() / 2, square ? 2 * view.m_chartRadius : view.m_chartRadius};
}

FieldRadii FieldCircleRadii(const ViewState& view, double diameterDeg)
{
    const double radius = diameterDeg / 2 * PixelsPerDegree(view);
    const double stretch = GetViewParameters(view).stretch;
    // Never more than the chart can show: a circle larger than it would
    // cost the rasteriser for pixels that are not there.
    const double limit = 4.0 * std::max(view.m_clientRect.Width(), view.m_chartDiameter);
    // The limit applies after the stretch and before the rounding, which keeps a huge field within
    // int: with a window 800 wide and a chart of 600, neither half-axis passes 3200.
    return {static_cast<int>(std::lround(std::min(radius * stretch, limit))),
            static_cast<int>(std::lround(std::min(radius, limit)))};
}

int ZoomFittingField(const ViewState& view, const FieldOfView& field)
{
    // Pixels per degree are the chart's diameter times zoom / 10 over 180.
    const double height = field.widthDeg > 0 ? field.heightDeg : field.ExtentDeg();
    double zoom = 1800.0 / std::max(height, 1e-6);
    // The tighter side wins: for a frame 8 by 5 degrees, a chart 600 across and a window 800 wide,
    // the height allows 360 and the width 300, so the result is 300.
    if (field.widthDeg > 0 && view.m_clientRect.Width() > 0)
        zoom = std::min(zoom, 1800.0 * view.m_clientRect.Width() / view.m_chartDiameter / field.widthDeg);
    return static_cast<int>(
        std::clamp(std::floor(zoom), double(ZoomNavigatorState::kMinZoom), double(DeepestZoom(view))));
}

void DrawFieldOfView(FrameContext& ctx)
{
    const ViewState& view = ctx.view;
    const std::optional<Point> centre = FieldCentre(view);
    if (!view.m_field || !centre)
        return;
    const FieldOfView& field = *view.m_field;
    Surface& dc = ctx.dc;
    const Colour colour = ForegroundColour(view.settings, Slot::Tracer);
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Null, colour);
    int top = centre->y;
    for (double diameter : field.circleDiametersDeg) {
        const FieldRadii r = FieldCircleRadii(view, diameter);
        // A circle that rounds to nothing is skipped and must not move the label either.
        if (r.y < 1)
            continue;
        dc.Ellipse(centre->x - r.x, centre->y - r.y, centre->x + r.x, centre->y + r.y);
        top = std::min(top, centre->y - r.y);
    }
    if (field.widthDeg > 0) {
        const FieldRadii w = FieldCircleRadii(view, field.widthDeg);
        const FieldRadii h = FieldCircleRadii(view, field.heightDeg);
        dc.Rectangle(centre->x - w.x, centre->y - h.y, centre->x + w.x, centre->y + h.y);
        top = std::min(top, centre->y - h.y);
    }
    // The label above the outermost outline, inside the chart.
    const TextSize size = dc.GetTextExtent(field.label);
    // When an outline reaches past the top, 0 keeps the label in view.
    const int y = std::max(0, top - size.height - 1);
    const int x = centre->x - size.width / 2;
    dc.SetTextColour(colour);
    dc.TextOut(x, y, field.label);
    if (ctx.labels != nullptr)
        ctx.labels->AddObstacle(QRect(x, y, size.width, size.height));
}

} // namespace nokra
