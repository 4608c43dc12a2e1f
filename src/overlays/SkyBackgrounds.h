#pragma once

#include "render/FrameContext.h"

#include <vector>

namespace nokra {

// The colour of a sky band slot: stored under the red view with
// REDSCR/NO_REDBACK on the handheld's chart, and with SETTING/BW; white with
// SETTING/WB; the red form under the red view (on a larger chart whatever
// REDSCR/NO_REDBACK says, so that the window is red on black); else as
// stored.
Colour GradationColour(const ViewState& view, int slot);

// Height of a sky band in degrees of altitude: 15, or more with strong
// light-pollution dimming (KOUGAI/REDUCE above 10).
int BandHeight(const ViewSettings& settings);

// Start components and per-step increments (in 1/256) from one colour to
// another over a number of steps.
struct ColourSteps {
    int start[3];
    int increment[3];
};
ColourSteps ColourStep(int steps, Colour from, Colour to);

// The first column of a gradient strip of the given height from the top
// colour to the bottom colour (all bottom colour when BACKPAINT/GRADATION is 0).
std::vector<Colour> MakeGradientStrip(const ViewSettings& settings, Colour top, Colour bottom, int height);

// The skies of the direction, top and zoom views: four bands, or a band per
// degree with colours interpolated (BACKPAINT/GRADATION), drawn as filled
// ellipses from the horizon upward.
void DrawBandedSky(FrameContext& ctx);
void DrawGradedSky(FrameContext& ctx);

// The sky of the horizontal projection: a fill and up to three gradient
// stripes across skyRect.
void DrawStripedSky(FrameContext& ctx, const ClientRect& skyRect);

// The reticle of the polar-alignment screen over the chart square.
void DrawPolarChart(FrameContext& ctx, const ClientRect& chartRect);

} // namespace nokra
