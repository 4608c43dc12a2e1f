#pragma once

#include "platform/Surface.h"

#include <string>
#include <vector>

namespace nokra {

// A surface that draws nothing and logs every call as one line of text, such
// as "Ellipse 8 8 13 13" or "TextOut 4 5 Orion", so that tests can assert
// the exact geometry a layer produces. Text is measured with a fixed cell:
// every character is charWidth wide and lineHeight high.
class RecordingSurface final : public Surface {
public:
    RecordingSurface(int width, int height, int charWidth = 8, int lineHeight = 12);

    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void SetPen(PenStyle style, Colour colour) override;
    void SetBrush(BrushStyle style, Colour colour) override;
    void SetRasterOp(RasterOp op) override;
    void SetPenWidth(int width) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom, Colour colour) override;
    void Polygon(const std::vector<Point>& points) override;
    void SetPixel(int x, int y, Colour colour) override;
    void SoftDisc(double x, double y, double diameter, Colour colour) override;
    void Wash(const LightGrid& grid, Colour colour) override;
    void SetTextColour(Colour colour) override;
    void SetFontSize(int tenthsOfPoint) override;
    void TextOut(int x, int y, const QString& text) override;
    TextSize GetTextExtent(const QString& text) override;
    void DrawImage(int x, int y, const QImage& image) override;

private:
    void Log(std::string line) { calls_.push_back(std::move(line)); }

    int width_;
    int height_;
    int charWidth_;
    int lineHeight_;
    std::vector<std::string> calls_;
};

// "#RRGGBB" for a colour, as the recording surface logs it.
std::string ColourText(Colour colour);

} // namespace nokra
