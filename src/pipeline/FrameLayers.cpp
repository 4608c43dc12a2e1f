/*
 * Fills one frame's context and draws the picture layer by layer. The early functions work out
 * values: the instant and sidereal time, the navigator's angles, the latitude's sine and cosine,
 * the Sun's place and the sky colour. Later ones draw from them. Results are written through
 * ctx.found and read back through ctx.view, two ways to the same state, so a layer must run after
 * those whose values it uses. The surface's brush, pen, font and text colour also carry over from
 * one layer to the next. Text written with FixedText becomes an obstacle for the labels that a
 * large chart lays out after the last layer.
 */
#include "pipeline/FrameLayers.h"

#include "astro/Angles.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "overlays/FieldOfViewLayer.h"
#include "overlays/Grids.h"
#include "overlays/MinorBodyLayer.h"
#include "overlays/MoonPhase.h"
#include "overlays/PlanetDetailLayer.h"
#include "overlays/PlanetScreen.h"
#include "overlays/SkyBackgrounds.h"
#include "overlays/SolarSystemLayer.h"
#include "platform/UiLanguage.h"
#include "render/ChartScale.h"
#include "render/ConstellationLayer.h"
#include "render/DeepSkyPlotter.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "render/StarPlotter.h"
#include "settings/ColourTable.h"
#include "settings/PlaceTime.h"
#include "userdata/AddInDrawing.h"

#include <QCoreApplication>
#include <cmath>

