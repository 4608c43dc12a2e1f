#include "platform/ImageSurface.h"

#include "platform/LabelFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace nokra {
namespace {

QRgb ToQRgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

constexpr int kDefaultFontTenths = 75;

} // namespace

ImageSurface::ImageSurface(QImage& image) : image_(image)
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

void ImageSurface::SetPenWidth(int width) { penWidth_ = std::max(1, width); }

void ImageSurface::MoveTo(int x, int y)
{
    position_ = {x, y};
    dashPhase_ = 0;
}

inline void ImageSurface::PlotPenPixel(int x, int y)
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
    else if (rasterOp_ == RasterOp::MergePen)
        *pixel = 0xFF000000u | *pixel | ToQRgb(penColour_);
    else
        *pixel = ToQRgb(penColour_);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ImageSurface::LineTo(int x, int y)
{
    const Point from = position_;
    position_ = {x, y};
    if (penStyle_ == PenStyle::Null)
        return;
    if (penWidth_ > kWidestWalkedPen) {
        // A very wide pen: a round-ended stroke, painted by QPainter, which
        // clips it to the picture before it rasterises.
        QPen pen(ToQColor(penColour_), penWidth_, penStyle_ == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter_.setPen(pen);
        painter_.setCompositionMode(rasterOp_ == RasterOp::MergePen ? QPainter::RasterOp_SourceOrDestination
                                    : rasterOp_ == RasterOp::XorPen ? QPainter::RasterOp_SourceXorDestination
                                                                    : QPainter::CompositionMode_SourceOver);
        painter_.drawLine(QLineF(from.x, from.y, x, y));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // Bresenham along the major axis; the end point itself is not drawn.
    // Pixel i of n lies at major + i on the major axis and minor + k(i) on
    // the other, k(i) = ceil((2 i d - n) / 2n), so the walk can start at the
    // first pixel on the surface and stop after the last: a line far longer
    // than the picture costs no more than the picture. Wide arithmetic keeps
    // any pair of int end points exact.
    const std::int64_t dx = std::abs(std::int64_t(x) - from.x);
    const std::int64_t dy = std::abs(std::int64_t(y) - from.y);
    const bool xMajor = dx >= dy;
    const std::int64_t n = xMajor ? dx : dy;
    const std::int64_t d = xMajor ? dy : dx;
    const int majorStep = (xMajor ? x >= from.x : y >= from.y) ? 1 : -1;
    const int minorStep = (xMajor ? y >= from.y : x >= from.x) ? 1 : -1;
    const std::int64_t major0 = xMajor ? from.x : from.y;
    const std::int64_t minor0 = xMajor ? from.y : from.x;
    const std::int64_t majorSize = xMajor ? width_ : height_;

    // The steps whose major coordinate lies on the surface.
    std::int64_t first = majorStep > 0 ? -major0 : major0 - (majorSize - 1);
    std::int64_t last = majorStep > 0 ? majorSize - 1 - major0 : major0;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, n - 1);

    const int startPhase = dashPhase_;
    constexpr int kDashPeriod = kDashOn + kDashOff;
    if (first <= last) {
        // The products reach past 64 bits for lines across the int range.
        using Wide = __int128;
        const auto ceilDiv = [](Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
        const Wide k = ceilDiv(2 * Wide(first) * d - n, 2 * Wide(n));
        std::int64_t error = static_cast<std::int64_t>(2 * Wide(d) - n + 2 * Wide(first) * d - 2 * Wide(n) * k);
        std::int64_t major = major0 + majorStep * first;
        std::int64_t minor = static_cast<std::int64_t>(minor0 + minorStep * k);
        // A pen a few pixels wide lays a run of its width across the line at
        // each step (each pixel once, so exclusive-or lines still vanish
        // when drawn twice); a one-pixel pen lays the pixel itself.
        const int below = (penWidth_ - 1) / 2, above = penWidth_ / 2;
        const std::int64_t minorSize = xMajor ? height_ : width_;
        for (std::int64_t i = first; i <= last; ++i) {
            dashPhase_ = static_cast<int>((startPhase + i) % kDashPeriod);
            if (penWidth_ == 1) {
                if (xMajor)
                    PlotPenPixel(static_cast<int>(major),
                                 static_cast<int>(std::clamp<std::int64_t>(minor, -1, height_)));
                else
                    PlotPenPixel(static_cast<int>(std::clamp<std::int64_t>(minor, -1, width_)),
                                 static_cast<int>(major));
            } else if (minor + above >= 0 && minor - below < minorSize) {
                const int phase = dashPhase_;
                for (int o = -below; o <= above; ++o) {
                    dashPhase_ = phase;
                    const auto across = static_cast<int>(minor + o);
                    if (xMajor)
                        PlotPenPixel(static_cast<int>(major), across);
                    else
                        PlotPenPixel(across, static_cast<int>(major));
                }
            }
            if (error > 0) {
                minor += minorStep;
                error -= 2 * n;
            }
            error += 2 * d;
            major += majorStep;
        }
    }
    // The dash pattern runs on as if every pixel had been walked.
    dashPhase_ = static_cast<int>((startPhase + n) % kDashPeriod);
}

namespace {

// Four pixels' worth of 32-bit lanes: the compiler's vectors, the same
// arithmetic on x86 and ARM.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

// A run of one colour, four pixels at a time: the background of a large
// chart is millions of them each frame.
void FillRow(QRgb* from, QRgb* to, QRgb value)
{
    const Lanes four{value, value, value, value};
    for (; to - from >= 4; from += 4)
        std::memcpy(from, &four, sizeof four);
    std::fill(from, to, value);
}

} // namespace

void ImageSurface::FillRect(int left, int top, int right, int bottom, Colour colour)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, width_);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, height_);
    const QRgb value = ToQRgb(colour);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
        FillRow(row + x0, row + std::max(x0, x1), value);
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
    if (std::int64_t(right) - left == 1 || std::int64_t(bottom) - top == 1) {
        // A one-pixel-wide box is a single line of pen pixels.
        MoveTo(left, top);
        const std::int64_t w = std::int64_t(right) - left;
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
                dashPhase_ = static_cast<int>(((std::int64_t(y) - top) * w + (x - left)) % (kDashOn + kDashOff));
                PlotPenPixel(x, y);
            }
        return;
    }
    // The closed outline visits every border pixel exactly once, so an
    // exclusive-or rectangle drawn twice vanishes too.
    // The outline's lines are clipped to the surface by LineTo.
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

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ImageSurface::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const EllipseRows rows(left, top, right, bottom);
    const bool outlined = penStyle_ != PenStyle::Null;
    const bool filled = brushStyle_ != BrushStyle::Null;
    const PenStyle savedStyle = penStyle_;
    // A dashed outline is dashed along its perimeter: its pixels are
    // gathered and ordered by their angle around the centre first.
    const bool dashed = savedStyle == PenStyle::Dash;
    std::vector<Point> outline;
    penStyle_ = PenStyle::Solid;
    // Only the rows and columns on the surface are visited, so an ellipse
    // far larger than the picture costs no more than the picture.
    const int firstRow = std::max(top, 0);
    const int endRow = std::min(bottom, height_);
    for (int y = firstRow; y < endRow; ++y) {
        const Span span = rows.At(y);
        const std::optional<Span> above = rows.Row(y - 1);
        const std::optional<Span> below = rows.Row(y + 1);
        // The pixels of a row that are not on the outline form one run in
        // its middle: inside the row's own ends and inside the rows above
        // and below. The rest of the row is outline.
        int innerFrom = span.to + 1;
        int innerTo = span.to;
        if (above && below) {
            innerFrom = std::max({span.from + 1, above->from, below->from});
            innerTo = std::min({span.to - 1, above->to, below->to});
            if (innerFrom > innerTo) {
                innerFrom = span.to + 1;
                innerTo = span.to;
            }
        }
        const auto outlineRun = [&](int from, int to) {
            for (int x = std::max(from, 0); x <= std::min(to, width_ - 1); ++x) {
                if (!outlined) {
                    if (filled)
                        SetPixel(x, y, brushColour_);
                } else if (dashed) {
                    outline.push_back({x, y});
                } else {
                    PlotPenPixel(x, y);
                }
            }
        };
        outlineRun(span.from, innerFrom - 1);
        if (innerFrom <= innerTo) {
            if (filled) {
                const int from = std::max(innerFrom, 0);
                const int to = std::min(innerTo, width_ - 1);
                if (from <= to) {
                    auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
                    std::fill(row + from, row + to + 1, ToQRgb(brushColour_));
                }
            }
            outlineRun(innerTo + 1, span.to);
        }
    }
    penStyle_ = savedStyle;
    if (!outline.empty()) {
        const double cx = (double(left) + right - 1) / 2;
        const double cy = (double(top) + bottom - 1) / 2;
        std::sort(outline.begin(), outline.end(), [cx, cy](const Point& a, const Point& b) {
            return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
        });
        for (std::size_t i = 0; i < outline.size(); ++i) {
            dashPhase_ = static_cast<int>(i % (kDashOn + kDashOff));
            PlotPenPixel(outline[i].x, outline[i].y);
        }
    }
}

