#include "pipeline/SkyPipeline.h"

#include "pipeline/FrameLayers.h"
#include "platform/LabelFont.h"
#include "render/ChartScale.h"
#include "render/LabelLayout.h"
#include "settings/ColourTable.h"

namespace nokra {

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

void DrawSky(FrameContext& ctx)
{
    for (const SkyLayer& layer : SkyLayers()) {
        layer.draw(ctx);
        if (ctx.stop)
            break;
    }
}

void DrawFrame(Surface& dc, ViewState& view, SkyDocument& document, DrawnObjectList& drawn,
               ConstellationFiles* constellationFiles)
{
    const ViewSettings& s = view.settings;
    if (!view.m_overWrite)
        dc.FillRect(view.m_clientRect.left, view.m_clientRect.top, view.m_clientRect.right, view.m_clientRect.bottom,
                    SurroundColour(view));
    dc.SetTextScale(ChartTextScale(view.m_chartDiameter, view.m_logicalDpi));
    dc.SetFontSize(s.m_fontSize);
    // White text, black on the white background, pure red in the red view.
    Colour text = Rgb(255, 255, 255);
    if (!s.m_blackBack && s.m_whiteBack)
        text = Rgb(0, 0, 0);
    else if (!s.m_blackBack && s.m_allRed)
        text = Rgb(255, 0, 0);
    dc.SetTextColour(text);

    FrameContext ctx{dc, view, document, drawn, constellationFiles};
    LabelLayout labels;
    const bool detailed = IsDetailedChart(view);
    if (detailed) {
        ctx.labels = &labels;
        dc.SetPenWidth(LineWidth(view));
    }
    if (s.m_screenMode < ScreenMode::TopOfSky) // the all-sky, polar and planet screens
        layers::MoonIcon(ctx);
    DrawSky(ctx);
    if (detailed) {
        dc.SetPenWidth(1);
        dc.SetFontSize(s.m_fontSize);
        const QRect chart(0, 0, view.m_clientRect.Width(), std::min(view.m_chartDiameter, view.m_clientRect.Height()));
        labels.Place(dc, chart, ctx.skyColour, s.m_allRed && !s.m_blackBack && !s.m_whiteBack);
    }
}

} // namespace nokra