namespace nokra::layers {
namespace {

constexpr int kMarkCount = 5;

// Uses the sine and cosine in the context, so LatitudeTrig must have run before. A caller that
// needs only the altitude passes sinAlt and ignores the returned point, as SkyState does.
ScreenPoint ProjectScratch(FrameContext& ctx, const CSkyObject& record, double* sinAlt = nullptr)
{
    return ProjectScratchObject(ctx.found, record, ctx.sinLat, ctx.cosLat, sinAlt);
}

// Either part being negative selects the negative side, so 0 and -30 still gives S or W with 30
// minutes. Both parts are then negated, so a negative place must carry the sign in both: -35 and 5
// would print the minutes as -5. Minutes are padded to two digits in the English form only.
QString PlaceText(QChar positive, QChar negative, int degrees, int minutes, UiLanguage language)
{
    const bool south = degrees < 0 || minutes < 0;
    const QChar side = south ? negative : positive;
    if (south) {
        degrees = -degrees;
        minutes = -minutes;
    }
    if (language == UiLanguage::English)
        return QStringLiteral("%1 %2°%3′").arg(side).arg(degrees).arg(minutes, 2, 10, QLatin1Char('0'));
    return QString("%1%2.%3\"").arg(side).arg(degrees).arg(minutes);
}

// Writes a text that stays where it is: on a large chart, labels keep off it.
void FixedText(FrameContext& ctx, int x, int y, const QString& text)
{
    ctx.dc.TextOut(x, y, text);
    if (ctx.labels != nullptr) {
        // The extent is that of the font set at this moment, so a caller sets its font size before
        // calling, not after.
        const TextSize size = ctx.dc.GetTextExtent(text);
        ctx.labels->AddObstacle(QRect(x, y, size.width, size.height));
    }
}

} // namespace

QString LongitudeText(int degrees, int minutes, UiLanguage language)
{
    return PlaceText('E', 'W', degrees, minutes, language);
}

QString LatitudeText(int degrees, int minutes, UiLanguage language)
{
    return PlaceText('N', 'S', degrees, minutes, language);
}

QString CornerTimeText(int hour, int minute, UiLanguage language)
{
    return language == UiLanguage::English ? QString::asprintf("%02d:%02d", hour, minute)
                                           : QString::asprintf("%d:%d", hour, minute);
}

// Has to come first: the later layers take the instant from ctx.utc and ctx.local, and the
// latitude from the state written here. The offset in radians is only provisional, since
// NavigatorAngles replaces it when a navigator is present.
void SiderealTime(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    ctx.utc = ShownUniversalTime(ctx.view);
    ctx.local = ShownLocalTime(ctx.view);
    const astro::SiderealState sky =
        astro::SiderealStateAt(ctx.utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, s.m_halfOffset);
    ctx.found.m_siderealTime = sky.siderealTime;
    ctx.found.m_latitude = sky.latitude;
    ctx.found.m_halfOffsetRad = sky.halfOffsetRad;
    SetSkyOfDate(ctx.found, astro::SkyOfDateAt(ctx.utc));
}

// A null object asks the list to empty itself. It must happen before any layer records a drawn
// object, because a list handed in by the caller may still hold the previous frame's entries.
void ResetDrawnObjects(FrameContext& ctx) { ctx.drawn.AddDrawnObject(nullptr, 0, 0); }

void NavigatorAngles(FrameContext& ctx)
{
    if (!ctx.view.navigator)
        return;
    ViewSettings& s = ctx.found.settings;
    // Turns the azimuth into a quarter and an offset within it, counted from 90 degrees. An
    // azimuth of 30 gives -60, then 300, hence direction 3 and offset 30; the wrap keeps both
    // results from being negative.
    int angle = ctx.view.navigator->azimuthFromSouth - 90;
    if (angle < 0)
        angle += 360;
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    s.m_zoomSavedDirection = s.m_direction;
    s.m_zoomSavedOffset = s.m_halfOffset;
    s.m_zoomHeight = ctx.view.navigator->height;
    s.m_zoomFactor = ctx.view.navigator->zoom;
    s.m_zoomDeep = ctx.view.navigator->deep;
    const auto aim = ActiveFineAim(ctx.view);
    // Whole degrees stay in the settings, and the fraction of a fine aim is added only here. This
    // overwrites the value from SiderealTime, so the two layers cannot change places.
    ctx.found.m_halfOffsetRad = astro::Rad(s.m_halfOffset + (aim ? aim->angleFraction : 0.0));
}

// Measured at the frame's normal font size; ObservationTexts takes its line height from it unless
// it enlarges the font.
void CharacterCell(FrameContext& ctx) { ctx.cell = ctx.dc.GetTextExtent(QStringLiteral("あ")); }

// Reads the latitude that SiderealTime stored, and must precede SkyState, the first layer to
// project with these values.
void LatitudeTrig(FrameContext& ctx)
{
    ctx.sinLat = std::sin(ctx.view.m_latitude);
    ctx.cosLat = std::cos(ctx.view.m_latitude);
}

// Besides the sky state this leaves the Sun's place in ctx.sun, which the solar-system layer draws
// from instead of computing it again.
void SkyState(FrameContext& ctx)
{
    CSkyObject sun;
    sun.m_type = SkyType::SolarSystem(8);
    ctx.sun = astro::SunEquatorial(ctx.utc);
    sun.m_ra = ctx.sun.ra;
    sun.m_dec = ctx.sun.dec;
    double s = 0;
    ProjectScratch(ctx, sun, &s);
    // The limits are sines of the altitude: about -11.5 and 5.7 degrees. A Sun at 3 degrees has a
    // sine near 0.05 and counts as twilight, as do the two limits themselves.
    ctx.found.m_skyState = s < -0.2 ? SkyState::Night : (s > 0.1 ? SkyState::Day : SkyState::Twilight);
}

void SkyColour(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    int slot = Slot::Gradation1;
    // Without the daylight option the sky state has no influence on the colour.
    if (s.m_sunOption)
        slot = ctx.view.m_skyState == SkyState::Night
                   ? Slot::DayLightNight
                   : (ctx.view.m_skyState == SkyState::Twilight ? Slot::DayLightDark : Slot::DayLightDay);
    // The colour is kept in the context as well as in the brush, because the background fill and
    // the final label placement ask for it again.
    ctx.skyColour = BackgroundColour(s, slot);
    ctx.dc.SetBrush(BrushStyle::Solid, ctx.skyColour);
    ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(s, Slot::Text));
}

