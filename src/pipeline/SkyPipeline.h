#pragma once

#include "render/FrameContext.h"

#include <QRect>
#include <memory>
#include <optional>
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

// What a frame is drawn from. The view state is only read: the frame works
// on its own copy, so frames for two viewers may be drawn at once.
struct FrameInput {
    const ViewState& view;
    SkyDocument& document;
    ConstellationFiles* constellationFiles = nullptr; // none: no lines or figures
    // The list the frame fills with what it drew, for a caller that keeps
    // its lists; without one the result brings a list of its own.
    DrawnObjectList* drawnInto = nullptr;
};

// What a frame found out, for the viewer to take what it needs.
struct FrameResult {
    double siderealTime = 0;
    double latitude = 0;
    astro::SkyOfDate skyOfDate; // the catalogue's turn into the sky of the instant
    double halfOffsetRad = 0; // with the zoom navigator's fine aim
    SkyState::Value skyState = SkyState::Night;
    int chartLeft = 0;
    // The zoom navigator's angles as the frame took them (with a navigator).
    struct NavigatorAngles {
        int direction = 0;
        int halfOffset = 0;
        int zoomHeight = 0;
        int zoomFactor = 0;
        int zoomDeep = 0;
    };
    std::optional<NavigatorAngles> navigator;
    // The objects drawn, when the input named no list to fill.
    std::unique_ptr<DrawnObjectList> drawn;
    // Where the labels of a large chart were placed.
    std::vector<QRect> labelBoxes;
};

// Draws one complete frame: the background wall (unless over-writing), the
// label font and text colour, the Moon icon of the chart screens, then the
// layers.
FrameResult DrawFrame(const FrameInput& input, Surface& dc);

// A frame's values taken into a state: the one it was drawn from, as the
// state of the picture it made (for the taps and markers on it), or the
// viewer's. The navigator's angles count only where a navigator still is.
void TakeFrameResult(ViewState& view, const FrameResult& result);

// Draws a frame of view and takes its results into it, the drawn objects
// into drawn: for a caller that keeps one state per picture.
void DrawFrame(Surface& dc, ViewState& view, SkyDocument& document, DrawnObjectList& drawn,
               ConstellationFiles* constellationFiles = nullptr);

} // namespace nokra
