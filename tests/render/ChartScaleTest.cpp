// How drawing grows above the handheld's chart: star discs by magnitude,
// symbols, line widths; the handheld's chart keeps its own sizes.
#include "render/ChartScale.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

ViewState ChartOf(int diameter)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.m_chartDiameter = diameter;
    return view;
}

TEST(ChartScaleTest, StarDiscsGrowWithBrightnessFromADimDotToAWideDisc)
{
    const ViewState view = ChartOf(1080);
    const double faintest = FaintestDrawnMagnitude(view);
    double previous = 0, previousLight = 0;
    for (double m = faintest; m >= -1.5; m -= 0.25) {
        const StarDisc disc = StarDiscFor(view, m);
        EXPECT_GE(disc.diameter, previous) << m;
        EXPECT_GE(disc.intensity, previousLight) << m;
        previous = disc.diameter;
        previousLight = disc.intensity;
    }
    EXPECT_LE(StarDiscFor(view, faintest).diameter, 2.0);
    EXPECT_GE(StarDiscFor(view, -1.0).diameter, 8.0);
    EXPECT_LE(StarDiscFor(view, -1.0).diameter, 10.0);
    // The "size" option widens every disc.
    ViewState larger = view;
    larger.settings.m_bright = true;
    EXPECT_GT(StarDiscFor(larger, 2.0).diameter, StarDiscFor(view, 2.0).diameter);
    // A smaller chart draws smaller discs.
    EXPECT_LT(StarDiscFor(ChartOf(480), -1.0).diameter, StarDiscFor(view, -1.0).diameter);
}

TEST(ChartScaleTest, TheHandheldKeepsItsSizesAndLargerChartsGrowThem)
{
    const struct {
        int diameter;
        bool detailed;
        int symbolRadius; // of the handheld's 3
        int lineWidth;
    } cases[] = {{240, false, 3, 1}, {200, false, 3, 1}, {480, true, 4, 1}, {1080, true, 6, 2}, {2160, true, 9, 5}};
    for (const auto& c : cases) {
        const ViewState view = ChartOf(c.diameter);
        EXPECT_EQ(IsDetailedChart(view), c.detailed) << c.diameter;
        EXPECT_EQ(SymbolRadius(view, 3), c.symbolRadius) << c.diameter;
        EXPECT_EQ(LineWidth(view), c.lineWidth) << c.diameter;
    }
}

} // namespace
} // namespace nokra
