#include "platform/ImageSurface.h"

#include "platform/LabelFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nokra {
namespace {

QRgb ToQRgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

constexpr int kDefaultFontTenths = 75;

} // namespace

ImageSurface::ImageSurface(QImage& image)
    : image_(image)
{
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    // Take the scan-line pointer before the painter starts, so that no
    // detach happens while it paints.
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
    width_ = image_.width();
    height_ = image_.height();
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

ImageSurface::~ImageSurface() { painter_.end(); }

void ImageSurface::SetPen(PenStyle style, Colour colour)
{
    penStyle_ = style;
    penColour_ = colour;
    dashPhase_ = 0;
}

void ImageSurface::SetBrush(BrushStyle style, Colour colour)
{
    brushStyle_ = style;
    brushColour_ = colour;
}

void ImageSurface::SetRasterOp(RasterOp op) { rasterOp_ = op; }

void ImageSurface::MoveTo(int x, int y)
{
    position_ = {x, y};
    dashPhase_ = 0;
}

void ImageSurface::PlotPenPixel(int x, int y)
{
    // The dash pattern runs on along connected lines, whether or not the
    // pixel lands inside the image.
    if (penStyle_ == PenStyle::Dash) {
        const int phase = dashPhase_;
        dashPhase_ = (dashPhase_ + 1) % (kDashOn + kDashOff);
        if (phase >= kDashOn)
            return;
    }
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    auto* pixel = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_) + x;
    if (rasterOp_ == RasterOp::XorPen)
        *pixel = 0xFF000000u | ((*pixel ^ ToQRgb(penColour_)) & 0x00FFFFFFu);
    else
        *pixel = ToQRgb(penColour_);
}

void ImageSurface::LineTo(int x, int y)
{
    const Point from = position_;
    position_ = {x, y};
    if (penStyle_ == PenStyle::Null)
        return;
    // Bresenham along the major axis; the end point itself is not drawn.
    const int dx = std::abs(x - from.x);
    const int dy = std::abs(y - from.y);
    const int sx = x >= from.x ? 1 : -1;
    const int sy = y >= from.y ? 1 : -1;
    int px = from.x;
    int py = from.y;
    if (dx >= dy) {
        int error = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            PlotPenPixel(px, py);
            if (error > 0) {
                py += sy;
                error -= 2 * dx;
            }
            error += 2 * dy;
            px += sx;
        }
    } else {
        int error = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            PlotPenPixel(px, py);
            if (error > 0) {
                px += sx;
                error -= 2 * dy;
            }
            error += 2 * dx;
            py += sy;
        }
    }
}

void ImageSurface::FillRect(int left, int top, int right, int bottom, Colour colour)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, width_);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, height_);
    const QRgb value = ToQRgb(colour);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
        std::fill(row + x0, row + std::max(x0, x1), value);
    }
}

void ImageSurface::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const bool outlined = penStyle_ != PenStyle::Null;
    if (brushStyle_ != BrushStyle::Null) {
        if (outlined)
            FillRect(left + 1, top + 1, right - 1, bottom - 1, brushColour_);
        else
            FillRect(left, top, right, bottom, brushColour_);
    }
    if (!outlined)
        return;
    if (right - left == 1 || bottom - top == 1) {
        // A one-pixel-wide box is a single line of pen pixels.
        MoveTo(left, top);
        dashPhase_ = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                PlotPenPixel(x, y);
        return;
    }
    // The closed outline visits every border pixel exactly once, so an
    // exclusive-or rectangle drawn twice vanishes too.
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
}

void ImageSurface::ApplyShapePen()
{
    if (penStyle_ == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
    } else {
        QPen pen(ToQColor(penColour_));
        pen.setWidth(1);
        pen.setCosmetic(true);
        if (penStyle_ == PenStyle::Dash)
            pen.setDashPattern({double(kDashOn), double(kDashOff)});
        painter_.setPen(pen);
    }
    if (brushStyle_ == BrushStyle::Null)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(ToQColor(brushColour_));
    painter_.setCompositionMode(rasterOp_ == RasterOp::XorPen ? QPainter::RasterOp_SourceXorDestination
                                                              : QPainter::CompositionMode_SourceOver);
}

