#pragma once

#include "settings/ViewSettings.h"

#include <QString>

namespace nokra {

// Named colour slots of the user colour table.
namespace Slot {
inline constexpr int Pict = 0;
inline constexpr int Messier = 1;
inline constexpr int DayLightNight = 2;
inline constexpr int DayLightDark = 3;
inline constexpr int DayLightDay = 4;
inline constexpr int Text = 5;
inline constexpr int PlanetScreenText = 6;
inline constexpr int Gradation1 = 7;
inline constexpr int Gradation2 = 8;
inline constexpr int Gradation3 = 9;
inline constexpr int Gradation4 = 10;
inline constexpr int EquatorGrid = 11;
inline constexpr int GroundScale = 12;
inline constexpr int ConstellationName = 13;
inline constexpr int Marker = 14;
inline constexpr int Direction = 15;
inline constexpr int Polar = 16;
inline constexpr int BasicWall = 17;
inline constexpr int SunText = 18;
inline constexpr int PlanetText = 19;
inline constexpr int ConstellationLine = 20;
inline constexpr int AddInLine = 21;
inline constexpr int UserTap = 22;
inline constexpr int AddInText = 23;
inline constexpr int StarName = 24;
inline constexpr int Moon = 25;
inline constexpr int Ecliptic = 26;
inline constexpr int Tracer = 27;
inline constexpr int UserTapText = 28;
inline constexpr int UserMarks = 29;
inline constexpr int MilkyWay = 30;
inline constexpr int NgcIc = 31;
} // namespace Slot

// The built-in colour of a slot (0..47).
Colour BuiltInColour(int slot);
// The item text under which the colour dialog lists a slot; empty for 32..47.
QString ColourItemText(int slot);

// The ALLRED form of a colour: red = the bitwise OR of its three components.
Colour AllRed(Colour colour);

// The colour of a slot for texts, pens and symbols: white on the black
// background option, black on the white one, the ALLRED form in the red view,
// else the slot's own colour.
Colour ForegroundColour(const ViewSettings& settings, int slot);
// The colour of a slot for sky fills: black, white, the ALLRED form, or the
// slot's own colour.
Colour BackgroundColour(const ViewSettings& settings, int slot);

} // namespace nokra
