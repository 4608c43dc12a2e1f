#pragma once

#include "catalogue/ConstellationFiles.h"
#include "render/FrameContext.h"

namespace nokra {

// True when no selection is in force, or the abbreviation is one of the
// selected constellations.
bool IsConstellationSelected(const ViewState& view, const char* abbreviation);

// One constellation's stick figure (line file, slot 'line conste.') or
// outline figure (figure file, slot 'Pict'); nothing in the polar and planet
// screens.
void DrawConstellationLines(FrameContext& ctx, const char* abbreviation);
void DrawConstellationFigure(FrameContext& ctx, const char* abbreviation);

// The constellation layer: names at their label records, and lines and
// figures (in the chart only for anchors above the horizon; in the other
// views for every selected constellation).
void DrawConstellations(FrameContext& ctx);

} // namespace nokra
