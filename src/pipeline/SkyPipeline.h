#pragma once

#include "render/FrameContext.h"

#include <vector>

namespace nokra {

// One layer of the frame.
struct SkyLayer {
    const char* name;
    void (*draw)(FrameContext&);
};

// The layers in drawing order: the frame reads top to bottom.
const std::vector<SkyLayer>& SkyLayers();

// Runs the layers in order until one ends the frame.
void DrawSky(FrameContext& ctx);

// Draws one complete frame: the background wall (unless over-writing), the
// label font and text colour, the Moon icon of the chart screens, then the
// layers. view is the frame's own copy of the view state; the drawn objects
// go to drawn. Without constellation files no lines or figures are drawn.
void DrawFrame(Surface& dc, ViewState& view, SkyDocument& document, DrawnObjectList& drawn,
               ConstellationFiles* constellationFiles = nullptr);

} // namespace nokra
