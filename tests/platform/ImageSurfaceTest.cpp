/*
 * Paints on small in-memory pictures through ImageSurface and reads the pixels back, fixing the
 * drawing rules to the exact pixel: which edges and end points are left out, how pens, brushes and
 * raster operations combine, and what clipping may change. Many tests compare a picture with a
 * second one drawn in a simpler way, such as on a larger surface where nothing is clipped, and
 * expect equality. The helpers count anything that is not black as ink, so shapes are drawn in
 * other colours on a black ground.
 */
#include "platform/ImageSurface.h"
#include "platform/LabelFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr Colour kBackground = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

// A new QImage has undefined pixels, so the fill is what makes counting ink meaningful.
QImage BlankImage(int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    return image;
}

// The mask drops the top byte, which is 0xFF for opaque pixels in this format; without it a black
// pixel would count as ink too.
bool IsSet(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0; }

// The starting values lie beyond the test pictures, so the first inked pixel replaces all four
// edges. A picture without ink keeps right = -1 and count = 0.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; // inclusive
    int count = 0;
};

// The count is of inked pixels, not of the box's area, so comparing it with width times height
// shows whether a shape has holes.
Box InkedBox(const QImage& image)
{
    Box box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsSet(image, x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

struct LineCase {
    int x0, y0, x1, y1;
};

class LineEndPointTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEndPointTest, DrawsFromStartAndLeavesOutTheEndPoint)
{
    const LineCase c = GetParam();
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
    }
    EXPECT_TRUE(IsSet(image, c.x0, c.y0));
    EXPECT_FALSE(IsSet(image, c.x1, c.y1));
    // A line lays one pixel for each step along its longer axis, with the end point left out. From
    // (20, 4) to (5, 9) that is max(15, 5) = 15 pixels.
    EXPECT_EQ(InkedBox(image).count, std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
}

// Covers rightward, leftward, vertical and diagonal lines, then a shallow one running left and a
// steep one running up, since either axis can lead and either sign can occur.
INSTANTIATE_TEST_SUITE_P(Directions, LineEndPointTest,
                         ::testing::Values(LineCase{2, 5, 12, 5}, LineCase{12, 5, 2, 5}, LineCase{4, 2, 4, 20},
                                           LineCase{3, 3, 13, 13}, LineCase{20, 4, 5, 9}, LineCase{7, 25, 9, 3}));

TEST(ImageSurfaceTest, LineToMovesTheCurrentPositionSoPolylinesJoin)
{
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.MoveTo(2, 2);
        surface.LineTo(10, 2);
        surface.LineTo(10, 8);
    }
    EXPECT_TRUE(IsSet(image, 10, 2)); // end of the first line, drawn by the second
    EXPECT_FALSE(IsSet(image, 10, 8));
    EXPECT_EQ(InkedBox(image).count, 8 + 6);
}

TEST(ImageSurfaceTest, LinesLeavingTheImageAreClipped)
{
    QImage image = BlankImage(10, 10);
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.MoveTo(-20, 5);
        surface.LineTo(30, 5);
        // The picture's columns and rows run from 0 to 9, so these three points lie just outside
        // it. The count of 10 on row 5 alone shows that they were dropped and not wrapped into a
        // neighbouring row.
        surface.SetPixel(-1, 0, kRed);
        surface.SetPixel(10, 10, kRed);
        surface.SetPixel(3, 10, kRed);
    }
    const Box box = InkedBox(image);
    EXPECT_EQ(box.count, 10);
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.bottom, 5);
}

TEST(ImageSurfaceTest, SetPixelWritesExactlyOnePixelInTheColour)
{
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPixel(7, 9, Rgb(10, 20, 30));
    }
    EXPECT_EQ(image.pixel(7, 9) & 0xFFFFFF, 0x0A141Eu);
    EXPECT_EQ(InkedBox(image).count, 1);
}

