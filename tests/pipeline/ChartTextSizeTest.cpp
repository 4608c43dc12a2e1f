// Labels and corner texts: the handheld's sizes on its 240-pixel chart, a
// reading size set by the screen's resolution on any larger one, and the
// date and time in the corner whole at every size.
#include "astro/DateTime.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "platform/LabelFont.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(ChartTextSizeTest, AboveTheHandheldTheScaleFollowsTheScreenNotTheChart)
{
    const struct {
        int diameter;
        int dpi;
        int labelPixels; // of the default 7.5-point label
    } cases[] = {{120, 96, 10},  {240, 96, 10},  {240, 192, 10},  {480, 96, 13},
                 {1080, 96, 13}, {2160, 96, 13}, {1080, 144, 19}, {2160, 192, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(LabelPixelSize(ScaledFontTenths(75, ChartTextScale(c.diameter, c.dpi))), c.labelPixels)
            << c.diameter << " at " << c.dpi;
    // The "font" setting still multiplies: 150 tenths on a large chart.
    EXPECT_EQ(LabelPixelSize(ScaledFontTenths(150, ChartTextScale(1080, 96))), 25);
    EXPECT_EQ(ScaledFontTenths(75, 0.5), 75); // never below the handheld's
}

// Draws the all-sky chart at a size and returns the picture and its text
// cell height.
struct Drawn {
    QImage image;
    int cellHeight = 0;
};

Drawn DrawAt(int width, int height, int hour, int minute)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    UpdateGeometry(view, width, height);
    ShowLocalTime(view, 2003, 3, 21, hour, minute, 0);
    FakeSkyDocument document;
    DrawnObjectList drawn;
    Drawn result{QImage(width, height, QImage::Format_RGB32), 0};
    ImageSurface dc(result.image);
    DrawFrame(dc, view, document, drawn);
    result.cellHeight = dc.GetTextExtent(QStringLiteral("21:58")).height;
    return result;
}

TEST(ChartTextSizeTest, LabelsAreAtAReadingSizeOnAFullHdChart)
{
    const int handheld = DrawAt(240, 320, 21, 58).cellHeight;
    const int fullHd = DrawAt(1920, 1080, 21, 58).cellHeight;
    EXPECT_GE(fullHd, 12);
    EXPECT_LE(fullHd, 20);
    EXPECT_GT(fullHd, handheld);
}

// The corner's time, right-aligned, is whole: its glyphs are in the
// bottom-right corner and none is cut by the picture's right edge.
TEST(ChartTextSizeTest, TheCornerTimeIsWholeAtEverySize)
{
    const Colour text = ForegroundColour(DefaultViewSettings(), Slot::Text);
    const QRgb ink = qRgb(RedOf(text), GreenOf(text), BlueOf(text));
    for (const QSize size : {QSize(240, 320), QSize(480, 640), QSize(800, 480), QSize(1920, 1080), QSize(3840, 2160)}) {
        const Drawn drawn = DrawAt(size.width(), size.height(), 21, 58);
        const int chart = std::min(size.width(), size.height());
        const int top = chart - drawn.cellHeight;
        int inkInCorner = 0, inkOnEdge = 0;
        for (int y = std::max(0, top); y < chart; ++y) {
            for (int x = size.width() - 6 * drawn.cellHeight; x < size.width(); ++x)
                inkInCorner += drawn.image.pixel(x, y) == ink;
            inkOnEdge += drawn.image.pixel(size.width() - 1, y) == ink;
        }
        EXPECT_GT(inkInCorner, 0) << size.width() << "x" << size.height();
        EXPECT_EQ(inkOnEdge, 0) << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace nokra
