#pragma once

#include "platform/Surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <optional>

namespace nokra {

// The surface over an off-screen image (the frame bitmap). Lines, pixels,
// rectangles and ellipses are written straight into the image's scan lines,
// where the pixel rules are exact; polygons, text and pictures go through an
// aliased QPainter. The image must stay alive, and must not be touched by
// anyone else, while the surface exists.
class ImageSurface final : public Surface {
public:
    explicit ImageSurface(QImage& image);
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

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
    void SetTextScale(double scale) override { textScale_ = scale; }
    void TextOut(int x, int y, const QString& text) override;
    TextSize GetTextExtent(const QString& text) override;

    void DrawImage(int x, int y, const QImage& image) override;
    void FillEllipseStack(const std::vector<EllipseBand>& bands) override;

    // Pens up to this width are walked as runs across the line in the scan
    // lines; wider ones are stroked by QPainter with round ends.
    static constexpr int kWidestWalkedPen = 4;

    // Length of the on and off runs of the dashed pen, in pixels.
    static constexpr int kDashOn = 6;
    static constexpr int kDashOff = 4;

private:
    struct Span {
        int from;
        int to; // inclusive
    };
    // The pixel runs of an ellipse's rows, computed row by row.
    class EllipseRows {
    public:
        EllipseRows(int left, int top, int right, int bottom);
        Span At(int y) const; // a row inside the box
        std::optional<Span> Row(int y) const; // none outside the box

    private:
        int left_, top_, right_, bottom_;
        double cx_, cy_, rx_, ry_;
        int middleFrom_, middleTo_;
    };
    void PlotPenPixel(int x, int y);
    void ApplyShapePen();
    const QFontMetrics& Metrics();

    QImage& image_;
    uchar* bits_;
    qsizetype bytesPerLine_;
    int width_;
    int height_;
    QPainter painter_;

    PenStyle penStyle_ = PenStyle::Solid;
    Colour penColour_ = 0;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Colour brushColour_ = Rgb(255, 255, 255);
    RasterOp rasterOp_ = RasterOp::CopyPen;
    int penWidth_ = 1;
    Point position_;
    int dashPhase_ = 0;

    Colour textColour_ = 0;
    QFont font_;
    std::optional<QFontMetrics> metrics_; // of font_, set with it
    double textScale_ = 1.0; // see SetTextScale
};

} // namespace nokra