TEST(ImageSurfaceTest, ExclusiveOrLineDrawnTwiceVanishes)
{
    QImage image = BlankImage();
    image.setPixel(5, 5, qRgb(0x12, 0x34, 0x56));
    const QImage before = image.copy();
    {
        ImageSurface surface(image);
        surface.SetRasterOp(RasterOp::XorPen);
        surface.SetPen(PenStyle::Solid, Rgb(0xFF, 0x00, 0x0F));
        surface.MoveTo(0, 5);
        surface.LineTo(20, 5);
        // By channel: 0x12 ^ 0xFF = 0xED, 0x34 ^ 0x00 = 0x34 and 0x56 ^ 0x0F = 0x59. The pixel is
        // read while the surface is still alive.
        EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xED3459u); // combined with the pixel under it
        // The first line moved the current position to its end, so the start has to be set again
        // for the second to cover the same pixels.
        surface.MoveTo(0, 5);
        surface.LineTo(20, 5);
    }
    EXPECT_EQ(image, before);
}

TEST(ImageSurfaceTest, DashedPenAlternatesOnAndOffRuns)
{
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Dash, kRed);
        surface.MoveTo(0, 3);
        surface.LineTo(30, 3);
    }
    // The pattern begins with an on run at the first pixel. As the line starts at x = 0, x itself
    // is the distance along the pattern.
    const int period = ImageSurface::kDashOn + ImageSurface::kDashOff;
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(IsSet(image, x, 3), x % period < ImageSurface::kDashOn) << "x = " << x;
}

TEST(ImageSurfaceTest, RectangleExcludesRightAndBottomEdges)
{
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.SetBrush(BrushStyle::Solid, kBlue);
        surface.Rectangle(2, 3, 7, 9);
    }
    const Box box = InkedBox(image);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(box.bottom, 8);
    // Columns 2 to 6 and rows 3 to 8 make 30 pixels. The outline lies inside the box, and no gap
    // is left between it and the fill.
    EXPECT_EQ(box.count, 5 * 6);
    EXPECT_EQ(image.pixel(2, 3) & 0xFFFFFF, 0xFF0000u); // outline in the pen colour
    EXPECT_EQ(image.pixel(6, 8) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(4, 5) & 0xFFFFFF, 0x0000FFu); // inside in the brush colour
}

TEST(ImageSurfaceTest, HollowRectangleAndFillRect)
{
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.SetBrush(BrushStyle::Null, kBlue);
        surface.Rectangle(2, 2, 8, 8);
        surface.FillRect(20, 20, 23, 22, kBlue);
    }
    EXPECT_FALSE(IsSet(image, 4, 4));
    // The square covers 2 to 7 both ways, and its outline is 4 * 6 - 4 = 20 pixels with the
    // corners counted once. The filled block adds 3 columns by 2 rows.
    EXPECT_EQ(InkedBox(image).count, 20 + 3 * 2);
    EXPECT_TRUE(IsSet(image, 22, 21));
    EXPECT_FALSE(IsSet(image, 23, 21));
    EXPECT_FALSE(IsSet(image, 22, 22));
}

struct EllipseCase {
    int left, top, right, bottom;
    bool outlined;
};

class EllipseBoxTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseBoxTest, FillsItsBoxWithoutRightAndBottomEdges)
{
    const EllipseCase c = GetParam();
    QImage image = BlankImage();
    {
        ImageSurface surface(image);
        surface.SetPen(c.outlined ? PenStyle::Solid : PenStyle::Null, kRed);
        surface.SetBrush(BrushStyle::Solid, kBlue);
        surface.Ellipse(c.left, c.top, c.right, c.bottom);
    }
    // The ink has to touch all four sides of the box without crossing them, whether or not there
    // is an outline.
    const Box box = InkedBox(image);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.top, c.top);
    EXPECT_EQ(box.right, c.right - 1);
    EXPECT_EQ(box.bottom, c.bottom - 1);
}

// Mixes odd and even sizes with and without an outline. The 2 by 2 and 1 by 1 boxes are the tight
// cases, where a rounding slip would leave a side empty or spill over it.
INSTANTIATE_TEST_SUITE_P(Sizes, EllipseBoxTest,
                         ::testing::Values(EllipseCase{10, 10, 15, 15, true}, EllipseCase{3, 4, 23, 14, true},
                                           EllipseCase{8, 8, 13, 13, false}, EllipseCase{5, 5, 7, 7, true},
                                           EllipseCase{5, 5, 6, 6, true}, EllipseCase{2, 2, 30, 26, false}));

