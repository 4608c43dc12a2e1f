/*
 * Checks the lines of text that DrawObjectInformation returns for a star, a nebula, a planet, the
 * Moon or a user tap, and how it draws them. A fixture holds one recording surface, view, document
 * and drawn list; its helper builds a frame context from them, draws one record at a point and
 * hands back the result. Tests then compare the returned lines, or the calls recorded on the
 * surface, with exact texts and pixel positions. The recording grows with each draw, so a test
 * that reads the calls of a second draw clears the surface first.
 */
#include "interaction/ObjectInformation.h"
#include "astro/DateTime.h"
#include "platform/RecordingSurface.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "settings/ViewSettings.h"
#include "support/FakeSkyDocument.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Information drawn on a recording surface 200 pixels wide (8-pixel
// characters, 12-pixel lines).
class ObjectInformationTest : public ::testing::Test {
protected:
    // The client rectangle matches the surface's 200 x 160, since the edge tests count on both.
    // Geometry is not computed here, so the chart diameter keeps its initial value until a test
    // sets it.
    ObjectInformationTest() : dc_(200, 160)
    {
        view_.settings = DefaultViewSettings();
        view_.m_clientRect = {0, 0, 200, 160};
        ShowLocalTime(view_, 2003, 3, 12, 21, 0, 0);
    }

    ObjectInformation Show(const CSkyObject& record, int x, int y)
    {
        FrameContext ctx{dc_, view_, document_, drawn_, nullptr};
        ctx.utc = ShownLocalTime(view_);
        // Converts in place: 21:00 local time less 9 hours is 12:00 UT, the instant for which the
        // Moon's age is reckoned below.
        astro::ToUniversalTime(ctx.utc, 9); // the frame's instant
        return DrawObjectInformation(ctx, record, Point{x, y});
    }

    // Keeps the calls that begin with TextOut, in drawing order, so boxes and the phase picture do
    // not disturb comparisons of text.
    std::vector<std::string> TextCalls() const
    {
        std::vector<std::string> texts;
        for (const std::string& call : dc_.Calls())
            if (call.rfind("TextOut", 0) == 0)
                texts.push_back(call);
        return texts;
    }

    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
    DrawnObjectList drawn_;
};

TEST_F(ObjectInformationTest, AStarShowsConstellationGreekLetterMagnitudeAndName)
{
    CSkyObject betelgeuse;
    betelgeuse.SetDesignation(" 58Alp");
    betelgeuse.SetConstellation("Ori");
    betelgeuse.m_mag = 0.42;
    betelgeuse.SetText("Betelgeuse");
    const ObjectInformation info = Show(betelgeuse, 10, 20);
    // The magnitude has 0.05 added before it is cut to one decimal: 0.42 becomes 0.47 and shows as
    // 0.5, where plain rounding would give 0.4. The number 58 of the designation is not shown.
    const QString first = QStringLiteral("Orionα 0.5Mg");
    EXPECT_EQ(info.lines, QStringList({first, "Betelgeuse"}));
    EXPECT_EQ(TextCalls(),
              (std::vector<std::string>{"TextOut 10 20 " + first.toStdString(), "TextOut 10 32 Betelgeuse"}));
}

// On a large chart every line stands on a box of its own extent, drawn
// before it, so that the labels beneath cannot run through it; the
// handheld's chart writes the lines bare.
TEST_F(ObjectInformationTest, OnALargeChartEachLineStandsOnItsOwnBox)
{
    CSkyObject betelgeuse;
    betelgeuse.SetDesignation(" 58Alp");
    betelgeuse.SetConstellation("Ori");
    betelgeuse.SetText("Betelgeuse");
    Show(betelgeuse, 10, 20);
    EXPECT_EQ(std::count_if(dc_.Calls().begin(), dc_.Calls().end(),
                            [](const std::string& call) { return call.rfind("FillRect", 0) == 0; }),
              0);

    dc_.Clear();
    // The chart diameter alone turns the boxes on; record and position stay as in the first draw.
    view_.m_chartDiameter = 480;
    Show(betelgeuse, 10, 20);
    std::vector<std::string> verbs; // the boxes and texts in their order
    for (const std::string& call : dc_.Calls())
        if (call.rfind("FillRect", 0) == 0 || call.rfind("TextOut", 0) == 0)
            verbs.push_back(call.substr(0, call.find(' ')));
    // The order matters: a box filled after its text would cover it.
    EXPECT_EQ(verbs, (std::vector<std::string>{"FillRect", "TextOut", "FillRect", "TextOut"}));
    // The text starts at x = 10 and its ten characters take 80 pixels; with 3 pixels of margin on
    // either side the box runs from 7 to 93. Its height, 32 to 44, is one 12-pixel line.
    const std::string width = std::to_string(10 + 8 * 10 + 3); // "Betelgeuse" and the margin
    EXPECT_NE(std::find(dc_.Calls().begin(), dc_.Calls().end(), "FillRect 7 32 " + width + " 44 #000000"),
              dc_.Calls().end());
}

