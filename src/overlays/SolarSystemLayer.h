#pragma once

#include "render/FrameContext.h"

namespace nokra {

// The Sun, the five planets and the Moon at their places for the frame's
// instant, through the document's solar-system entries, drawn by the star
// plotter (and so recorded for tapping), as name labels (SCREEN/PLA_NAME),
// or the Moon as a phase disc (OPTION2/REAL_MOON).
void DrawSolarSystem(FrameContext& ctx);

} // namespace nokra
