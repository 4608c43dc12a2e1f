#pragma once

#include "render/ViewState.h"

namespace nokra {

// What a pen-up on empty sky asks for.
enum class PenZoneResult {
    Nothing,
    Redraw, // the view was turned or tilted
    DateTimeDialog, // the bottom-right corner was tapped
};

// The turning zones near the chart's edges, for a pen-up at client point
// (x, y) that hit no object: in the all-sky chart and the top of the sky
// the top strip turns the chart upside down, the bottom strip opens the
// direction view and the side strips turn it by a quarter; in the other
// views the top and bottom strips tilt (not in the zoom view) and the side
// strips turn by 10 degrees. The bottom 10 pixels only open the date and
// time dialog (within 40 pixels of the right edge).
PenZoneResult ApplyPenZones(ViewState& view, int x, int y);

} // namespace nokra
