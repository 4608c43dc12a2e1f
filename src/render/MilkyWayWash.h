#pragma once

#include "render/FrameContext.h"

namespace nokra {

class MilkyWayBand;

// Fills the Milky Way's band on a large chart, under everything drawn after
// it: the band's level at a grid of the chart's pixels, projected back to the
// sky, becomes a soft wash of the Milky Way's colour, brighter where the band
// is brighter. In the red view it is red; on a white or black background it
// darkens or lightens as the outline does.
void DrawMilkyWayBand(FrameContext& ctx, const MilkyWayBand& band);

// The wash's weight (0..255) for a band level from 0 to MilkyWayBand's
// brightest: faint where the band begins, a low contrast at its brightest.
int BandWeight(double level);

} // namespace nokra