TEST(ImageSurfaceTest, AnEllipseReachingOffTheSurfaceDrawsWhatAWiderSurfaceShows)
{
    // The same outlined ellipse on a 40 x 30 picture and, shifted, inside a
    // 200 x 200 one: the overlapping pixels agree.
    QImage small = BlankImage();
    QImage wide = BlankImage(200, 200);
    for (QImage* image : {&small, &wide}) {
        // The shift applies to both axes and puts the ellipse at (20, 30) to (110, 100), wholly
        // inside the wide picture. The small picture then corresponds to the 40 by 30 piece
        // starting at (80, 80).
        const int shift = image == &wide ? 80 : 0;
        ImageSurface surface(*image);
        surface.SetPen(PenStyle::Solid, kRed);
        surface.SetBrush(BrushStyle::Solid, kBlue);
        surface.Ellipse(-60 + shift, -50 + shift, 30 + shift, 20 + shift);
    }
    EXPECT_EQ(small, wide.copy(80, 80, 40, 30));
}

TEST(ImageSurfaceTest, AnEllipseMillionsOfPixelsWideCostsOnlyThePictureItCovers)
{
    // Its rows beyond the picture are never walked: this returns at once.
    QImage image = BlankImage();
    ImageSurface surface(image);
    surface.SetPen(PenStyle::Null, kRed);
    surface.SetBrush(BrushStyle::Solid, kBlue);
    // Half the width squared is 2.5e15, far beyond a 32-bit int, so this also exercises the range
    // of the ellipse arithmetic. The picture sits at the centre and must be filled completely.
    surface.Ellipse(-50000000, -50000000, 50000000, 50000000);
    EXPECT_EQ(InkedBox(image).count, 40 * 30);
}

TEST(ImageSurfaceTest, ClippedLinesLayTheSamePixelsAsUnclippedOnes)
{
    // Every line between points up to 150 pixels around a 40 x 30 picture,
    // solid and dashed, against the same line drawn whole inside a 400 x 400
    // picture; the dash pattern must also run on into the next line.
    std::uint32_t seed = 12345;
    // A small generator with a fixed seed, so a failing line comes back on the next run. The
    // multiplication wraps as unsigned arithmetic, and the low 8 bits are dropped because they
    // repeat soonest. For a range of 300 the results run from -130 to 169.
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range)) - range / 2 + 20;
    };
    for (int n = 0; n < 400; ++n) {
        // The declarators are evaluated from left to right, so the points are the same with any
        // compiler; as arguments of one call their order would be open.
        const int x0 = next(300), y0 = next(300), x1 = next(300), y1 = next(300), x2 = next(300), y2 = next(300);
        const PenStyle style = n % 2 ? PenStyle::Dash : PenStyle::Solid;
        QImage small = BlankImage();
        QImage whole = BlankImage(400, 400);
        for (QImage* image : {&small, &whole}) {
            // Coordinates from -130 to 169 become 50 to 349, so nothing is clipped in the 400 by
            // 400 picture.
            const int shift = image == &whole ? 180 : 0;
            ImageSurface surface(*image);
            surface.SetPen(style, kRed);
            surface.MoveTo(x0 + shift, y0 + shift);
            surface.LineTo(x1 + shift, y1 + shift);
            // Goes on from the second point without a new MoveTo. A dashed line must therefore
            // advance its pattern by the pixels that were clipped away as well as by those drawn.
            surface.LineTo(x2 + shift, y2 + shift);
        }
        ASSERT_EQ(small, whole.copy(180, 180, 40, 30))
            << x0 << "," << y0 << " " << x1 << "," << y1 << " " << x2 << "," << y2;
    }
}