void ImageSurface::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const EllipseRows rows(left, top, right, bottom);
    const bool outlined = penStyle_ != PenStyle::Null;
    const bool filled = brushStyle_ != BrushStyle::Null;
    const PenStyle savedStyle = penStyle_;
    penStyle_ = PenStyle::Solid; // an ellipse outline is drawn solid
    // Only the rows and columns on the surface are visited, so an ellipse
    // far larger than the picture costs no more than the picture.
    const int firstRow = std::max(top, 0);
    const int endRow = std::min(bottom, height_);
    for (int y = firstRow; y < endRow; ++y) {
        const Span span = rows.At(y);
        const std::optional<Span> above = rows.Row(y - 1);
        const std::optional<Span> below = rows.Row(y + 1);
        const auto inside = [](const std::optional<Span>& row, int x) { return row && x >= row->from && x <= row->to; };
        const int firstColumn = std::max(span.from, 0);
        const int lastColumn = std::min(span.to, width_ - 1);
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const bool edge = x == span.from || x == span.to || !inside(above, x) || !inside(below, x);
            if (edge && outlined)
                PlotPenPixel(x, y);
            else if (filled)
                SetPixel(x, y, brushColour_);
        }
    }
    penStyle_ = savedStyle;
}

ImageSurface::EllipseRows::EllipseRows(int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom), cx_((left + right) / 2.0), cy_((top + bottom) / 2.0),
      rx_((right - left) / 2.0), ry_((bottom - top) / 2.0),
      middleFrom_(static_cast<int>(std::floor(cx_ - 0.5))), middleTo_(static_cast<int>(std::ceil(cx_ - 0.5)))
{
}

ImageSurface::Span ImageSurface::EllipseRows::At(int y) const
{
    // A pixel belongs to the ellipse when its centre lies inside the ellipse
    // inscribed in the box. Each row keeps at least its middle pixel(s), so
    // the shape touches all four sides of the box.
    const double dy = (y + 0.5 - cy_) / ry_;
    const double half = rx_ * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    Span span{static_cast<int>(std::ceil(cx_ - half - 0.5)), static_cast<int>(std::floor(cx_ + half - 0.5))};
    span.from = std::max(span.from, left_);
    span.to = std::min(span.to, right_ - 1);
    if (span.from > span.to)
        span = {middleFrom_, middleTo_};
    return span;
}

std::optional<ImageSurface::Span> ImageSurface::EllipseRows::Row(int y) const
{
    if (y < top_ || y >= bottom_)
        return std::nullopt;
    return At(y);
}

void ImageSurface::Polygon(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    ApplyShapePen();
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    painter_.drawPolygon(polygon);
}

void ImageSurface::SetPixel(int x, int y, Colour colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = ToQRgb(colour);
}

void ImageSurface::SetTextColour(Colour colour) { textColour_ = colour; }

void ImageSurface::SetFontSize(int tenthsOfPoint)
{
    font_ = LabelFont(tenthsOfPoint);
    metrics_.emplace(font_);
}

const QFontMetrics& ImageSurface::Metrics()
{
    if (!metrics_)
        SetFontSize(kDefaultFontTenths);
    return *metrics_;
}

void ImageSurface::TextOut(int x, int y, const QString& text)
{
    const int ascent = Metrics().ascent();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setFont(font_);
    painter_.setPen(ToQColor(textColour_));
    painter_.drawText(QPoint(x, y + ascent), text);
}

TextSize ImageSurface::GetTextExtent(const QString& text)
{
    const QFontMetrics& metrics = Metrics();
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void ImageSurface::DrawImage(int x, int y, const QImage& image)
{
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(x, y), image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace nokra
