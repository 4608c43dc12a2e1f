#pragma once

#include "astro/Angles.h"
#include "astro/DateTime.h"
#include "catalogue/SkyObject.h"
#include "platform/Surface.h"
#include "render/DrawnObjectList.h"
#include "render/SkyDocument.h"
#include "render/ViewState.h"

#include <array>
#include <optional>

namespace nokra {

class ConstellationFiles;
class LabelLayout;

// Everything a layer of the frame works with: the surface, the frame's own
// copy of the view state, the document, and what earlier layers computed.
// Layers read the state through view; only the layers that work out the
// frame's own values (the sidereal time, the navigator's angles, the sky
// state, the chart's left edge) write them, through found, into the frame's
// copy, and the frame hands them back in its result.
struct FrameContext {
    FrameContext(Surface& surface, ViewState& frameState, SkyDocument& sky, DrawnObjectList& drawnObjects,
                 ConstellationFiles* files = nullptr)
        : dc(surface), view(frameState), found(frameState), document(sky), drawn(drawnObjects),
          constellationFiles(files)
    {
    }

    Surface& dc;
    const ViewState& view;
    ViewState& found;
    SkyDocument& document;
    DrawnObjectList& drawn;
    ConstellationFiles* constellationFiles = nullptr; // none: no lines or figures

    astro::DateTime utc{}; // the displayed instant in universal time
    astro::DateTime local{}; // and at the place, in local time
    TextSize cell{}; // extent of "あ", the reference character cell
    double sinLat = 0;
    double cosLat = 1;
    Colour skyColour = 0; // the sky fill of this frame
    astro::Equatorial sun{}; // the Sun's place at the frame's instant
    bool stop = false; // a layer ended the frame (the planet screen)
    // The solar-system entries as this frame placed them, for the layers
    // after the solar system's: the document's entries are shared with the
    // frames of other viewers.
    std::array<std::optional<CSkyObject>, 10> bodies;
    // The labels of a large chart, placed together at the end of the frame;
    // none on the handheld's chart, where each label is written at once.
    LabelLayout* labels = nullptr;
};

} // namespace nokra