TEST(ImageSurfaceTest, ShapesFromTheEndsOfTheIntegerRangeCostOnlyThePicture)
{
    // Each returns at once; before, each walked billions of pixels.
    QImage image = BlankImage();
    ImageSurface surface(image);
    surface.SetPen(PenStyle::Solid, kRed);
    surface.SetBrush(BrushStyle::Solid, kBlue);
    surface.MoveTo(-2147483000, -2147483000);
    // The two ends are 4294966000 apart on each axis, more than an int can hold, so the
    // differences need a wider type. The line is y = x and has to pass exactly through (5, 5).
    surface.LineTo(2147483000, 2147483000); // through the picture's diagonal
    EXPECT_TRUE(IsSet(image, 5, 5));
    // One row high, so it consists of outline alone, with both ends far outside the picture.
    surface.Rectangle(-2000000000, 10, 2000000000, 11);
    EXPECT_TRUE(IsSet(image, 39, 10));
    surface.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
    surface.Polygon({{-2000000000, -2000000000}, {2000000000, -1000}, {10, 2000000000}});
    EXPECT_EQ(InkedBox(image).count, 40 * 30);
}

TEST(ImageSurfaceTest, APolygonReachingFarOutFillsWhatItCovers)
{
    QImage clipped = BlankImage();
    QImage near = BlankImage();
    {
        ImageSurface surface(clipped);
        surface.SetPen(PenStyle::Null, kRed);
        surface.SetBrush(BrushStyle::Solid, kBlue);
        // A triangle whose right-angle corner is at (0, 0): the picture's
        // upper-left half below the diagonal from (0, 40) to (40, 0) is
        // covered, scaled from far away.
        surface.Polygon({{0, 0}, {4000000, 0}, {0, 4000000}});
    }
    {
        ImageSurface surface(near);
        surface.SetPen(PenStyle::Null, kRed);
        surface.SetBrush(BrushStyle::Solid, kBlue);
        // The far corners at 400 are already well beyond the picture, whose largest x + y is 39 +
        // 29 = 68. Both triangles cover it completely, so the two pictures must be equal.
        surface.Polygon({{0, 0}, {400, 0}, {0, 400}});
    }
    EXPECT_EQ(clipped, near);
}

TEST(ImageSurfaceTest, ADashedEllipseOutlineIsDashed)
{
    QImage dashed = BlankImage(60, 60);
    QImage solid = BlankImage(60, 60);
    for (QImage* image : {&dashed, &solid}) {
        ImageSurface surface(*image);
        surface.SetPen(image == &dashed ? PenStyle::Dash : PenStyle::Solid, kRed);
        surface.SetBrush(BrushStyle::Null, kBlue);
        surface.Ellipse(5, 5, 55, 45);
    }
    // The solid outline of the same ellipse gives the total to measure the dashes against. The
    // null brush keeps the inside out of both counts.
    const int all = InkedBox(solid).count;
    const int on = InkedBox(dashed).count;
    // Six of every ten outline pixels are drawn.
    EXPECT_NEAR(on, all * ImageSurface::kDashOn / (ImageSurface::kDashOn + ImageSurface::kDashOff), all / 10);
}

TEST(ImageSurfaceTest, LabelFaceResolvesToAnInstalledJapaneseGothic)
{
    // QFontInfo reports the font that was really matched, not the one asked for, so this needs the
    // font to be installed where the tests run.
    const QFontInfo info(LabelFont(75));
    EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    // Sizes are in tenths of a point: 7.5 * 96 / 72 = 10 pixels at 96 dots per inch, and 9 points
    // give 12.
    EXPECT_EQ(LabelPixelSize(75), 10);
    EXPECT_EQ(LabelPixelSize(90), 12);
}