void PlanetScreen(FrameContext& ctx)
{
    if (ctx.view.settings.m_screenMode != ScreenMode::PlanetScreen)
        return;
    // The heliocentric planet screen is the whole frame.
    DrawPlanetScreen(ctx);
    // DrawSky leaves its loop on this flag, so neither the background nor any later layer paints
    // over the planet screen.
    ctx.stop = true;
}

void Background(FrameContext& ctx)
{
    if (ctx.view.m_overWrite)
        return;
    const ViewState& v = ctx.view;
    const int mode = v.settings.m_screenMode;
    if (mode == ScreenMode::AllSky || mode == ScreenMode::PolarAlignment) {
        // Centres the disc across the window: a width of 320 and a radius of 100 give a left edge
        // of 60. It must be stored before the lines below, which read it back through v.
        ctx.found.m_chartLeft = v.m_clientRect.Width() / 2 - v.m_chartRadius;
        ctx.dc.Ellipse(v.m_chartLeft, 0, v.m_chartLeft + v.m_chartDiameter, v.m_chartDiameter);
        if (mode == ScreenMode::PolarAlignment)
            DrawPolarChart(ctx, {v.m_chartLeft, 0, v.m_chartLeft + v.m_chartDiameter, v.m_chartDiameter});
        return;
    }
    // The plain fill covers the whole sky area first; a daylight or twilight sky keeps it as it
    // is, and the gradations are painted on top of it.
    ctx.dc.FillRect(0, 0, v.m_clientRect.Width(), v.m_chartDiameter, ctx.skyColour);
    // Graded skies, unless the daylight colouring shows a twilight or day sky.
    if (v.settings.m_sunOption && v.m_skyState != SkyState::Night)
        return;
    // The top view and an open navigator take the elliptical bands even when the horizontal
    // projection is switched on, so the stripes are left to the other views without a navigator.
    if (mode == ScreenMode::TopOfSky || v.settings.m_horizontalMode == 0 || v.navigator) {
        if (v.settings.m_gradation == 0)
            DrawBandedSky(ctx);
        else
            DrawGradedSky(ctx);
    } else {
        DrawStripedSky(ctx, {0, 0, v.m_clientRect.Width(), v.m_chartDiameter});
    }
    // The layers after it draw with the sky brush and the text pen again.
    ctx.dc.SetBrush(BrushStyle::Solid, ctx.skyColour);
    ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(v.settings, Slot::Text));
}

// Skipped under the same flag as Background and the clearing fill in DrawFrame: when drawing over
// an existing picture, these fixed parts are not drawn a second time.
void FixedOverlays(FrameContext& ctx)
{
    if (ctx.view.m_overWrite)
        return;
    DrawMilkyWay(ctx);
    DrawGroundScale(ctx);
    DrawEquatorGrid(ctx);
    DrawEclipticGrid(ctx);
}

