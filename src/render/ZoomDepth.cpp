/*
 * Presents the zoom as one number although it is stored in two, one capped at kMaxZoom and one for
 * the depth beyond it, held by the navigator if it exists and otherwise by the settings. It also
 * steps the zoom and converts it to and from the view's width in degrees.
 */
#include "render/ZoomDepth.h"

#include "render/ChartScale.h"

#include <algorithm>

namespace nokra {

int ShownZoom(const ViewState& view)
{
    const bool detailed = IsDetailedChart(view);
    if (view.navigator) {
        const ZoomNavigatorState& n = *view.navigator;
        return detailed && n.zoom == ZoomNavigatorState::kMaxZoom ? std::max(n.zoom, n.deep) : n.zoom;
    }
    const ViewSettings& s = view.settings;
    return detailed && s.m_zoomFactor == ZoomNavigatorState::kMaxZoom ? std::max(s.m_zoomFactor, s.m_zoomDeep)
                                                                      : s.m_zoomFactor;
}

int DeepestZoom(const ViewState& view)
{
    return IsDetailedChart(view) ? ZoomNavigatorState::kMaxDeepZoom : ZoomNavigatorState::kMaxZoom;
}

void SetShownZoom(ViewState& view, int zoom)
{
    zoom = std::clamp(zoom, ZoomNavigatorState::kMinZoom, DeepestZoom(view));
    // On a large chart 1500 is stored as 900 and 1500, and 400 as 400 and 900, so ShownZoom reads
    // back the same number.
    const int held = std::min(zoom, ZoomNavigatorState::kMaxZoom);
    const int deep = std::max(zoom, ZoomNavigatorState::kMaxZoom);
    if (view.navigator) {
        view.navigator->zoom = held;
        view.navigator->deep = deep;
    } else {
        view.settings.m_zoomFactor = held;
        view.settings.m_zoomDeep = deep;
    }
}

int SteppedZoom(const ViewState& view, int zoom, bool in)
{
    // Integer steps: 50 goes in to 55, and 55 comes out to 50 again.
    if (in)
        return std::min(zoom + zoom / 10, DeepestZoom(view));
    return std::max(zoom - zoom / 11, ZoomNavigatorState::kMinZoom);
}

double ViewWidthAtZoom(const ViewState& view, double zoom)
{
    // Pixels per degree are the chart's diameter times zoom / 10 over 180.
    return 1800.0 * view.m_clientRect.Width() / std::max(1, view.m_chartDiameter) / std::max(zoom, 1e-9);
}

double ZoomForViewWidth(const ViewState& view, double degrees)
{
    // With a window as wide as the chart, 2 degrees need zoom 900.
    return 1800.0 * view.m_clientRect.Width() / std::max(1, view.m_chartDiameter) / std::max(degrees, 1e-9);
}

} // namespace nokra
