#pragma once

#include "render/ViewState.h"

namespace nokra {

// The zoom view's zoom as the chart draws it. The navigator and
// SUPERZOOMSAVE/ZOOMING hold 30..900; a chart larger than the handheld's goes
// on past 900 (the navigator's `deep`, SUPERZOOMSAVE/DEEP) to views about a
// tenth of a degree wide. On the handheld's chart the zoom is what they hold.

// The zoom the chart is drawn at: the navigator's while it exists, the
// stored one otherwise.
int ShownZoom(const ViewState& view);

// The deepest zoom of this chart: 900 on the handheld's, kMaxDeepZoom above.
int DeepestZoom(const ViewState& view);

// Sets the zoom, held to 30..DeepestZoom(): the navigator's (or the stored)
// 30..900 and the depth beyond.
void SetShownZoom(ViewState& view, int zoom);

// One step of the navigator's zoom buttons from zoom: a tenth in, an
// eleventh out, held to 30..DeepestZoom().
int SteppedZoom(const ViewState& view, int zoom, bool in);

// The width of the view in degrees at a zoom, and the zoom that shows a
// view of a width (not held to any range).
double ViewWidthAtZoom(const ViewState& view, double zoom);
double ZoomForViewWidth(const ViewState& view, double degrees);

} // namespace nokra
