/*
 * Pins the built-in colours and item texts by slot number, then the rules that turn a user colour
 * into the one painted. Those rules depend on three view flags, with black background taking
 * precedence over the others.
 */
#include "settings/ColourTable.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(ColourTableTest, BuiltInColoursAndItemTexts)
{
    EXPECT_EQ(BuiltInColour(Slot::Pict), Rgb(0, 64, 0));
    EXPECT_EQ(BuiltInColour(Slot::DayLightDay), Rgb(192, 192, 255));
    EXPECT_EQ(BuiltInColour(Slot::Tracer), Rgb(193, 193, 0));
    EXPECT_EQ(BuiltInColour(Slot::MilkyWay), Rgb(32, 32, 32));
    // A slot without a colour of its own reads as black.
    EXPECT_EQ(BuiltInColour(40), Rgb(0, 0, 0));
    EXPECT_EQ(ColourItemText(29), QStringLiteral("1,2,3"));
    EXPECT_EQ(ColourItemText(11), QStringLiteral("? red line"));
    EXPECT_TRUE(ColourItemText(32).isEmpty());
    // Stored as red + 256 green + 65536 blue.
    EXPECT_EQ(BuiltInColour(Slot::BasicWall), 64u * 65536u);
}

// The red view adds the three channels into red: 0x12 + 0x40 + 0x81 = 18 + 64 + 129 = 211, hex D3.
// Black or white background ignores the user colour altogether.
TEST(ColourTableTest, ForegroundAndBackgroundRules)
{
    ViewSettings s = DefaultViewSettings();
    s.m_userColors[3] = Rgb(0x12, 0x40, 0x81);
    struct Case {
        bool blackBack, whiteBack, allRed;
        Colour foreground, background;
    } cases[] = {
        {false, false, false, Rgb(0x12, 0x40, 0x81), Rgb(0x12, 0x40, 0x81)},
        {false, false, true, Rgb(0xD3, 0, 0), Rgb(0xD3, 0, 0)},
        {true, false, true, Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {false, true, false, Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {true, true, false, Rgb(255, 255, 255), Rgb(0, 0, 0)}, // black background wins
    };
    for (const Case& c : cases) {
        s.m_blackBack = c.blackBack;
        s.m_whiteBack = c.whiteBack;
        s.m_allRed = c.allRed;
        EXPECT_EQ(ForegroundColour(s, 3), c.foreground);
        EXPECT_EQ(BackgroundColour(s, 3), c.background);
    }
}

} // namespace
} // namespace nokra