ImageSurface::EllipseRows::EllipseRows(int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom), cx_((double(left) + right) / 2),
      cy_((double(top) + bottom) / 2), rx_((double(right) - left) / 2), ry_((double(bottom) - top) / 2),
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

namespace {

// How far outside the surface a polygon may reach before it is clipped;
// the clipped edges then lie out of sight.
constexpr double kPolygonMargin = 64;

// Clips a polygon to a rectangle (Sutherland-Hodgman), one side at a time.
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& box)
{
    QPolygonF out = polygon;
    const auto clipSide = [&out](auto inside, auto cross) {
        QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (inside(a)) {
                out << a;
                if (!inside(b))
                    out << cross(a, b);
            } else if (inside(b)) {
                out << cross(a, b);
            }
        }
    };
    const auto atX = [](double x) {
        return
            [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto atY = [](double y) {
        return
            [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    clipSide([&](QPointF p) { return p.x() >= box.left(); }, atX(box.left()));
    clipSide([&](QPointF p) { return p.x() <= box.right(); }, atX(box.right()));
    clipSide([&](QPointF p) { return p.y() >= box.top(); }, atY(box.top()));
    clipSide([&](QPointF p) { return p.y() <= box.bottom(); }, atY(box.bottom()));
    return out;
}

} // namespace

void ImageSurface::Polygon(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    ApplyShapePen();
    const QRectF box(-kPolygonMargin, -kPolygonMargin, width_ + 2 * kPolygonMargin, height_ + 2 * kPolygonMargin);
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    bool reachesOut = false;
    for (const Point& p : points) {
        polygon << QPoint(p.x, p.y);
        reachesOut = reachesOut || !box.contains(QPointF(p.x, p.y));
    }
    if (!reachesOut) {
        painter_.drawPolygon(polygon);
        return;
    }
    // A polygon reaching far out is first cut down to the surface and its
    // margin, so its cost is that of the picture.
    const QPolygonF clipped = ClipPolygon(QPolygonF(polygon), box);
    if (clipped.size() >= 2)
        painter_.drawPolygon(clipped);
}

void ImageSurface::SetPixel(int x, int y, Colour colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = ToQRgb(colour);
}

void ImageSurface::SoftDisc(double x, double y, double diameter, Colour colour)
{
    // Each pixel takes the share of it the disc covers, estimated from the
    // distance of its centre to the disc's edge: cheap enough for thousands
    // of stars, and no pixel outside the disc's box is visited.
    const double r = std::max(0.5, diameter / 2);
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + r)));
    const int red = RedOf(colour), green = GreenOf(colour), blue = BlueOf(colour);
    // A disc smaller than a pixel lights its pixel by its area.
    const double small = diameter < 1 ? diameter * diameter : 1.0;
    // Pixels whose centre lies half a pixel inside the edge are covered
    // whole, those half a pixel outside not at all: only the ring between
    // takes a square root.
    const double whole = r > 0.5 ? (r - 0.5) * (r - 0.5) : -1.0;
    const double none = (r + 0.5) * (r + 0.5);
    const QRgb solid = qRgb(red, green, blue);
    for (int py = y0; py <= y1; ++py) {
        auto* row = reinterpret_cast<QRgb*>(bits_ + py * bytesPerLine_);
        const double dy = py + 0.5 - cy;
        for (int px = x0; px <= x1; ++px) {
            const double dx = px + 0.5 - cx;
            const double squared = dx * dx + dy * dy;
            if (squared >= none)
                continue;
            if (squared <= whole && small == 1.0) {
                row[px] = solid;
                continue;
            }
            const double cover = std::clamp(r + 0.5 - std::sqrt(squared), 0.0, 1.0) * small;
            if (cover <= 0)
                continue;
            const QRgb old = row[px];
            const auto mix = [cover](int from, int to) {
                return static_cast<int>(std::lround(from + (to - from) * cover));
            };
            row[px] = qRgb(mix(qRed(old), red), mix(qGreen(old), green), mix(qBlue(old), blue));
        }
    }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ImageSurface::FillEllipseStack(const std::vector<EllipseBand>& bands)
{
    // Each band paints exactly its rows' runs with a one-pixel copying pen,
    // so a pixel ends in the colour of the last band whose run holds it:
    // the rows are walked from the last band back, and each pixel is
    // written once. Any other pen draws band by band.
    if (penWidth_ != 1 || rasterOp_ != RasterOp::CopyPen) {
        Surface::FillEllipseStack(bands);
        return;
    }
    std::vector<std::optional<EllipseRows>> rows;
    rows.reserve(bands.size());
    int firstRow = height_, endRow = 0;
    for (const EllipseBand& b : bands) {
        if (b.right <= b.left || b.bottom <= b.top) {
            rows.emplace_back();
            continue;
        }
        rows.emplace_back(std::in_place, b.left, b.top, b.right, b.bottom);
        firstRow = std::min(firstRow, std::max(b.top, 0));
        endRow = std::max(endRow, std::min(b.bottom, height_));
    }
    std::vector<Span> covered, pieces, next;
    for (int y = firstRow; y < endRow; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
        covered.clear();
        for (std::size_t k = bands.size(); k-- > 0;) {
            const std::optional<Span> span = rows[k] ? rows[k]->Row(y) : std::nullopt;
            if (!span)
                continue;
            pieces.assign(1, Span{std::max(span->from, 0), std::min(span->to, width_ - 1)});
            for (const Span& c : covered) {
                next.clear();
                for (const Span& p : pieces) {
                    if (c.to < p.from || c.from > p.to) {
                        next.push_back(p);
                        continue;
                    }
                    if (p.from < c.from)
                        next.push_back({p.from, c.from - 1});
                    if (c.to < p.to)
                        next.push_back({c.to + 1, p.to});
                }
                pieces.swap(next);
            }
            const QRgb colour = ToQRgb(bands[k].colour);
            for (const Span& p : pieces)
                if (p.from <= p.to)
                    std::fill(row + p.from, row + p.to + 1, colour);
            // The runs written so far, merged: nested bands keep one.
            Span merged = *span;
            next.clear();
            for (const Span& c : covered) {
                if (c.to + 1 < merged.from || c.from > merged.to + 1)
                    next.push_back(c);
                else
                    merged = {std::min(merged.from, c.from), std::max(merged.to, c.to)};
            }
            next.push_back(merged);
            covered.swap(next);
        }
    }
    if (!bands.empty()) { // the pen and brush the band by band drawing leaves
        SetPen(PenStyle::Solid, bands.back().colour);
        SetBrush(BrushStyle::Solid, bands.back().colour);
    }
}