TEST_F(ObjectInformationTest, ALineThatWouldCrossTheRightEdgeEndsAtIt)
{
    CSkyObject star;
    star.SetDesignation("   Bet");
    star.SetConstellation("Ori");
    star.m_mag = 0.1;
    star.SetText("Rigel");
    Show(star, 190, 150); // also near the bottom: the two lines move up
    const std::vector<std::string> texts = TextCalls();
    ASSERT_EQ(texts.size(), 2u);
    const QString first = QStringLiteral("Orionβ 0.2Mg"); // 0.1 + 0.05, one decimal
    // The length is taken from the QString, where β is one character: 12 characters make 96
    // pixels, so the line starts at 104. The UTF-8 string would count β as two bytes. Two 12-pixel
    // lines above the bottom at 160 start at 136 and 148.
    EXPECT_EQ(texts[0], "TextOut " + std::to_string(200 - 8 * first.size()) + " 136 " + first.toStdString());
    EXPECT_EQ(texts[1], "TextOut 160 148 Rigel");
}

TEST_F(ObjectInformationTest, ADeepSkyObjectShowsItsKindLabelAndName)
{
    CSkyObject m42;
    m42.SetDesignation("   M42");
    m42.SetConstellation("Ori");
    m42.m_type = SkyType::DiffuseNebula;
    m42.m_mag = 4.0;
    m42.SetText("Orion Nebula");
    view_.settings.m_messierJpeg = true;
    const ObjectInformation info = Show(m42, 0, 0);
    ASSERT_EQ(info.lines.size(), 2);
    EXPECT_EQ(info.lines[0], "Orion 4.0Mg");
    EXPECT_EQ(info.lines[1], QStringLiteral("散光星雲 M42 Orion Nebula"));
    // Only the end of the path is compared, so the test does not depend on the folder.
    EXPECT_TRUE(info.pendingPicturePath.endsWith("M42.jpg"));
}

TEST_F(ObjectInformationTest, ThePlanetsAndTheMoonShowTheirNames)
{
    CSkyObject& jupiter = document_.special[3];
    jupiter.SetDesignation("Jupitor");
    jupiter.m_mag = -2.23; // the frame's magnitude of the instant
    EXPECT_EQ(Show(jupiter, 0, 0).lines, QStringList({"Jupitor -2.2Mg"}));

    CSkyObject& moon = document_.special[7];
    moon.SetDesignation("Moon");
    view_.settings.m_screenMode = ScreenMode::AllSky;
    EXPECT_EQ(Show(moon, 0, 0).lines, QStringList({"Moon"}));
    // Outside the chart the Moon's age is added and its phase drawn at the
    // top-left corner: 2003-03-12 12:00 UT is 9.39 days after the new Moon of
    // 03-03 02:35 UT (PyEphem 4.1.4).
    view_.settings.m_screenMode = ScreenMode::Direction;
    dc_.Clear();
    const QString line = Show(moon, 0, 0).lines.value(0);
    ASSERT_TRUE(line.startsWith("Moon:月齢")) << line.toStdString();
    // The prefix "Moon:月齢" is seven characters long, so the number starts at index 7.
    EXPECT_NEAR(line.mid(7).toDouble(), 9.4, 0.051);
    // More calls than texts means that something besides text was drawn.
    EXPECT_GT(dc_.Calls().size(), TextCalls().size()); // the phase picture
}

TEST_F(ObjectInformationTest, AStarWithoutNameOrConstellationGivesOneShortLine)
{
    CSkyObject star;
    star.SetDesignation("   Gam");
    star.m_mag = 3.0;
    EXPECT_EQ(Show(star, 0, 0).lines, QStringList({QStringLiteral("γ 3.0Mg")}));
}

TEST_F(ObjectInformationTest, SmartNameShowsTheConstellationOnlyWhenNamesAreOff)
{
    CSkyObject star;
    star.SetDesignation("   Alp");
    star.SetConstellation("Lyr");
    star.m_mag = 0.0;
    star.SetText("Vega");
    view_.settings.m_nameSmart = true;
    view_.settings.m_constellationNames = true;
    EXPECT_EQ(Show(star, 0, 0).lines, QStringList({"Vega"}));
    view_.settings.m_constellationNames = false;
    // With magnitude 0.0 the added 0.05 shows as 0.1.
    EXPECT_EQ(Show(star, 0, 0).lines.value(0), QStringLiteral("Lyraα 0.1Mg"));
}

TEST_F(ObjectInformationTest, UserTapsShowTheirTextOrLeaveTheirActionToTheView)
{
    CSkyObject tap;
    tap.SetSpectral("!TP!");
    // For a record marked this way the type field holds a tap action instead of a kind of sky
    // object.
    tap.m_type = UserTapAction::ShowText;
    tap.SetText("Comet C/2026 passes here tonight");
    const ObjectInformation text = Show(tap, 50, 50);
    EXPECT_EQ(text.userTapAction, UserTapAction::ShowText);
    // The text starts at x = 10, y = 22 although the tap is at 50, 50. It breaks before "here",
    // which would bring the first line to 24 characters, 192 pixels, and past the right edge at
    // 200.
    EXPECT_EQ(TextCalls(),
              (std::vector<std::string>{"TextOut 10 22 Comet C/2026 passes ", "TextOut 10 35 here tonight"}));

    dc_.Clear();
    tap.m_type = UserTapAction::ExecuteProgram;
    tap.SetText("/usr/bin/true");
    const ObjectInformation run = Show(tap, 50, 50);
    EXPECT_EQ(run.userTapAction, UserTapAction::ExecuteProgram);
    EXPECT_EQ(run.userTapText, "/usr/bin/true");
    EXPECT_TRUE(TextCalls().empty());
}

} // namespace
} // namespace nokra
