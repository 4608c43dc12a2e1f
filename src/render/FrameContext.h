#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "platform/Surface.h"
#include "render/DrawnObjectList.h"
#include "render/SkyDocument.h"
#include "render/ViewState.h"

namespace nokra {

class ConstellationFiles;
class LabelLayout;

// Everything a layer of the frame works with: the surface, the frame's own
// copy of the view state, the document, and what earlier layers computed.
struct FrameContext {
    Surface& dc;
    ViewState& view;
    SkyDocument& document;
    DrawnObjectList& drawn;
    ConstellationFiles* constellationFiles = nullptr; // none: no lines or figures

    astro::DateTime utc{}; // the displayed instant in universal time
    TextSize cell{}; // extent of "あ", the reference character cell
    double sinLat = 0;
    double cosLat = 1;
    Colour skyColour = 0; // the sky fill of this frame
    astro::Equatorial sun{}; // the Sun's place at the frame's instant
    bool stop = false; // a layer ended the frame (the planet screen)
    // The labels of a large chart, placed together at the end of the frame;
    // none on the handheld's chart, where each label is written at once.
    LabelLayout* labels = nullptr;
};

} // namespace nokra
