/*
 * Draws whole frames onto a recording surface and checks them as text: which calls were made, with
 * what coordinates and colours. The fixture sets up a night-time view with hand-set geometry, and
 * a test changes settings or the document, calls Draw and searches the recorded calls. DrawFrame
 * gets the fixture's own view, so values it computes, such as sidereal time, latitude and sky
 * state, can be read back afterwards. The exact pixel expectations depend on the 8 by 12 character
 * cell and the chart rectangle chosen in the fixture. The layer order and the corner text
 * formatters are also checked directly, without drawing.
 */
#include "pipeline/FrameLayers.h"
#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "pipeline/SkyPipeline.h"
#include "platform/RecordingSurface.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

class FrameLayersTest : public ::testing::Test {
protected:
    // The geometry is written by hand: a 240-pixel disc centred in a 320-pixel width leaves (320 -
    // 240) / 2 = 40 pixels at the left, so the chart's centre is (160, 120). Changing the client
    // rectangle means changing diameter, radius and left edge with it.
    FrameLayersTest() : dc_(320, 240, 8, 12)
    {
        view_.settings = DefaultViewSettings();
        view_.m_clientRect = {0, 0, 320, 240};
        view_.m_chartDiameter = 240;
        view_.m_chartRadius = 120;
        view_.m_chartLeft = 40;
        ShowLocalTime(view_, 2003, 3, 21, 21, 5, 0);
    }

    // Clearing first keeps one frame per returned list; otherwise a check that a text is absent
    // would still find it from the frame before.
    std::vector<std::string> Draw()
    {
        dc_.Clear();
        DrawFrame(dc_, view_, document_, *drawn_);
        return dc_.Calls();
    }

    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
    // One list serves all the frames of a test, handed to DrawFrame again on each Draw.
    std::unique_ptr<DrawnObjectList> drawn_ = std::make_unique<DrawnObjectList>();
};

// The match is on order and number alike, so a layer added, removed or moved needs the same change
// in this list.
TEST_F(FrameLayersTest, LayersRunInTheFrameOrder)
{
    std::vector<std::string> names;
    for (const SkyLayer& layer : SkyLayers())
        names.push_back(layer.name);
    EXPECT_THAT(names, ElementsAreArray({"sidereal time",  "drawn objects",  "zoom navigator",   "character cell",
                                         "latitude",       "sky state",      "sky colour",       "planet screen",
                                         "background",     "fixed overlays", "direction labels", "object text colours",
                                         "constellations", "deep-sky glows", "catalogue",        "deep sky",
                                         "user taps",      "user marks",     "add-ins",          "observation texts",
                                         "pole mark",      "solar system",   "planet detail",    "comets and asteroids",
                                         "field of view",  "scratch slot"}));
}

// A place set by its coordinates alone is named by them.
TEST_F(FrameLayersTest, APlaceWithoutANameIsNamedByItsCoordinates)
{
    // Southern and western places carry the minus sign on both degrees and minutes. The minutes
    // become decimals: -24 - 37/60 = -24.62 and -70 - 24/60 = -70.40.
    view_.settings.m_locationName.clear();
    view_.settings.m_latDeg = -24;
    view_.settings.m_latMin = -37;
    view_.settings.m_longDeg = -70;
    view_.settings.m_longMin = -24;
    EXPECT_THAT(Draw(), Contains("TextOut 0 228 Area：-24.62, -70.40"));
}

TEST_F(FrameLayersTest, AllSkyFrameDrawsWallDiscLettersAndTexts)
{
    const std::vector<std::string> calls = Draw();
    EXPECT_EQ(calls[0], "FillRect 0 0 320 240 #000040"); // the wall
    EXPECT_THAT(calls, Contains("SetBrush solid #00001E"));
    EXPECT_THAT(calls, Contains("Ellipse 40 0 280 240"));
    // Observation texts with a 12-pixel cell: D - 3H - 2, D - 2H - 1, D - H.
    EXPECT_THAT(calls, Contains("TextOut 0 202 E139.22\""));
    // With D = 240 and H = 12 the three rows are 240 - 36 - 2 = 202, 240 - 24 - 1 = 215 and 240 -
    // 12 = 228.
    EXPECT_THAT(calls, Contains("TextOut 0 215 N35.34\""));
    EXPECT_THAT(calls, Contains("TextOut 0 228 Area：神奈川県相模原市"));
    // Date and time right-aligned: "2003/3/21" is 9 cells, "21:5" 4.
    EXPECT_THAT(calls, Contains("TextOut 248 214 2003/3/21"));
    // Right alignment is against the client's width, not the disc's: 320 - 9 * 8 = 248 and 320 - 4
    // * 8 = 288. Minutes are not padded here, so 21:05 reads "21:5".
    EXPECT_THAT(calls, Contains("TextOut 288 228 21:5"));
    // The south letter at 5 deg altitude near the bottom of the disc (113
    // pixels below the centre), centred on its point.
    EXPECT_THAT(calls, Contains("TextOut 156 227 S"));
    // The frame's sidereal time was computed for the displayed instant.
    EXPECT_NE(view_.m_siderealTime, 0.0);
    EXPECT_EQ(view_.m_objSelected[kScratchIndex], 0);
}

