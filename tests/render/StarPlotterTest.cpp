/*
 * Draws single records at a fixed point and compares the surface's recorded calls with the
 * expected pixels, shapes, pens and texts. The fixture's context refers to the surface, view,
 * document and drawn-object list, so a test changes the view and the next Draw sees it. A star's
 * magnitude first gives a grey and a size; options and spectral type then alter the colour or
 * replace pixels by a disc. The list of drawn objects is checked too, since it holds what can be
 * tapped. The last test runs the whole catalogue pass instead of one record.
 */
#include "render/StarPlotter.h"
#include "catalogue/SkyObject.h"
#include "platform/RecordingSurface.h"
#include "settings/ColourTable.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Members are initialised in the order they are declared. The context is built from *drawn_, so
// drawn_ has to stay declared before ctx_, or a null or unset pointer would be dereferenced.
class StarPlotterTest : public ::testing::Test {
protected:
    StarPlotterTest() : dc_(320, 240), ctx_{dc_, view_, document_, *drawn_}
    {
        view_.settings = DefaultViewSettings();
        view_.m_clientRect = {0, 0, 320, 240};
        view_.m_chartDiameter = 240;
        view_.m_chartRadius = 120;
    }

    // Clears the recorded calls first, so each result belongs to one record. The drawn-object list
    // is not cleared here and keeps counting over several calls in a test. The default sine of 1
    // puts the object at the zenith.
    std::vector<std::string> Draw(const CSkyObject& record, bool tap = false, double sinAlt = 1.0)
    {
        dc_.Clear();
        DrawObject(ctx_, record, 100, 100, tap, sinAlt);
        return dc_.Calls();
    }

    static CSkyObject Star(double mag, const char* spectral = "")
    {
        CSkyObject star;
        star.m_mag = mag;
        star.SetSpectral(spectral);
        return star;
    }

    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
    std::unique_ptr<DrawnObjectList> drawn_ = std::make_unique<DrawnObjectList>();
    FrameContext ctx_;
};

// Grey is 225 / magnitude + 30, cut to a whole number: 225 / 2 + 30 = 142.5 becomes 142, hex 8E.
TEST_F(StarPlotterTest, MagnitudeTwoIsGrey142InFourPixels)
{
    EXPECT_THAT(Draw(Star(2.0)), ElementsAre("SetPixel 100 100 #8E8E8E", "SetPixel 101 100 #8E8E8E",
                                             "SetPixel 100 101 #8E8E8E", "SetPixel 101 101 #8E8E8E"));
    EXPECT_EQ(drawn_->Count(), 1);
    EXPECT_EQ((*drawn_)[0].x, 100);
}

// The centre pixel is set first and counted apart. The 3 x 3 block covers it a second time, hence
// 1 + 9 calls rather than 9.
TEST_F(StarPlotterTest, PixelPatternsByMagnitude)
{
    EXPECT_EQ(Draw(Star(3.5)).size(), 1u); // only the centre
    EXPECT_EQ(Draw(Star(1.0)).size(), 1u + 4u); // the four axis neighbours
    EXPECT_EQ(Draw(Star(0.3)).size(), 1u + 9u); // the 3 x 3 block
    EXPECT_EQ(Draw(Star(-0.5)).size(), 1u + 13u); // and four at distance 2
}

TEST_F(StarPlotterTest, BrightOptionDrawsADisc)
{
    view_.settings.m_bright = true;
    const std::vector<std::string> calls = Draw(Star(0.3));
    // The box runs from 98 to 103 because the right and bottom edges are exclusive, which makes
    // the disc five pixels wide around 100.
    EXPECT_THAT(calls, Contains("Ellipse 98 98 103 103"));
    // Grey 255 with BRIGHT's +15 is over the top and becomes 255.
    EXPECT_THAT(calls, Contains("SetBrush solid #FFFFFF"));
}

