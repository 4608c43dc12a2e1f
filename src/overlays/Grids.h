#pragma once

#include "render/FrameContext.h"

namespace nokra {

// The equatorial grid (SCREEN/SEKIDO_S): parallels every 10 degrees and
// hour circles every hour, labelled "%dh %dﾟ".
void DrawEquatorGrid(FrameContext& ctx);

// The ecliptic grid (SCREEN/KOUDOU_S): ecliptic parallels from -30 to +30
// degrees and longitude lines every 15 degrees, labelled.
void DrawEclipticGrid(FrameContext& ctx);

// The ground scale (SCREEN/GRAND_S): altitude circles and azimuth lines
// counted from the south, labelled "%dﾟ %dﾟ".
void DrawGroundScale(FrameContext& ctx);

} // namespace nokra