TEST_F(FrameLayersTest, ObservationPlaceCanBeHidden)
{
    view_.settings.m_noKansoku = 1;
    // A place other than the default one, so the text looked for below is the one this longitude
    // would give at the usual position.
    view_.settings.m_longDeg = -75;
    view_.settings.m_longMin = -30;
    const std::vector<std::string> calls = Draw();
    EXPECT_THAT(calls, Not(Contains("TextOut 0 202 W75.30\"")));
    EXPECT_THAT(calls, Contains("TextOut 248 214 2003/3/21"));
    EXPECT_EQ(layers::LongitudeText(-75, -30), QStringLiteral("W75.30\""));
    EXPECT_EQ(layers::LatitudeText(-33, -52), QStringLiteral("S33.52\""));
    // With zero degrees the sign can come only from the minutes, so the hemisphere must not be
    // chosen from the degrees alone.
    EXPECT_EQ(layers::LatitudeText(0, -5), QStringLiteral("S0.5\""));
}

// The corner's place and time: the device's forms in Japanese and C, the
// usual English ones under the English translation.
TEST(CornerTextsTest, FollowTheInterfaceLanguage)
{
    struct Case {
        UiLanguage language;
        const char* longitude;
        const char* latitude;
        const char* south;
        const char* time;
    };
    // Southern values are passed negative in both parts, yet the text shows them unsigned behind
    // the letter.
    for (const Case& c : {Case{UiLanguage::Japanese, "E139.22\"", "N35.34\"", "S33.52\"", "21:0"},
                          Case{UiLanguage::C, "E139.22\"", "N35.34\"", "S33.52\"", "21:0"},
                          Case{UiLanguage::English, "E 139°22′", "N 35°34′", "S 33°52′", "21:00"}}) {
        const QString code = UiLanguageCode(c.language);
        EXPECT_EQ(layers::LongitudeText(139, 22, c.language), QString::fromUtf8(c.longitude)) << code.toStdString();
        EXPECT_EQ(layers::LatitudeText(35, 34, c.language), QString::fromUtf8(c.latitude)) << code.toStdString();
        EXPECT_EQ(layers::LatitudeText(-33, -52, c.language), QString::fromUtf8(c.south)) << code.toStdString();
        EXPECT_EQ(layers::CornerTimeText(21, 0, c.language), QString::fromUtf8(c.time)) << code.toStdString();
    }
    // Single-digit minutes and hours show the padding of the English forms: 5 becomes 05, where
    // the device's form above leaves "S0.5".
    EXPECT_EQ(layers::LongitudeText(-75, -5, UiLanguage::English), QStringLiteral("W 75°05′"));
    EXPECT_EQ(layers::CornerTimeText(9, 5, UiLanguage::English), QStringLiteral("09:05"));
}

TEST_F(FrameLayersTest, MarksAreDrawnOnlyWhileSet)
{
    // Mark 2 at the zenith of the displayed instant.
    Draw();
    // The earlier Draw is needed for its side effect: it fills in the sidereal time and latitude
    // used here. A right ascension equal to the sidereal time and a declination equal to the
    // latitude put the mark at the zenith. Marks are indexed from 0, so index 1 draws ②.
    CSkyObject& mark = document_.GetMark(1);
    mark.m_type = SkyType::MarkSet;
    mark.m_ra = view_.m_siderealTime;
    mark.m_dec = view_.m_latitude;
    std::vector<std::string> calls = Draw();
    EXPECT_THAT(calls, Contains("SetTextColour #008080"));
    // The zenith is the chart's centre (160, 120); one 8 by 12 cell centred on it starts at (156,
    // 114).
    EXPECT_THAT(calls, Contains("TextOut 156 114 ②"));
    mark.m_type = SkyType::MarkCleared;
    calls = Draw();
    EXPECT_THAT(calls, Not(Contains("TextOut 156 114 ②")));
}

