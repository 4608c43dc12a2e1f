#include "settings/ColourTable.h"

namespace nokra {
namespace {

struct ColourSlot {
    const char* itemText;
    Colour builtIn;
};

// Slots 0..31; 32..47 are black and unnamed.
// clang-format off
constexpr ColourSlot kNamedSlots[32] = {
    {"Pict", Rgb(0, 64, 0)}, // 0: constellation figures
    {"Messier", Rgb(0, 255, 0)}, // 1: Messier objects and their labels
    {"Day light(night)", Rgb(0, 0, 0)}, // 2: sky background at night
    {"Day light(dark)", Rgb(64, 64, 128)}, // 3: sky background in twilight
    {"Day light(day)", Rgb(192, 192, 255)}, // 4: sky background by day
    {"text", Rgb(255, 0, 0)}, // 5: general texts and status notes
    {"planet text", Rgb(255, 255, 0)}, // 6: texts of the planet screen
    {"gradation1", Rgb(0, 0, 30)}, // 7: sky gradation, band 1
    {"gradation2", Rgb(0, 0, 46)}, // 8: sky gradation, band 2
    {"gradation3", Rgb(0, 0, 62)}, // 9: sky gradation, band 3
    {"gradation4", Rgb(0, 0, 78)}, // 10: sky gradation, band 4
    {"? red line", Rgb(192, 96, 96)}, // 11: equatorial grid
    {"?direction", Rgb(96, 96, 96)}, // 12: ground scale
    {"conste. name", Rgb(0, 0, 255)}, // 13: constellation names
    {"star name", Rgb(128, 128, 0)}, // 14: star labels, the ground-scale flash, the drawing marker
    {"direction", Rgb(0, 255, 0)}, // 15: direction labels
    {"poler", Rgb(0, 255, 0)}, // 16: celestial pole mark
    {"basic wall", Rgb(0, 0, 64)}, // 17: background brush
    {"Sun text", Rgb(255, 0, 0)}, // 18: Sun label
    {"planet text", Rgb(0, 255, 0)}, // 19: planet and Moon labels
    {"line conste.", Rgb(0, 0, 255)}, // 20: constellation lines
    {"add-in line", Rgb(255, 0, 0)}, // 21: add-in lines
    {"User's tap", Rgb(0, 255, 0)}, // 22: user-tap symbols
    {"add-in char", Rgb(0, 255, 0)}, // 23: add-in and user-tap texts
    {"star name", Rgb(0, 255, 0)}, // 24: bright-star names
    {"moon", Rgb(0, 255, 0)}, // 25: the Moon
    {"eclipse", Rgb(255, 255, 0)}, // 26: ecliptic line
    {"tracer", Rgb(193, 193, 0)}, // 27: telescope trace
    {"User's tap text", Rgb(0, 255, 0)}, // 28: user-tap labels
    {"1,2,3", Rgb(0, 128, 128)}, // 29: user marks 1, 2, 3
    {"milkey way p92", Rgb(32, 32, 32)}, // 30: Milky Way
    {"NGC,IC", Rgb(0, 0, 0)}, // 31: NGC and IC objects
};
// clang-format on

} // namespace

Colour BuiltInColour(int slot) { return slot >= 0 && slot < 32 ? kNamedSlots[slot].builtIn : Rgb(0, 0, 0); }

QString ColourItemText(int slot)
{
    return slot >= 0 && slot < 32 ? QString::fromUtf8(kNamedSlots[slot].itemText) : QString();
}

Colour AllRed(Colour colour) { return Rgb(RedOf(colour) | GreenOf(colour) | BlueOf(colour), 0, 0); }

Colour ForegroundColour(const ViewSettings& settings, int slot)
{
    if (settings.m_blackBack)
        return Rgb(255, 255, 255);
    if (settings.m_whiteBack)
        return Rgb(0, 0, 0);
    const Colour colour = settings.m_userColors[static_cast<std::size_t>(slot)];
    return settings.m_allRed ? AllRed(colour) : colour;
}

Colour BackgroundColour(const ViewSettings& settings, int slot)
{
    if (settings.m_blackBack)
        return Rgb(0, 0, 0);
    if (settings.m_whiteBack)
        return Rgb(255, 255, 255);
    const Colour colour = settings.m_userColors[static_cast<std::size_t>(slot)];
    return settings.m_allRed ? AllRed(colour) : colour;
}

} // namespace nokra
