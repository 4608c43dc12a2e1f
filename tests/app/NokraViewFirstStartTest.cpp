#include "BundledSkyWindow.h"
#include "commands/CommandIds.h"
#include "frame/MainFrame.h"
#include "render/ChartScale.h"
#include "settings/FirstChart.h"
#include "settings/ViewSettings.h"

#include <QAction>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// 2003-03-21 21:00 at the default place (+9 h).
class NokraViewFirstStartTest : public BundledSkyWindowTest {
protected:
    NokraViewFirstStartTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // The window as a first start makes it: the first chart's settings read
    // from the profile before the view exists.
    CNokraView& FirstStart(int width, int height)
    {
        const std::vector<QString> offered = UnstoredFirstChartSettings(profile_);
        return MakeView(width, height, [&](CNokraView& view) { view.OfferFirstChart(offered); });
    }
};

// A first start on a chart larger than the handheld's shows the inviting
// chart and stores it; the handheld's chart keeps the settings table's
// defaults; a value the profile already holds stays.
TEST_F(NokraViewFirstStartTest, TheFirstChartFollowsTheChartSizeAndKeepsStoredValues)
{
    struct Case {
        const char* what;
        int width, height;
        std::vector<std::pair<const char*, int>> stored; // SECTION/KEY before the start
        bool inviting; // names, Messier numbers, lines, Milky Way
        bool lines;
        int magnitude;
    };
    const Case cases[] = {
        {"large", 800, 480, {}, true, true, 6},
        {"handheld", 240, 240, {}, false, false, 4},
        {"large with stored lines and limit", 800, 480, {{"SEIZA/LINE", 0}, {"SETTING/MAGNIT", 5}}, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [address, value] : c.stored) {
            const QStringList parts = QString::fromLatin1(address).split('/');
            profile_.WriteProfileInt(parts[0], parts[1], value);
        }
        const ViewState& state = FirstStart(c.width, c.height).State();
        EXPECT_EQ(IsDetailedChart(state), c.width > 240);
        const ViewSettings& s = state.settings;
        EXPECT_EQ(s.m_brightStarNames != 0, c.inviting);
        EXPECT_EQ(s.m_planetNames, c.inviting);
        EXPECT_EQ(s.m_constellationNames, c.inviting);
        EXPECT_EQ(s.m_showMessier, c.inviting);
        EXPECT_EQ(s.m_messierNumbers != 0, c.inviting);
        EXPECT_EQ(s.m_milkyWay != 0, c.inviting);
        EXPECT_EQ(s.m_constLines, c.lines);
        EXPECT_EQ(s.m_magLimit, c.magnitude);
        // Stored, so that the next start shows the same chart.
        EXPECT_EQ(profile_.GetProfileInt("SEIZA", "LINE", -1), c.lines ? 1 : 0);
        EXPECT_EQ(profile_.GetProfileInt("SETTING", "MAGNIT", -1), c.magnitude);
        EXPECT_EQ(profile_.GetProfileInt("BRSTAR", "NAME", -1), c.inviting ? 1 : 0);
        EXPECT_EQ(profile_.GetProfileInt("SHOW", "MILKEY", 0), c.inviting ? 1 : 0);
        // The menus tick what the chart shows (with their next update).
        EXPECT_TRUE(
            WaitFor([&] { return frame_->Action(CommandId::ConstellationLines)->isChecked() == c.lines; }, 5000));
        frame_.reset();
        for (const char* address : {"SEIZA/LINE", "SETTING/MAGNIT", "BRSTAR/NAME", "SHOW/MILKEY", "SETTING/SEIZA",
                                    "SETTING/MESIE", "MESSIE/NUMBER", "SCREEN/PLA_NAME"}) {
            const QStringList parts = QString::fromLatin1(address).split('/');
            profile_.WriteProfileString(parts[0], parts[1], QString());
        }
    }
}

// A later start is no first start: nothing is offered, and the profile's
// values, the table's defaults among them, stand.
TEST_F(NokraViewFirstStartTest, ALaterStartOffersNothing)
{
    profile_.WriteProfileInt("SEIZA", "LINE", 0);
    profile_.WriteProfileInt("SETTING", "MAGNIT", 4);
    const std::vector<QString> offered = UnstoredFirstChartSettings(profile_);
    EXPECT_EQ(offered.size(), 6U);
    for (const QString& assignment : offered)
        EXPECT_FALSE(assignment.startsWith("SEIZA/LINE=") || assignment.startsWith("SETTING/MAGNIT="))
            << assignment.toStdString();
    MakeView(800, 480); // nothing offered
    EXPECT_FALSE(view_->State().settings.m_constLines);
    EXPECT_FALSE(view_->State().settings.m_constellationNames);
    EXPECT_EQ(view_->State().settings.m_magLimit, 4);
}

// Planet names are a screen key, read back only when the last screen is
// remembered (SCREEN/END): a later start of a large chart shows them again,
// the handheld's starts without them, a remembered screen keeps its own
// choice, and the start writes nothing into the profile.
TEST_F(NokraViewFirstStartTest, ALaterStartOfALargeChartKeepsPlanetNames)
{
    struct Case {
        const char* what;
        int width, height;
        int screenEnd; // SCREEN/END stored
        bool names;
    };
    const Case cases[] = {
        {"large", 800, 480, 0, true},
        {"handheld", 240, 240, 0, false},
        {"large, the last screen remembered", 800, 480, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile_.WriteProfileInt("SCREEN", "END", c.screenEnd);
        profile_.WriteProfileInt("SCREEN", "PLA_NAME", 0); // as the first run's end left it
        const ViewState& state = MakeView(c.width, c.height).State();
        EXPECT_EQ(state.settings.m_planetNames, c.names);
        EXPECT_EQ(profile_.GetProfileInt("SCREEN", "PLA_NAME", -1), 0);
        frame_.reset();
    }
}

} // namespace
} // namespace nokra