TEST_F(FrameLayersTest, PoleMarkIsAnXAtTheCelestialPole)
{
    view_.settings.m_showPolar = true;
    const std::vector<std::string> calls = Draw();
    auto pen = calls.begin();
    // The same pen may be set elsewhere in the frame, so the search wants a MoveTo straight after
    // it. The end test comes before pen[1] is read.
    for (; pen != calls.end(); ++pen)
        if (*pen == "SetPen solid #00FF00" && pen + 1 != calls.end() && pen[1].rfind("MoveTo", 0) == 0)
            break;
    ASSERT_NE(pen, calls.end());
    // The pole stands at altitude 35.57 deg due north: above the centre.
    ASSERT_GE(calls.end() - pen, 5);
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(pen[1].c_str(), "MoveTo %d %d", &x, &y), 2);
    EXPECT_EQ(x + 3, 160);
    // The stroke starts 3 pixels up and left of the pole. Zenith distance 90 - 35.5667 = 54.43
    // degrees, at 240 pixels per 180 degrees, is about 72.6 pixels, giving y near 47.4; the
    // tolerance allows for rounding.
    EXPECT_NEAR(y + 3, 120 - (90 - 35.5667) / 180 * 240, 1.5);
    EXPECT_EQ(pen[2], "LineTo " + std::to_string(x + 7) + " " + std::to_string(y + 7));
}

TEST_F(FrameLayersTest, DaylightColouringFollowsTheSun)
{
    view_.settings.m_sunOption = true;
    ShowLocalTime(view_, 2003, 6, 21, 12, 0, 0);
    std::vector<std::string> calls = Draw();
    // (The Sun itself, drawn last, leaves the state at 0 for the frame's end.)
    EXPECT_THAT(calls, Contains("SetBrush solid #C0C0FF"));
    ShowLocalTime(view_, 2003, 6, 21, 23, 0, 0);
    calls = Draw();
    EXPECT_EQ(view_.m_skyState, 0);
    EXPECT_THAT(calls, Contains("SetBrush solid #000000"));
}

TEST_F(FrameLayersTest, DirectionViewLabelsBelowTheSkySquare)
{
    view_.settings.m_screenMode = 21;
    // The label's row is y0 = min(240, 276) = 240 plus one 12-pixel text height, 252. Two cells
    // are 16 pixels wide, so centring on 120 starts the text at 112.
    view_.settings.m_viewHeight = 1; // "Hi": label at 30 deg
    view_.m_clientRect = {0, 0, 240, 300};
    view_.m_chartDiameter = 240;
    view_.m_chartRadius = 120;
    view_.m_chartLeft = 0;
    const std::vector<std::string> calls = Draw();
    EXPECT_THAT(calls, Contains("FillRect 0 0 240 240 #00001E")); // the sky square
    EXPECT_THAT(calls, Contains("FillRect 0 240 240 300 #000040")); // the panel below it
    // "Hi" centred, its top one text height below y0 = min(D, 300 - 24).
    EXPECT_THAT(calls, Contains("TextOut 112 252 Hi"));
    // Narrow client: all 16 points; "S" straight ahead at the centre.
    EXPECT_THAT(calls, Contains("TextOut 116 240 S"));
}

// The planet screen comes before the observation texts in the layer order, so a missing corner
// date shows that the later layers did not run.
TEST_F(FrameLayersTest, PlanetScreenEndsTheFrameEarly)
{
    view_.settings.m_screenMode = 2;
    const std::vector<std::string> calls = Draw();
    EXPECT_THAT(calls, Not(Contains("TextOut 248 214 2003/3/21")));
}

TEST_F(FrameLayersTest, BlackAndWhiteAndRedViewsChangeTheColours)
{
    view_.settings.m_blackBack = true;
    std::vector<std::string> calls = Draw();
    EXPECT_THAT(calls, Contains("SetBrush solid #000000"));
    EXPECT_THAT(calls, Contains("SetTextColour #FFFFFF"));
    // The flag is cleared before the red view is set, so the second frame shows the effect of that
    // setting alone.
    view_.settings.m_blackBack = false;
    view_.settings.m_allRed = true;
    calls = Draw();
    EXPECT_THAT(calls, Contains("SetBrush solid #1E0000"));
    EXPECT_THAT(calls, Contains("SetTextColour #FF0000"));
}

} // namespace
} // namespace nokra
