#pragma once

#include "platform/Colour.h"

#include <QString>
#include <cstdint>
#include <vector>

class QImage;

namespace nokra {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct TextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

enum class PenStyle { Solid, Dash, Null };
enum class BrushStyle { Solid, Null };
// CopyPen paints the pen colour; XorPen combines it with the pixel by
// exclusive-or, so a line drawn twice vanishes; MergePen ORs it in, so
// overlapping strokes brighten.
enum class RasterOp { CopyPen, XorPen, MergePen };

// Light values on a square grid of pixels, for Surface::Wash: node (i, j)
// stands at pixel (left + i * step, top + j * step).
struct LightGrid {
    int left = 0;
    int top = 0;
    int step = 1;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> weights; // row by row: 0 leaves a pixel, 255 paints it
    // Only pixels whose centre lies inside this disc are washed; a radius of
    // 0 washes the grid's whole rectangle.
    double discX = 0;
    double discY = 0;
    double discRadius = 0;
};

// One filled ellipse of a stack, its outline in its fill colour.
struct EllipseBand {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Colour colour = 0;
};

// Everything the sky layers draw goes through this interface, so a frame can
// be painted into an image without a window, or recorded call by call in tests.
//
// Pixel rules, whatever the implementation does inside:
// - coordinates are integer pixels, y downwards;
// - Rectangle, Ellipse and FillRect take a bounding box whose right and bottom
//   edges are excluded: (l, t, r, b) covers the pixels l..r-1, t..b-1;
// - LineTo draws from the current position and leaves out its end point;
// - drawing outside the surface is clipped; callers never check bounds;
// - TextOut places the top-left corner of the text at (x, y), with no
//   background fill.
class Surface {
public:
    virtual ~Surface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Width-1 pen for lines and outlines; Null draws no outline.
    virtual void SetPen(PenStyle style, Colour colour) = 0;
    // Fill of rectangles, ellipses and polygons; Null leaves them hollow.
    virtual void SetBrush(BrushStyle style, Colour colour) = 0;
    // Applies to lines and outlines.
    virtual void SetRasterOp(RasterOp op) = 0;
    // Lines of a pen wider than one pixel have round ends and are centred on
    // their path; SetPen keeps the width.
    virtual void SetPenWidth(int width) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void FillRect(int left, int top, int right, int bottom, Colour colour) = 0;
    virtual void Polygon(const std::vector<Point>& points) = 0;
    virtual void SetPixel(int x, int y, Colour colour) = 0;
    // An anti-aliased filled disc centred on the middle of pixel (x, y), its
    // edge pixels blended with what is there: the stars of a large chart.
    virtual void SoftDisc(double x, double y, double diameter, Colour colour) = 0;
    // Mixes colour into the pixels of the grid's rectangle by the weights,
    // interpolated between nodes: a soft glow such as the Milky Way's band.
    virtual void Wash(const LightGrid& grid, Colour colour) = 0;

    virtual void SetTextColour(Colour colour) = 0;
    // Label face "MS Pゴシック" at a size in tenths of a point.
    virtual void SetFontSize(int tenthsOfPoint) = 0;
    // Multiplies the sizes SetFontSize sets from now on (ChartTextScale):
    // a surface that measures with a fixed cell keeps its cell.
    virtual void SetTextScale(double scale) { (void)scale; }
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual TextSize GetTextExtent(const QString& text) = 0;

    // Copies a picture with its top-left corner at (x, y).
    virtual void DrawImage(int x, int y, const QImage& image) = 0;

    // Fills the ellipses in order, each over the last, pen and brush in its
    // colour: the sky's gradation bands. A surface may write each pixel once
    // only, to the same picture.
    virtual void FillEllipseStack(const std::vector<EllipseBand>& bands)
    {
        for (const EllipseBand& band : bands) {
            SetPen(PenStyle::Solid, band.colour);
            SetBrush(BrushStyle::Solid, band.colour);
            Ellipse(band.left, band.top, band.right, band.bottom);
        }
    }
};

// Writes text centred on (x, y) by its measured extent (integer halves).
inline void TextCentredOn(Surface& dc, int x, int y, const QString& text)
{
    const TextSize size = dc.GetTextExtent(text);
    dc.TextOut(x - size.width / 2, y - size.height / 2, text);
}

} // namespace nokra
