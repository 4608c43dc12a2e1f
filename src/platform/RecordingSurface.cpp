/*
 * Turns drawing calls into lines of text: the call's name, then its numbers, each after a space,
 * then a colour or text where there is one. Pen, brush, font and raster settings are logged like
 * the shapes and not remembered, so a shape's line does not tell which pen drew it; the order of
 * the lines does. Coordinates are neither clipped nor checked.
 */
#include "platform/RecordingSurface.h"

#include <QImage>
#include <algorithm>
#include <cstdio>

namespace nokra {
namespace {

// The space comes before each number, so the result attaches directly to a name: "MoveTo" with {4,
// 5} becomes "MoveTo 4 5".
std::string Join(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out += ' ';
        out += std::to_string(v);
    }
    return out;
}

const char* PenName(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Null: return "null";
    }
    // Reached only by a value that is none of the enumerators above.
    return "?";
}

} // namespace

std::string ColourText(Colour colour)
{
    // Exactly enough for '#', six digits and the terminating zero, given components up to 255.
    // Components 255, 128 and 0 give "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
    return text;
}

RecordingSurface::RecordingSurface(int width, int height, int charWidth, int lineHeight)
    : width_(width), height_(height), charWidth_(charWidth), lineHeight_(lineHeight)
{
}

void RecordingSurface::SetPen(PenStyle style, Colour colour)
{
    Log(std::string("SetPen ") + PenName(style) + " " + ColourText(colour));
}

void RecordingSurface::SetBrush(BrushStyle style, Colour colour)
{
    Log(std::string("SetBrush ") + (style == BrushStyle::Null ? "null" : "solid") + " " + ColourText(colour));
}

void RecordingSurface::SetPenWidth(int width) { Log("SetPenWidth " + std::to_string(width)); }

void RecordingSurface::SetRasterOp(RasterOp op)
{
    // Whatever is neither XorPen nor MergePen is logged as "copy".
    Log(std::string("SetRasterOp ") + (op == RasterOp::XorPen ? "xor" : op == RasterOp::MergePen ? "merge" : "copy"));
}

void RecordingSurface::MoveTo(int x, int y) { Log("MoveTo" + Join({x, y})); }
void RecordingSurface::LineTo(int x, int y) { Log("LineTo" + Join({x, y})); }

void RecordingSurface::Rectangle(int left, int top, int right, int bottom)
{
    Log("Rectangle" + Join({left, top, right, bottom}));
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom)
{
    Log("Ellipse" + Join({left, top, right, bottom}));
}

void RecordingSurface::FillRect(int left, int top, int right, int bottom, Colour colour)
{
    Log("FillRect" + Join({left, top, right, bottom}) + " " + ColourText(colour));
}

void RecordingSurface::Polygon(const std::vector<Point>& points)
{
    // The points run on as a flat list: (1,2) and (3,4) give "Polygon 1 2 3 4", and an empty list
    // gives the bare name.
    std::string line = "Polygon";
    for (const Point& p : points)
        line += Join({p.x, p.y});
    Log(std::move(line));
}

void RecordingSurface::SetPixel(int x, int y, Colour colour)
{
    Log("SetPixel" + Join({x, y}) + " " + ColourText(colour));
}

void RecordingSurface::SoftDisc(double x, double y, double diameter, Colour colour)
{
    // Rounding is part of the log: a disc at 3.14, 2.5 with diameter 1.5 starts "SoftDisc 3.1 2.5
    // 1.50", so smaller differences do not show.
    Log(QString::asprintf("SoftDisc %.1f %.1f %.2f ", x, y, diameter).toStdString() + ColourText(colour));
}

void RecordingSurface::Wash(const LightGrid& grid, Colour colour)
{
    // The grid's place and how many of its nodes give light.
    const auto lit = std::count_if(grid.weights.begin(), grid.weights.end(), [](std::uint8_t w) { return w != 0; });
    Log("Wash" + Join({grid.left, grid.top, grid.step, grid.columns, grid.rows, static_cast<int>(lit)}) + " "
        + ColourText(colour));
}

void RecordingSurface::SetTextColour(Colour colour) { Log("SetTextColour " + ColourText(colour)); }
void RecordingSurface::SetFontSize(int tenthsOfPoint) { Log("SetFontSize" + Join({tenthsOfPoint})); }

void RecordingSurface::TextOut(int x, int y, const QString& text)
{
    // The text goes last and unquoted, in UTF-8, so spaces inside it stay readable as part of it.
    Log("TextOut" + Join({x, y}) + " " + text.toStdString());
}

// Measuring leaves no line in the log. The width counts UTF-16 units: with the default cell
// "Orion" is 40 by 12, and a surrogate pair is as wide as two characters.
TextSize RecordingSurface::GetTextExtent(const QString& text)
{
    return {charWidth_ * static_cast<int>(text.size()), lineHeight_};
}

void RecordingSurface::DrawImage(int x, int y, const QImage& image)
{
    // Of the picture just the size is logged, so two pictures of equal size look the same here.
    Log("DrawImage" + Join({x, y, image.width(), image.height()}));
}

} // namespace nokra