TEST(ImageSurfaceTest, TextIsPlacedByItsTopLeftCornerWithoutBackground)
{
    QImage image = BlankImage(120, 40);
    image.fill(qRgb(0, 0, 80));
    TextSize extent;
    {
        ImageSurface surface(image);
        surface.SetFontSize(90);
        surface.SetTextColour(Rgb(255, 255, 0));
        surface.TextOut(10, 12, QStringLiteral("Orion オリオン"));
        extent = surface.GetTextExtent(QStringLiteral("Orion オリオン"));
    }
    const QFontMetrics metrics(LabelFont(90));
    EXPECT_EQ(extent.height, metrics.height());
    // The width is the advance, or the ink's right edge where the last glyph
    // reaches past it, so that right-aligned text is never cut.
    const QRect inked = metrics.boundingRect(QStringLiteral("Orion オリオン"));
    EXPECT_EQ(extent.width,
              std::max(metrics.horizontalAdvance(QStringLiteral("Orion オリオン")), inked.x() + inked.width()));

    // The right and bottom edges start at -1, so a picture without text is caught by the assertion
    // below before the bounds are compared.
    int inkLeft = 1000, inkTop = 1000, inkRight = -1, inkBottom = -1, background = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFF00u) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
                inkRight = std::max(inkRight, x);
                inkBottom = std::max(inkBottom, y);
            } else if (p == 0x000050u) {
                ++background;
            }
        }
    ASSERT_GE(inkRight, 0) << "no text drawn";
    EXPECT_GE(inkLeft, 10);
    EXPECT_GE(inkTop, 12);
    EXPECT_LE(inkRight, 10 + extent.width);
    EXPECT_LE(inkBottom, 12 + extent.height);
    EXPECT_GT(inkRight - inkLeft, extent.width / 2); // the Japanese glyphs were drawn too
    // Text without antialiasing and without background: every pixel is ink or
    // the old background.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00u;
    // A blended edge pixel would be neither yellow nor the dark blue ground, and the sum would
    // fall short of 120 * 40 = 4800.
    EXPECT_EQ(ink + background, image.width() * image.height());
}

TEST(ImageSurfaceTest, DrawImageCopiesThePictureAtItsTopLeftCorner)
{
    QImage image = BlankImage();
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    {
        ImageSurface surface(image);
        surface.DrawImage(4, 5, picture);
    }
    const Box box = InkedBox(image);
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.count, 6);
    // The last pixel of the copy: columns 4 to 6 and rows 5 to 6.
    EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, 0x010203u);
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// A grid of four nodes 10 pixels apart, at x = 10 and 20 and y = 5 and 15. The weights are taken
// as given, so a test can pass too few of them, and the disc fields keep their defaults.
LightGrid TwoByTwo(std::vector<std::uint8_t> weights)
{
    LightGrid grid;
    grid.left = 10;
    grid.top = 5;
    grid.step = 10;
    grid.columns = 2;
    grid.rows = 2;
    grid.weights = std::move(weights);
    return grid;
}

TEST(ImageSurfaceWash, MixesTheColourByTheInterpolatedWeightsInsideTheGridOnly)
{
    QImage image = BlankImage();
    {
        ImageSurface dc(image);
        dc.Wash(TwoByTwo({255, 0, 255, 0}), Rgb(200, 100, 0));
    }
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFF, 0xC86400u); // a node of full weight: the colour
    EXPECT_EQ(image.pixel(20, 15) & 0xFFFFFF, 0u); // a node of no weight: untouched
    // The middle of the cell lies equally far from all four nodes, so the weight is (255 + 0 + 255
    // + 0) / 4, half of full, and 200 becomes 100.
    EXPECT_EQ(qRed(image.pixel(15, 10)), 100); // halfway across: half the colour
    EXPECT_EQ(image.pixel(9, 5) & 0xFFFFFF, 0u); // left of the grid
    EXPECT_EQ(image.pixel(10, 16) & 0xFFFFFF, 0u); // below it
}