// The tint multiplies the grey before it is cut to a whole number: 142.5 x 1.3 = 185.25 gives B9,
// whereas 142 x 1.3 would give B8.
TEST_F(StarPlotterTest, SpectralTints)
{
    // A K dwarf of magnitude 2: grey 142.5 times 1.3, 0.65, 0.4.
    EXPECT_THAT(Draw(Star(2.0, "K0V")), Contains("SetPixel 100 100 #B95C39"));
    // A K giant keeps its grey; a K dwarf of magnitude 3.5 is not tinted.
    EXPECT_THAT(Draw(Star(2.0, "K0III")), Contains("SetPixel 100 100 #8E8E8E"));
    EXPECT_THAT(Draw(Star(3.5, "K0V")), Contains("SetPixel 100 100 #5E5E5E"));
    // B stars turn blue only with BRIGHT2.
    EXPECT_THAT(Draw(Star(2.0, "B2V")), Contains("SetPixel 100 100 #8E8E8E"));
    view_.settings.m_bright2 = true;
    // The factors for B stars are 0.3, 0.3 and 1.5: 42.75, 42.75 and 213.75 are cut to 2A, 2A and
    // D5.
    EXPECT_THAT(Draw(Star(2.0, "B2V")), Contains("SetPixel 100 100 #2A2AD5"));
    // The red view keeps only red; no colour keeps grey.
    view_.settings.m_allRed = true;
    // Red keeps the untinted grey, 8E, not the B9 that the K tint would have produced.
    EXPECT_THAT(Draw(Star(2.0, "K0V")), Contains("SetPixel 100 100 #8E0000"));
    view_.settings.m_allRed = false;
    view_.settings.m_noColor = true;
    EXPECT_THAT(Draw(Star(2.0, "M2V")), Contains("SetPixel 100 100 #8E8E8E"));
}

// The tinted grey 195 gives 253.5, 126.75 and 78, cut to FD, 7E and 4E. Checking the very last
// call proves the order, since an earlier pixel at the same place would be painted over.
TEST_F(StarPlotterTest, CompositeSpectrumGetsAGreyCentre)
{
    view_.settings.m_bright = true;
    // Magnitude 1.5: G = 225/1.5 + 30 + 15 = 195, size trunc(5.5 - 1.5) = 4.
    const std::vector<std::string> calls = Draw(Star(1.5, "K0V+A2"));
    EXPECT_THAT(calls, Contains("Ellipse 98 98 103 103"));
    // After both tints the centre pixel holds the tinted colour again.
    EXPECT_EQ(calls.back(), "SetPixel 100 100 #FD7E4E");
}

// The dimming acts on the magnitude, so it changes both grey and size: 225 / 3 + 30 = 105 is hex
// 69, and the four pixels of magnitude 2 shrink to one.
TEST_F(StarPlotterTest, LightPollutionDimsStarsNearTheHorizon)
{
    view_.settings.m_reduce = 4;
    // Altitude 14.5 deg (sine 0.25): one magnitude fainter, 2.0 -> 3.0.
    EXPECT_THAT(Draw(Star(2.0), false, 0.25), ElementsAre("SetPixel 100 100 #696969"));
}

// On a black background the grey scale is dropped: magnitude 2 becomes one white pixel instead of
// four grey ones.
TEST_F(StarPlotterTest, MonochromeStars)
{
    view_.settings.m_blackBack = true;
    EXPECT_THAT(Draw(Star(2.0)), ElementsAre("SetPixel 100 100 #FFFFFF"));
    view_.settings.m_bright = true;
    view_.settings.m_bright1 = true;
    EXPECT_THAT(Draw(Star(2.0)), Contains("Ellipse 98 98 102 102"));
}

// These symbols take their pen from colour slot 31. The designation is stored with leading blanks
// and the number separately; the label drops the blanks and joins the two, giving NGC104 at an
// offset of +7, -18 from the object.
TEST_F(StarPlotterTest, DeepSkySymbols)
{
    CSkyObject object;
    object.m_type = -3;
    object.SetDesignation("   NGC");
    object.m_number = 104;
    view_.settings.m_userColors[31] = Rgb(9, 9, 9);
    EXPECT_THAT(Draw(object), ElementsAre("SetPen solid #090909", "SetBrush null #000000", "Ellipse 98 98 103 103",
                                          "SetPixel 100 100 #090909"));
    object.m_type = -1;
    EXPECT_THAT(Draw(object), Contains("Ellipse 98 99 103 102"));
    object.m_type = -9;
    EXPECT_THAT(Draw(object), ElementsAre("SetPen solid #090909", "SetBrush null #000000", "SetPixel 98 98 #090909",
                                          "SetPixel 102 102 #090909"));
    EXPECT_EQ(drawn_->Count(), 0); // NGC/IC objects cannot be tapped
    // Labels only outside the chart screens.
    view_.settings.m_screenMode = 21;
    EXPECT_THAT(Draw(object), Contains("TextOut 107 82 NGC104"));
}

