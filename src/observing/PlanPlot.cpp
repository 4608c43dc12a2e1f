/*
 * Paints a night's plan as an image of altitude against time. Two mappings carry the drawing: x
 * turns minutes after the start of the dark hours into pixels, and y turns degrees into pixels,
 * held to 0 to 90. Later painting covers earlier, so the shading and grid come first, then the
 * altitude line and the curves, and the frame last.
 */
#include "observing/PlanPlot.h"

#include "settings/PlaceTime.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace nokra {
namespace {

// Distinct hues for the curves, readable on a dark ground.
QColor CurveColour(int i) { return QColor::fromHsv((i * 47) % 360, 170, 255); }

} // namespace

QImage PlanPicture(const NightPlan& plan, const ViewSettings& place, int width, int height)
{
    // The lower limits keep the plot area positive after the margins: at 200 by 150 it is still
    // 110 by 70.
    QImage image(std::clamp(width, 200, 4000), std::clamp(height, 150, 3000), QImage::Format_RGB32);
    image.fill(QColor(8, 8, 24));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(60, 30, image.width() - 90, image.height() - 80);
    if (plan.minutes <= 0) {
        painter.setPen(QColor(220, 220, 220));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("No astronomical night"));
        return image;
    }
    // An hour of twilight either side of the dark hours.
    const int margin = 60;
    // With 600 dark minutes the span is 720, so dusk lies at 60/720 of the width and dawn at
    // 660/720.
    const int span = plan.minutes + 2 * margin;
    const auto x = [&](double minute) { return area.left() + (minute + margin) / span * area.width(); };
    const auto y = [&](double altitude) {
        return area.bottom() - std::clamp(altitude, 0.0, 90.0) / 90 * area.height();
    };
    painter.fillRect(QRectF(area.left(), area.top(), x(0) - area.left(), area.height()), QColor(40, 40, 80));
    painter.fillRect(QRectF(x(plan.minutes), area.top(), area.right() - x(plan.minutes), area.height()),
                     QColor(40, 40, 80));
    painter.setPen(QColor(90, 90, 120));
    for (int altitude = 0; altitude <= 90; altitude += 15) {
        painter.drawLine(QPointF(area.left(), y(altitude)), QPointF(area.right(), y(altitude)));
        painter.drawText(QRectF(0, y(altitude) - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1°").arg(altitude));
    }
    // Whole local hours along the bottom.
    const astro::DateTime first = astro::MinutesAfter(plan.start, -margin);
    const astro::DateTime firstLocal = LocalTimeOf(place, first);
    // Minutes here count from the left edge, not from dusk. If the edge falls at 17:20 local time,
    // the first mark is 40 minutes in; at 17:00 the outer remainder makes it 0 instead of 60.
    for (int minute = (60 - firstLocal.minute) % 60; minute <= span; minute += 60) {
        const double px = area.left() + static_cast<double>(minute) / span * area.width();
        painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + 5));
        const astro::DateTime local = LocalTimeOf(place, astro::MinutesAfter(first, minute));
        painter.drawText(QRectF(px - 20, area.bottom() + 6, 40, 16), Qt::AlignCenter,
                         QStringLiteral("%1").arg(local.hour, 2, 10, QLatin1Char('0')));
    }
    QPen dashed(QColor(200, 200, 120));
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPointF(area.left(), y(plan.minAltitudeDeg)), QPointF(area.right(), y(plan.minAltitudeDeg)));
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        const PlanItem& item = plan.items[i];
        QPainterPath path;
        // Breaks the curve while the object is below the horizon. Because y holds negative
        // altitudes at 0, the line would otherwise run along the bottom edge.
        bool drawing = false;
        for (std::size_t k = 0; k < item.curve.size(); ++k) {
            const double altitude = item.curve[k];
            // Sample 30 stands 60 minutes after dusk.
            const QPointF p(x(static_cast<double>(k) * kPlanStepMinutes), y(altitude));
            if (altitude < 0) {
                drawing = false;
            } else if (!drawing) {
                path.moveTo(p);
                drawing = true;
            } else {
                path.lineTo(p);
            }
        }
        painter.setPen(QPen(CurveColour(static_cast<int>(i)), 2));
        painter.drawPath(path);
        const double bestX = x(astro::MinutesBetween(plan.start, item.best));
        painter.drawText(QPointF(bestX + 3, y(item.bestAltitudeDeg) - 4), item.name);
    }
    painter.setPen(QColor(220, 220, 220));
    painter.drawRect(area);
    return image;
}

} // namespace nokra
