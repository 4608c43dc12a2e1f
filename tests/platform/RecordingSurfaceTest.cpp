/*
 * Fixes the wording of the log that RecordingSurface keeps of drawing calls, and its text
 * measuring by a fixed cell. The label layout tests pick texts out of this log by the word TextOut
 * and the last blank, so a change of format affects them too.
 */
#include "platform/RecordingSurface.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra {
namespace {

using ::testing::ElementsAre;

TEST(RecordingSurfaceTest, LogsEveryCallWithItsArguments)
{
    RecordingSurface surface(240, 320);
    surface.SetPen(PenStyle::Dash, Rgb(255, 0, 16));
    surface.SetBrush(BrushStyle::Null, 0);
    surface.SetRasterOp(RasterOp::XorPen);
    surface.MoveTo(1, 2);
    surface.LineTo(3, 4);
    surface.Ellipse(8, 8, 13, 13);
    surface.Rectangle(0, 0, 5, 6);
    surface.FillRect(1, 1, 2, 2, Rgb(1, 2, 3));
    surface.Polygon({{1, 1}, {5, 1}, {3, 4}});
    surface.SetPixel(9, 9, Rgb(142, 142, 142));
    surface.SetFontSize(75);
    surface.SetTextColour(Rgb(0, 128, 128));
    surface.TextOut(4, 5, QStringLiteral("Orion"));
    surface.DrawImage(2, 3, QImage(20, 20, QImage::Format_RGB32));
    // ElementsAre demands this order and no further entries. Colours appear as hex digits with red
    // first, so Rgb(255, 0, 16) becomes #FF0010; an image is logged by position and size, not by
    // its pixels.
    EXPECT_THAT(surface.Calls(),
                ElementsAre("SetPen dash #FF0010", "SetBrush null #000000", "SetRasterOp xor", "MoveTo 1 2",
                            "LineTo 3 4", "Ellipse 8 8 13 13", "Rectangle 0 0 5 6", "FillRect 1 1 2 2 #010203",
                            "Polygon 1 1 5 1 3 4", "SetPixel 9 9 #8E8E8E", "SetFontSize 75", "SetTextColour #008080",
                            "TextOut 4 5 Orion", "DrawImage 2 3 20 20"));
}

TEST(RecordingSurfaceTest, MeasuresTextWithAFixedCell)
{
    RecordingSurface surface(100, 100, 6, 11);
    // Four characters at 6 each give 24; full-width kana get no wider cell. Measuring adds nothing
    // to the log.
    EXPECT_EQ(surface.GetTextExtent(QStringLiteral("オリオン")), (TextSize{24, 11}));
    EXPECT_TRUE(surface.Calls().empty());
}

} // namespace
} // namespace nokra