TEST_F(StarPlotterTest, MessierSymbolsOnlyWithTheirOption)
{
    CSkyObject m31;
    m31.m_type = SkyType::Galaxy;
    m31.SetDesignation("   M31");
    EXPECT_THAT(Draw(m31), IsEmpty());
    view_.settings.m_showMessier = true;
    EXPECT_THAT(Draw(m31), Contains("Ellipse 98 99 103 102"));
    // Two draws but one entry: the first, with the option off, painted nothing and must not leave
    // an object to tap.
    EXPECT_EQ(drawn_->Count(), 1);
    m31.m_type = SkyType::SupernovaRemnant;
    EXPECT_THAT(Draw(m31), Contains("SetPen dash #00FF00"));
    view_.settings.m_messierNumbers = 1;
    EXPECT_THAT(Draw(m31), Not(Contains("TextOut 107 82 M31"))); // not in the chart
    view_.settings.m_screenMode = 11;
    EXPECT_THAT(Draw(m31), Contains("TextOut 107 82 M31"));
}

// Type 1 shows the part after the last backslash, so a picture's path becomes its file name, while
// type 3 shows its text whole, backslashes included.
TEST_F(StarPlotterTest, UserTapSymbolsAndTexts)
{
    view_.settings.m_userColors[Slot::UserTap] = Rgb(200, 0, 0);
    view_.settings.m_userColors[Slot::UserTapText] = Rgb(0, 0, 200);
    CSkyObject tap;
    tap.m_type = 1;
    tap.SetText("\\My Documents\\pictures\\m42.jpg");
    const std::vector<std::string> calls = Draw(tap, true);
    EXPECT_THAT(calls, Contains("MoveTo 97 103"));
    EXPECT_THAT(calls, Contains("LineTo 100 97"));
    EXPECT_THAT(calls, Contains("TextOut 107 82 m42.jpg"));
    // The leader line is drawn in the symbol's pen (slot 22), not in the
    // text's colour (slot 28).
    const auto leader = std::find(calls.begin(), calls.end(), "MoveTo 102 98");
    ASSERT_NE(leader, calls.end());
    // The pen must be selected directly before the line starts, so the call in front of the
    // leader's MoveTo is the one to compare.
    EXPECT_EQ(*(leader - 1), "SetPen solid " + ColourText(ForegroundColour(view_.settings, Slot::UserTap)));
    // A slash is an ordinary character of the text.
    tap.SetText("M31/M32");
    EXPECT_THAT(Draw(tap, true), Contains("TextOut 107 82 M31/M32"));
    tap.m_type = 3;
    tap.SetText("\\My Documents\\note");
    EXPECT_THAT(Draw(tap, true), Contains("TextOut 107 82 \\My Documents\\note"));
    tap.m_type = 2;
    EXPECT_THAT(Draw(tap, true), Contains("Ellipse 97 97 103 103"));
}

TEST_F(StarPlotterTest, ConstellationLabelCentredWithoutTrailingBlanks)
{
    CSkyObject label;
    label.m_type = SkyType::Label;
    label.SetText("Orion   ");
    EXPECT_THAT(Draw(label), IsEmpty());
    view_.settings.m_constellationNames = true;
    // The text starts 20 pixels left of the object, half the width of Orion alone. Counting the
    // three trailing blanks would push it further left.
    EXPECT_THAT(Draw(label), ElementsAre("TextOut 80 94 Orion"));
}

// All four stars share one position, so magnitude alone decides which are drawn. The quick limit
// of 2 admits up to 2.5, leaving 1.0 and 2.4.
TEST_F(StarPlotterTest, QuickMagnitudeTwoInTheChart)
{
    for (double mag : {1.0, 2.4, 2.6, 3.5}) {
        auto star = std::make_unique<CSkyObject>();
        star->m_mag = mag;
        star->m_ra = 0.0001;
        star->m_dec = 1.5;
        document_.records.push_back(std::move(star));
    }
    view_.m_latitude = 1.0;
    // The context carries its own sine and cosine of the latitude, which must be set along with
    // the view's latitude.
    ctx_.sinLat = std::sin(1.0);
    ctx_.cosLat = std::cos(1.0);
    view_.settings.m_quickMag2 = 1;
    DrawCatalogue(ctx_);
    EXPECT_EQ(drawn_->Count(), 2);
    EXPECT_EQ(view_.settings.m_magLimit, 4); // restored after the layer
    drawn_->AddDrawnObject(nullptr, 0, 0);
    view_.settings.m_screenMode = 11;
    view_.m_clientRect = {0, 0, 100000, 100000};
    view_.m_chartDiameter = 100000;
    view_.m_chartRadius = 50000;
    DrawCatalogue(ctx_);
    // The null entry had made three. Four now means the pass started a new list and drew all four
    // stars, the quick limit having no effect in this mode and MAGNIT 4 reaching 4.5.
    EXPECT_EQ(drawn_->Count(), 4);
}

} // namespace
} // namespace nokra