namespace {

// The wash's blend of four neighbouring pixels whose shares (16.16, at most
// 2^31) start at share and grow by slope: exactly the one-pixel blend.
void BlendFour(QRgb* pixels, std::uint32_t share, std::uint32_t slope, std::uint32_t colourRedBlue,
               std::uint32_t colourGreen)
{
    const Lanes shares = Lanes{share, share + slope, share + 2 * slope, share + 3 * slope} >> 16;
    const Lanes a = shares > 256u ? Lanes{256, 256, 256, 256} : shares;
    Lanes old;
    std::memcpy(&old, pixels, sizeof old);
    const Lanes keep = 256u - a;
    const Lanes redBlue = (((old & 0xFF00FFu) * keep + colourRedBlue * a) >> 8) & 0xFF00FFu;
    const Lanes green = (((old & 0x00FF00u) * keep + colourGreen * a) >> 8) & 0x00FF00u;
    const Lanes result = 0xFF000000u | redBlue | green;
    std::memcpy(pixels, &result, sizeof result);
}

} // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void ImageSurface::Wash(const LightGrid& grid, Colour colour)
{
    const auto columns = static_cast<std::size_t>(std::max(grid.columns, 0));
    if (grid.columns < 2 || grid.rows < 2 || grid.step < 1
        || grid.weights.size() < columns * static_cast<std::size_t>(grid.rows))
        return;
    const int step = grid.step;
    const int x0 = std::max(0, grid.left), x1 = std::min(width_ - 1, grid.left + (grid.columns - 1) * step);
    const int y0 = std::max(0, grid.top), y1 = std::min(height_ - 1, grid.top + (grid.rows - 1) * step);
    const std::uint32_t colourRedBlue = static_cast<std::uint32_t>(RedOf(colour)) << 16 | BlueOf(colour);
    const std::uint32_t colourGreen = static_cast<std::uint32_t>(GreenOf(colour)) << 8;
    // A pixel's interpolated weight is in units of 255 * step²; this brings
    // it to 0..256 with one multiplication.
    const std::int64_t full = 255LL * step * step;
    const std::int64_t toShare = ((std::int64_t{256} << 16) + full - 1) / full;
    // The weights of the nodes' columns interpolated to the current row.
    std::vector<int> across(columns);
    for (int py = y0; py <= y1; ++py) {
        int from = x0, to = x1;
        if (grid.discRadius > 0) {
            const double dy = py + 0.5 - grid.discY;
            if (std::abs(dy) >= grid.discRadius)
                continue;
            const double half = std::sqrt(grid.discRadius * grid.discRadius - dy * dy);
            from = std::max(from, static_cast<int>(std::ceil(grid.discX - half - 0.5)));
            to = std::min(to, static_cast<int>(std::floor(grid.discX + half - 0.5)));
        }
        if (from > to)
            continue;
        const int j = (py - grid.top) / step, fy = py - grid.top - j * step;
        const std::size_t upper = static_cast<std::size_t>(j) * columns;
        const std::size_t lower = static_cast<std::size_t>(std::min(j + 1, grid.rows - 1)) * columns;
        bool lit = false;
        for (std::size_t i = 0; i < columns; ++i) {
            across[i] = grid.weights[upper + i] * (step - fy) + grid.weights[lower + i] * fy;
            lit = lit || across[i] != 0;
        }
        if (!lit)
            continue;
        auto* row = reinterpret_cast<QRgb*>(bits_ + py * bytesPerLine_);
        // Node by node, so that the dark stretches between lit nodes cost
        // nothing.
        for (int i = (from - grid.left) / step; i < grid.columns - 1 && grid.left + i * step <= to; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (across[at] == 0 && across[at + 1] == 0)
                continue;
            const int first = std::max(from, grid.left + i * step);
            const int last = std::min(to, grid.left + (i + 1) * step - (i + 2 < grid.columns ? 1 : 0));
            // The share (0..256) runs linearly across the segment, in 16.16
            // fixed point; red and blue are mixed together in one word.
            std::int64_t share = (across[at] * step * toShare)
                                 + (first - grid.left - i * step) * (across[at + 1] - across[at]) * toShare;
            const std::int64_t slope = (across[at + 1] - across[at]) * toShare;
            const std::int64_t end = share + slope * (last - first);
            const auto blend = [&](int px, std::uint32_t a) {
                const std::uint32_t old = row[px];
                const std::uint32_t redBlue = (((old & 0xFF00FFu) * (256 - a) + colourRedBlue * a) >> 8) & 0xFF00FFu;
                const std::uint32_t greenOnly = (((old & 0x00FF00u) * (256 - a) + colourGreen * a) >> 8) & 0x00FF00u;
                row[px] = 0xFF000000u | redBlue | greenOnly;
            };
            constexpr std::int64_t kSaturated = std::int64_t{256} << 16;
            if (share >= kSaturated && end >= kSaturated) {
                // Fully covered: the colour itself, as the blend gives it.
                std::fill(row + first, row + last + 1, 0xFF000000u | (colourRedBlue | colourGreen));
            } else if (std::max(share, end) < std::int64_t{1} << 31) {
                // The common case in 32 bits, the same values, four pixels
                // at a time.
                auto share32 = static_cast<std::uint32_t>(share);
                const auto slope32 = static_cast<std::uint32_t>(slope);
                int px = first;
                for (; px + 3 <= last; px += 4, share32 += 4 * slope32)
                    BlendFour(row + px, share32, slope32, colourRedBlue, colourGreen);
                for (; px <= last; ++px, share32 += slope32)
                    blend(px, std::min<std::uint32_t>(256, share32 >> 16));
            } else {
                for (int px = first; px <= last; ++px, share += slope)
                    blend(px, static_cast<std::uint32_t>(std::min<std::int64_t>(256, share >> 16)));
            }
        }
    }
}

void ImageSurface::SetTextColour(Colour colour) { textColour_ = colour; }

void ImageSurface::SetFontSize(int tenthsOfPoint)
{
    font_ = LabelFont(ScaledFontTenths(tenthsOfPoint, textScale_));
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
    // A last glyph that reaches past its advance (a digit at some sizes)
    // counts too, so that right-aligned text is never cut at the edge.
    const QRect ink = metrics.boundingRect(text);
    return {std::max(metrics.horizontalAdvance(text), ink.x() + ink.width()), metrics.height()};
}

void ImageSurface::DrawImage(int x, int y, const QImage& image)
{
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(x, y), image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace nokra
