#pragma once

#include "platform/UiLanguage.h"

#include "render/FrameContext.h"

// The layers of a frame, in the order the pipeline draws them. Each takes the
// frame's context; layers of features still to come are empty.
namespace nokra::layers {

void SiderealTime(FrameContext& ctx); // sidereal time, latitude and offset of the frame
void ResetDrawnObjects(FrameContext& ctx); // transparent text, empty drawn-object list
void NavigatorAngles(FrameContext& ctx); // direction, offset, height and zoom from the zoom navigator
void CharacterCell(FrameContext& ctx); // extent of "あ"
void LatitudeTrig(FrameContext& ctx); // sine and cosine of the latitude
void SkyState(FrameContext& ctx); // night, twilight or day from the Sun's altitude
void SkyColour(FrameContext& ctx); // sky brush and text pen
void PlanetScreen(FrameContext& ctx); // the heliocentric planet screen ends the frame
void Background(FrameContext& ctx); // sky disc or square, graded skies, polar chart
void FixedOverlays(FrameContext& ctx); // Milky Way, ground scale, equator, ecliptic
void DirectionLabels(FrameContext& ctx); // compass letters, height label, compass points
void ObjectTextColours(FrameContext& ctx); // text colours of the object layers
void Constellations(FrameContext& ctx); // names, lines and figures
void Catalogue(FrameContext& ctx); // stars and deep-sky objects
void DeepSky(FrameContext& ctx); // the deep catalogue in the zoom view
void DeepSkyGlows(FrameContext& ctx); // a large chart's galaxy and nebula glows, before the stars
void UserTaps(FrameContext& ctx); // the user's registered positions
void UserMarks(FrameContext& ctx); // the marks 1, 2, 3
void AddIns(FrameContext& ctx); // add-in files
void ObservationTexts(FrameContext& ctx); // place, date and time
void PoleMark(FrameContext& ctx); // the celestial pole
void SolarSystem(FrameContext& ctx); // Sun, Moon and planets
void PlanetDetail(FrameContext& ctx); // Jupiter's moons and Saturn's ring in the zoom view
void MinorBodies(FrameContext& ctx); // the user's comets and asteroids
void FieldOfView(FrameContext& ctx); // the chosen eyepiece, finder, camera or Telrad field
void ClearScratch(FrameContext& ctx); // scratch slot of the object flags

// Drawn by the frame before the pipeline in the chart, polar and planet
// screens: the Moon-phase icon in the top-left corner.
void MoonIcon(FrameContext& ctx);

// The text of the observing place lines: "E139.22"" / "N35.34"" (W or S with
// both values negated when either is negative) in Japanese and C, the
// device's own form; "E 139°22′" / "N 35°34′" under the English translation.
QString LongitudeText(int degrees, int minutes, UiLanguage language = UiLanguage::Japanese);
QString LatitudeText(int degrees, int minutes, UiLanguage language = UiLanguage::Japanese);
// The shown time in the chart's corner: "21:0" in Japanese and C, "21:00"
// under the English translation.
QString CornerTimeText(int hour, int minute, UiLanguage language);

} // namespace nokra::layers