void DirectionLabels(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    Surface& dc = ctx.dc;
    dc.SetTextColour(ForegroundColour(s, Slot::Direction));
    const int mode = s.m_screenMode;
    if (mode == ScreenMode::AllSky || mode == ScreenMode::TopOfSky) {
        static const char* const kLetters[4] = {"E", "S", "W", "N"};
        const double altitude = astro::Rad(mode == ScreenMode::AllSky ? 5.0 : 50.0);
        for (int i = 0; i < 4; ++i) {
            // Azimuth runs from north through east, so index 0 is 90 degrees (E) and index 3 is
            // 360 degrees (N). The altitude keeps the letters a little inside the edge of the
            // view.
            const ScreenPoint p = ProjectHorizontal(v, astro::Rad(90.0 + 90.0 * i), altitude, false);
            if (p.visible) {
                const QString letter = QString::fromLatin1(kLetters[i]);
                const TextSize size = dc.GetTextExtent(letter);
                FixedText(ctx, p.x - size.width / 2, p.y - size.height / 2, letter);
            }
        }
        return;
    }

    // Clears everything below the chart, so old compass points and height labels do not show
    // through the new ones.
    dc.FillRect(v.m_clientRect.left, v.m_chartDiameter, v.m_clientRect.right, v.m_clientRect.bottom, SurroundColour(v));
    QString label;
    double labelAltitude = 0;
    switch (s.m_viewHeight) {
    case ViewHeight::Low: label = QCoreApplication::translate("FrameLayers", "Low"); break;
    case ViewHeight::High:
        label = QCoreApplication::translate("FrameLayers", "Hi");
        labelAltitude = 30;
        break;
    case ViewHeight::Middle:
        label = QCoreApplication::translate("FrameLayers", "Mid");
        labelAltitude = 15;
        break;
    default: break;
    }
    if (mode == ScreenMode::Zoom)
        label = QCoreApplication::translate("FrameLayers", "Zooming");
    // Top of a two-line text block: directly under the chart, or higher if the window has no room
    // for two lines. With a diameter of 240, a client height of 268 and a line of 16, it is 236.
    // The compass points go there and the height label one line lower, ending exactly at 268.
    const auto y0 = [&](int h) { return std::min(v.m_chartDiameter, v.m_clientRect.Height() - 2 * h); };
    if (!label.isEmpty()) {
        const TextSize size = dc.GetTextExtent(label);
        FixedText(ctx, (v.m_clientRect.Width() - size.width) / 2, y0(size.height) + size.height, label);
    }
    // Entry i lies 22.5 degrees times i beyond south, so entry 4 is 270 degrees, west. Even
    // entries have names of one or two letters and odd ones three, so a step of 2 leaves out the
    // long names.
    static const char* const kPoints[16] = {"S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW",
                                            "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE"};
    const int step = v.m_clientRect.Width() >= 301 ? 2 : 1;
    for (int i = 0; i < 16; i += step) {
        // Projected at the altitude that belongs to the view height, but only the horizontal
        // position is used; the row comes from y0.
        const ScreenPoint p = ProjectHorizontal(v, astro::Rad(180.0 + 22.5 * i), astro::Rad(labelAltitude), false);
        if (!p.visible)
            continue;
        const QString name = QString::fromLatin1(kPoints[i]);
        const TextSize size = dc.GetTextExtent(name);
        FixedText(ctx, p.x - size.width / 2, y0(size.height), name);
    }
}

// Needed after DirectionLabels, which leaves its own text colour on the surface.
void ObjectTextColours(FrameContext& ctx)
{
    // Text is drawn transparently, so only the text colour matters.
    ctx.dc.SetTextColour(ForegroundColour(ctx.view.settings, Slot::Text));
}

void Constellations(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    if (s.m_constellationNames || s.m_showFigures || s.m_constLines)
        DrawConstellations(ctx);
}

void Catalogue(FrameContext& ctx) { DrawCatalogue(ctx); }

void DeepSky(FrameContext& ctx) { DrawDeepSky(ctx); }

void DeepSkyGlows(FrameContext& ctx) { DrawDeepSkyGlows(ctx); }

void UserTaps(FrameContext& ctx)
{
    if (ctx.view.settings.m_tapRegEnable)
        DrawUserTaps(ctx);
}

void UserMarks(FrameContext& ctx)
{
    ctx.dc.SetTextColour(ForegroundColour(ctx.view.settings, Slot::UserMarks));
    // One extent serves all the marks, as the circled digits are taken to be equally large.
    const TextSize extent = ctx.dc.GetTextExtent(QStringLiteral("①"));
    for (int i = 0; i < kMarkCount; ++i) {
        const CSkyObject& mark = ctx.document.GetMark(i);
        if (mark.m_type != SkyType::MarkSet)
            continue;
        const ScreenPoint p = ProjectScratch(ctx, mark);
        // The circled digits are consecutive characters, so index 0 gives ① and index 4 gives ⑤.
        // Raising kMarkCount relies on that run continuing.
        if (p.visible)
            ctx.dc.TextOut(p.x - extent.width / 2, p.y - extent.height / 2, QString(QChar(0x2460 + i)));
    }
}

