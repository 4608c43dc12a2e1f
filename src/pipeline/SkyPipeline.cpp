/*
 * Draws a complete frame from an input state and hands back the values worked out on the way.
 * DrawFrame copies the state, prepares the surface, runs the ordered layers through DrawSky and
 * then places the labels of a large chart. The caller's state changes only when TakeFrameResult
 * applies the result, so drawing and updating can be separate steps. The second DrawFrame does
 * both in one call.
 */
#include "pipeline/SkyPipeline.h"

#include "pipeline/FrameLayers.h"
#include "platform/LabelFont.h"
#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

namespace nokra {

// The order carries meaning beyond what lies on top of what: the first seven entries prepare
// values and surface settings that the rest read. A new layer belongs after the ones it takes its
// values from. The list is built once and shared by all frames.
const std::vector<SkyLayer>& SkyLayers()
{
    static const std::vector<SkyLayer> kLayers = {
        {"sidereal time", layers::SiderealTime},
        {"drawn objects", layers::ResetDrawnObjects},
        {"zoom navigator", layers::NavigatorAngles},
        {"character cell", layers::CharacterCell},
        {"latitude", layers::LatitudeTrig},
        {"sky state", layers::SkyState},
        {"sky colour", layers::SkyColour},
        {"planet screen", layers::PlanetScreen},
        {"background", layers::Background},
        {"fixed overlays", layers::FixedOverlays},
        {"direction labels", layers::DirectionLabels},
        {"object text colours", layers::ObjectTextColours},
        {"constellations", layers::Constellations},
        {"deep-sky glows", layers::DeepSkyGlows},
        {"catalogue", layers::Catalogue},
        {"deep sky", layers::DeepSky},
        {"user taps", layers::UserTaps},
        {"user marks", layers::UserMarks},
        {"add-ins", layers::AddIns},
        {"observation texts", layers::ObservationTexts},
        {"pole mark", layers::PoleMark},
        {"solar system", layers::SolarSystem},
        {"planet detail", layers::PlanetDetail},
        {"comets and asteroids", layers::MinorBodies},
        {"field of view", layers::FieldOfView},
        {"scratch slot", layers::ClearScratch},
    };
    return kLayers;
}

// The flag is tested after each layer, so the layer that sets it still finishes its own drawing.
void DrawSky(FrameContext& ctx)
{
    for (const SkyLayer& layer : SkyLayers()) {
        layer.draw(ctx);
        if (ctx.stop)
            break;
    }
}

FrameResult DrawFrame(const FrameInput& input, Surface& dc)
{
    FrameResult result;
    // A list supplied by the caller stays the caller's and result.drawn remains empty; otherwise
    // the result owns a new one. The layers see no difference.
    DrawnObjectList* drawn = input.drawnInto;
    if (drawn == nullptr) {
        result.drawn = std::make_unique<DrawnObjectList>();
        drawn = result.drawn.get();
    }
    // The frame's own copy: the layers that work out the frame's values
    // write them here, never into the viewer's state.
    ViewState view = input.view;
    const ViewSettings& s = view.settings;
    if (!view.m_overWrite)
        dc.FillRect(view.m_clientRect.left, view.m_clientRect.top, view.m_clientRect.right, view.m_clientRect.bottom,
                    SurroundColour(view));
    dc.SetTextScale(ChartTextScale(view.m_chartDiameter, view.m_logicalDpi));
    dc.SetFontSize(s.m_fontSize);
    // White text, black on the white background, pure red in the red view.
    Colour text = Rgb(255, 255, 255);
    // Black background wins over white, and white over red: with both white and red set the text
    // is black.
    if (!s.m_blackBack && s.m_whiteBack)
        text = Rgb(0, 0, 0);
    else if (!s.m_blackBack && s.m_allRed)
        text = Rgb(255, 0, 0);
    dc.SetTextColour(text);

    // The context works on the local copy, so what the layers store can be read from view after
    // DrawSky.
    FrameContext ctx{dc, view, input.document, *drawn, input.constellationFiles};
    LabelLayout labels;
    const bool detailed = IsDetailedChart(view);
    if (detailed) {
        // On a small chart the pointer keeps its default, and layers test it for null before
        // adding labels or obstacles.
        ctx.labels = &labels;
        dc.SetPenWidth(LineWidth(view));
    }
    if (s.m_screenMode < ScreenMode::TopOfSky) // the all-sky, polar and planet screens
        layers::MoonIcon(ctx);
    DrawSky(ctx);
    // Labels wait until every layer has run, since only then are all the obstacles known. Pen
    // width and font size are reset first, as layers may have changed them.
    if (detailed) {
        dc.SetPenWidth(1);
        dc.SetFontSize(s.m_fontSize);
        const QRect chart(0, 0, view.m_clientRect.Width(), std::min(view.m_chartDiameter, view.m_clientRect.Height()));
        labels.Place(dc, chart, ctx.skyColour, s.m_allRed && !s.m_blackBack && !s.m_whiteBack);
        result.labelBoxes = labels.PlacedBoxes();
    }
    // A frame stopped at the planet screen still has fresh time and sky values, but its chartLeft
    // is the one it came with, because Background did not run.
    result.siderealTime = view.m_siderealTime;
    result.latitude = view.m_latitude;
    result.skyOfDate = view.m_skyOfDate;
    result.halfOffsetRad = view.m_halfOffsetRad;
    result.skyState = view.m_skyState;
    result.chartLeft = view.m_chartLeft;
    // These settings were rewritten in the copy by the navigator layer; without a navigator the
    // field stays empty.
    if (view.navigator)
        result.navigator =
            FrameResult::NavigatorAngles{s.m_direction, s.m_halfOffset, s.m_zoomHeight, s.m_zoomFactor, s.m_zoomDeep};
    return result;
}

void TakeFrameResult(ViewState& view, const FrameResult& result)
{
    view.m_siderealTime = result.siderealTime;
    view.m_latitude = result.latitude;
    SetSkyOfDate(view, result.skyOfDate);
    view.m_halfOffsetRad = result.halfOffsetRad;
    view.m_skyState = result.skyState;
    view.m_chartLeft = result.chartLeft;
    // The navigator's angles count while the state still has its navigator.
    if (const auto& angles = result.navigator; angles && view.navigator) {
        ViewSettings& s = view.settings;
        s.m_direction = s.m_zoomSavedDirection = angles->direction;
        s.m_halfOffset = s.m_zoomSavedOffset = angles->halfOffset;
        s.m_zoomHeight = angles->zoomHeight;
        s.m_zoomFactor = angles->zoomFactor;
        s.m_zoomDeep = angles->zoomDeep;
    }
}

void DrawFrame(Surface& dc, ViewState& view, SkyDocument& document, DrawnObjectList& drawn,
               ConstellationFiles* constellationFiles)
{
    // The input's state is copied inside, so view is untouched until the next line applies the
    // result.
    const FrameResult result = DrawFrame(FrameInput{view, document, constellationFiles, &drawn}, dc);
    TakeFrameResult(view, result);
}

} // namespace nokra