TEST(ImageSurfaceWash, LeavesPixelsOutsideItsDiscAndRefusesAShortGrid)
{
    QImage image = BlankImage();
    {
        ImageSurface dc(image);
        LightGrid grid = TwoByTwo({255, 255, 255, 255});
        grid.discX = 15;
        grid.discY = 10;
        grid.discRadius = 4;
        dc.Wash(grid, Rgb(255, 255, 255));
        // The grid needs 2 * 2 = 4 weights. Drawing this in red after the white wash makes the
        // refusal visible: had it been mixed in, the pixel at the disc's centre would no longer be
        // white.
        dc.Wash(TwoByTwo({255, 255, 255}), Rgb(255, 0, 0)); // one weight missing: nothing drawn
    }
    EXPECT_EQ(image.pixel(15, 10) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(18, 10) & 0xFFFFFF, 0xFFFFFFu); // centre 3.5 from the disc's
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFF, 0u); // a corner of the grid, outside the disc
    EXPECT_EQ(image.pixel(19, 10) & 0xFFFFFF, 0u); // centre 4.5 away
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// Writing each pixel once must give the picture of drawing band by band.
TEST(ImageSurfaceEllipseStack, GivesThePictureOfDrawingBandByBand)
{
    // All bands within a stack differ in colour, so a pixel given to the wrong band shows up in
    // the comparison. The empty band has equal left and right edges and must leave no trace.
    const std::vector<std::vector<EllipseBand>> stacks = {
        // nested, as the sky's bands are
        {{-30, -40, 70, 60, Rgb(10, 0, 0)}, {-10, -20, 50, 45, Rgb(20, 0, 0)}, {5, 0, 35, 30, Rgb(30, 0, 0)}},
        // overlapping side by side, one beyond the surface, one empty
        {{0, 0, 25, 20, Rgb(0, 40, 0)},
         {15, 5, 39, 29, Rgb(0, 50, 0)},
         {-500, -500, 900, 2, Rgb(0, 60, 0)},
         {10, 10, 10, 20, Rgb(0, 70, 0)},
         {30, 2, 33, 5, Rgb(0, 80, 0)}},
        // a later band larger than an earlier one covers it
        {{12, 8, 20, 16, Rgb(0, 0, 90)}, {2, 2, 38, 28, Rgb(0, 0, 100)}},
    };
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        QImage once = BlankImage(), byBand = BlankImage();
        {
            ImageSurface dc(once);
            dc.FillEllipseStack(stacks[i]);
        }
        {
            ImageSurface dc(byBand);
            // The qualified name calls the base class's version on the same kind of surface, which
            // serves as the reference for the override above.
            dc.Surface::FillEllipseStack(stacks[i]);
        }
        EXPECT_EQ(once, byBand) << "stack " << i;
    }
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// A pen of a few pixels lays a run of its width across the line at every
// step: three rows for a width-3 horizontal line, two columns for a width-2
// vertical one; drawn twice with exclusive-or it vanishes.
TEST(ImageSurfaceWidePen, LaysARunOfItsWidthAcrossTheLine)
{
    QImage image = BlankImage();
    {
        ImageSurface dc(image);
        dc.SetPen(PenStyle::Solid, kRed);
        dc.SetPenWidth(3);
        dc.MoveTo(5, 10);
        dc.LineTo(20, 10);
        dc.SetPenWidth(2);
        dc.MoveTo(30, 5);
        dc.LineTo(30, 25);
    }
    // Width 3 on row 10 covers rows 9 to 11. The loop also looks at rows 8 and 12, so a run that
    // is too wide fails as well.
    for (int y = 8; y <= 12; ++y)
        EXPECT_EQ(IsSet(image, 12, y), y >= 9 && y <= 11) << y;
    EXPECT_FALSE(IsSet(image, 20, 10)); // the end point is left out
    // An even width has no middle: the run starts on the line's own column, 30, and the extra
    // pixel goes to the right, 31.
    for (int x = 28; x <= 32; ++x)
        EXPECT_EQ(IsSet(image, x, 15), x == 30 || x == 31) << x;

    QImage twice = BlankImage();
    {
        ImageSurface dc(twice);
        dc.SetPen(PenStyle::Solid, kBlue);
        dc.SetPenWidth(3);
        dc.SetRasterOp(RasterOp::XorPen);
        // The second pass has to touch the same pixels as often as the first for exclusive-or to
        // cancel. A slanted line is used because its runs shift sideways from step to step.
        for (int pass = 0; pass < 2; ++pass) {
            dc.MoveTo(2, 3);
            dc.LineTo(37, 26);
        }
    }
    EXPECT_EQ(twice, BlankImage());
}

} // namespace
} // namespace nokra