void AddIns(FrameContext& ctx) { DrawAddInList(ctx); }

void ObservationTexts(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    Surface& dc = ctx.dc;
    dc.SetTextColour(ForegroundColour(s, Slot::Text));
    // On a large chart the corner's texts are a little larger than labels.
    const bool larger = IsDetailedChart(v);
    if (larger)
        dc.SetFontSize(s.m_fontSize * 115 / 100);
    // The cell was measured at the normal size, so the enlarged font needs a measurement of its
    // own.
    const int h = larger ? dc.GetTextExtent(QStringLiteral("あ")).height : ctx.cell.height;
    const int d = v.m_chartDiameter;
    const UiLanguage language = CurrentUiLanguage();
    if (s.m_noKansoku == 0) {
        // The lines are stacked upward from the chart's lower edge with a pixel between them: for
        // a diameter of 240 and a height of 16 they start at 190, 207 and 224.
        FixedText(ctx, 0, d - 3 * h - 2, LongitudeText(s.m_longDeg, s.m_longMin, language));
        FixedText(ctx, 0, d - 2 * h - 1, LatitudeText(s.m_latDeg, s.m_latMin, language));
        FixedText(ctx, 0, d - h,
                  QCoreApplication::translate("FrameLayers", "Area：%1")
                      .arg(s.m_locationName.isEmpty() ? PlaceNameOf(s) : TranslatedText("Place", s.m_locationName)));
    }
    const QString date = QString::asprintf("%d/%d/%d", ctx.local.year, ctx.local.month, ctx.local.day);
    const QString time = CornerTimeText(ctx.local.hour, ctx.local.minute, language);
    // Measured on every frame because the unpadded date changes its width, and both texts are
    // aligned to the right edge.
    const TextSize dateSize = dc.GetTextExtent(date);
    const TextSize timeSize = dc.GetTextExtent(time);
    FixedText(ctx, v.m_clientRect.right - dateSize.width, d - 2 * dateSize.height - 2, date);
    FixedText(ctx, v.m_clientRect.right - timeSize.width, d - timeSize.height, time);
    // Puts the normal size back for the layers that follow.
    if (larger)
        dc.SetFontSize(s.m_fontSize);
}

void PoleMark(FrameContext& ctx)
{
    const ViewSettings& s = ctx.view.settings;
    if (!s.m_showPolar)
        return;
    // The pole of date, which the sky turns about.
    const ScreenPoint p =
        ProjectPlaceOfDate(ctx.view, 0, astro::Rad(s.m_latDeg < 0 ? -90.0 : 90.0), ctx.sinLat, ctx.cosLat);
    if (!p.visible)
        return;
    ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(s, Slot::Polar));
    ctx.dc.MoveTo(p.x - 3, p.y - 3);
    ctx.dc.LineTo(p.x + 4, p.y + 4);
    ctx.dc.MoveTo(p.x + 3, p.y - 3);
    ctx.dc.LineTo(p.x - 4, p.y + 4);
}

// Relies on ctx.sun from SkyState and on the instant and sidereal time from SiderealTime.
void SolarSystem(FrameContext& ctx) { DrawSolarSystem(ctx); }

void PlanetDetail(FrameContext& ctx) { DrawPlanetDetail(ctx); }
void MinorBodies(FrameContext& ctx) { DrawMinorBodies(ctx); }

void FieldOfView(FrameContext& ctx) { DrawFieldOfView(ctx); }

// Last in the list, so it is not reached in a frame that PlanetScreen has stopped.
void ClearScratch(FrameContext& ctx) { ctx.found.m_objSelected[kScratchIndex] = 0; }

// Called ahead of the layer list, when SiderealTime has not yet filled ctx.utc and ctx.local for
// this frame.
void MoonIcon(FrameContext& ctx) { DrawMoonIcon(ctx); }

} // namespace nokra::layers
