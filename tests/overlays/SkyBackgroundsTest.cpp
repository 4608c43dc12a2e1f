/*
 * Checks the colours and heights of the sky's background bands, first through the helper functions
 * alone and then through the fills that DrawStripedSky records. The helpers need only settings or
 * a bare view. StripedSkyTest prepares a 240 x 320 direction view, and its Stripes() clears the
 * recording before drawing, so dc_.Calls() afterwards holds the latest drawing alone.
 */
#include "overlays/SkyBackgrounds.h"
#include "platform/RecordingSurface.h"
#include "settings/ColourTable.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using ::testing::Contains;
using ::testing::Not;

TEST(SkyBackgroundsTest, GradientStripFromGradationOneToTwo)
{
    ViewSettings s = DefaultViewSettings();
    const std::vector<Colour> strip = MakeGradientStrip(s, Rgb(0, 0, 30), Rgb(0, 0, 46), 16);
    ASSERT_EQ(strip.size(), 16u);
    EXPECT_EQ(strip[0], Rgb(0, 0, 30));
    // Blue rises by 16 over 16 entries, one per entry, so the strip stops at 45, one step short of
    // the second colour.
    EXPECT_EQ(strip[15], Rgb(0, 0, 45));
    s.m_gradation = 0;
    for (Colour c : MakeGradientStrip(s, Rgb(0, 0, 30), Rgb(0, 0, 46), 16))
        EXPECT_EQ(c, Rgb(0, 0, 46));
}

TEST(SkyBackgroundsTest, ColourStepsInSixteenthsOfAUnit)
{
    const ColourSteps steps = ColourStep(15, Rgb(0, 10, 78), Rgb(20, 0, 62));
    EXPECT_EQ(steps.start[2], 78);
    // Increments are in 256ths of a channel unit, while the start values are whole units. Red
    // gives 5120 / 15 = 341, and green -2560 / 15 = -170.
    EXPECT_EQ(steps.increment[0], 20 * 256 / 15);
    EXPECT_EQ(steps.increment[1], -10 * 256 / 15); // truncated toward zero
    EXPECT_EQ(steps.increment[2], -16 * 256 / 15);
}

TEST(SkyBackgroundsTest, BandHeightsWithLightPollution)
{
    ViewSettings s = DefaultViewSettings();
    for (int reduce : {0, 10}) {
        s.m_reduce = reduce;
        EXPECT_EQ(BandHeight(s), 15);
    }
    s.m_reduce = 21;
    EXPECT_EQ(BandHeight(s), 30);
    s.m_reduce = 15;
    // The sum 45 + 20.45 is cut to 65 before the integer division by 3, giving 21. The same
    // formula yields 15 at a reduce of 10 and 30 at 21.
    EXPECT_EQ(BandHeight(s), static_cast<int>(45 + 45 * 5 / 11.0) / 3);
}

TEST(SkyBackgroundsTest, GradationColourRule)
{
    ViewState view; // the handheld's chart
    view.settings = DefaultViewSettings();
    ViewSettings& s = view.settings;
    s.m_userColors[Slot::Gradation2] = Rgb(10, 20, 40);
    EXPECT_EQ(GradationColour(view, Slot::Gradation2), Rgb(10, 20, 40));
    s.m_whiteBack = true;
    EXPECT_EQ(GradationColour(view, Slot::Gradation2), Rgb(255, 255, 255));
    // The settings carry over from step to step, so white is switched off before the red cases.
    s.m_whiteBack = false;
    s.m_allRed = true; // with REDSCR/NO_REDBACK (default 1) the sky keeps its colours
    EXPECT_EQ(GradationColour(view, Slot::Gradation2), Rgb(10, 20, 40));
    s.m_noRedBack = 0;
    // The three channels are ORed into red: 10 | 20 | 40 = 62.
    EXPECT_EQ(GradationColour(view, Slot::Gradation2), Rgb(10 | 20 | 40, 0, 0));
}

class StripedSkyTest : public ::testing::Test {
protected:
    StripedSkyTest() : dc_(240, 320), ctx_{dc_, view_, document_, *drawn_}
    {
        view_.settings = DefaultViewSettings();
        view_.settings.m_screenMode = 21;
        view_.settings.m_horizontalMode = 1;
        view_.m_clientRect = {0, 0, 240, 320};
        view_.m_chartDiameter = 240;
        view_.m_chartRadius = 120;
    }

    int Stripes()
    {
        dc_.Clear();
        DrawStripedSky(ctx_, {0, 0, 240, 240});
        // Gives -1 if nothing was drawn, which the tests' checks for more than 0 also catch.
        return static_cast<int>(dc_.Calls().size()) - 1; // less the first fill
    }

    FakeSkyDocument document_;
    RecordingSurface dc_;
    ViewState view_;
    std::unique_ptr<DrawnObjectList> drawn_ = std::make_unique<DrawnObjectList>();
    // Must stay declared after the other members: it binds to them and dereferences drawn_, and
    // members are initialised in declaration order.
    FrameContext ctx_;
};

TEST_F(StripedSkyTest, OnlyBandsInsideTheViewsAltitudeRangeAreStriped)
{
    view_.settings.m_viewHeight = 1; // 30..90: only the stripe from 45 down to 30
    const int hi = Stripes();
    EXPECT_GT(hi, 0);
    EXPECT_EQ(dc_.Calls()[0], "FillRect 0 0 240 240 #00001E");
    // a = 30: 90 and 30 lie on the range's ends, 60 inside it, so only the
    // stripe from 60 down to 30 is drawn.
    view_.settings.m_reduce = 21;
    EXPECT_GT(Stripes(), 0);
    // This stripe covers 30 degrees against 15 for the one counted in hi, so about twice as many
    // fills are expected, below three times.
    EXPECT_LT(Stripes(), hi * 3);
    // Brings the band height back from 30 to 15, so the stripes run 45 to 30, 30 to 15 and 15 to
    // 0.
    view_.settings.m_reduce = 0;
    view_.settings.m_viewHeight = 0; // 0..90: all three stripes
    EXPECT_GT(Stripes(), hi);
}

TEST_F(StripedSkyTest, WhiteBackgroundMakesEveryBandWhite)
{
    view_.settings.m_whiteBack = true;
    view_.settings.m_viewHeight = 0;
    // The first fill alone would satisfy the colour loop, so at least one stripe must be present
    // as well.
    ASSERT_GT(Stripes(), 0);
    ASSERT_FALSE(dc_.Calls().empty());
    for (const std::string& call : dc_.Calls())
        EXPECT_NE(call.find("#FFFFFF"), std::string::npos) << call;
}

} // namespace
} // namespace nokra
