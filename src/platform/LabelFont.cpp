#include "platform/LabelFont.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace nokra {

int LabelPixelSize(int tenthsOfPoint)
{
    // Rounded like the point-size font creation of the handheld: tenths of a
    // point times 96 dots per inch over 720 tenths per inch.
    return (tenthsOfPoint * 96 + 360) / 720;
}

double ChartTextScale(int chartDiameter, int logicalDpi)
{
    constexpr double kReadingOverHandheld = 95.0 / 75.0;
    if (chartDiameter <= kHandheldChart)
        return 1.0;
    return kReadingOverHandheld * std::clamp(logicalDpi, 48, 480) / 96.0;
}

int ScaledFontTenths(int tenthsOfPoint, double scale)
{
    return static_cast<int>(std::lround(tenthsOfPoint * std::clamp(scale, 1.0, 64.0)));
}

QFont LabelFont(int tenthsOfPoint)
{
    static std::once_flag substituted;
    std::call_once(substituted, [] {
        QFont::insertSubstitutions(
            QString::fromUtf8(kLabelFaceName),
            QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
    });
    QFont font(QString::fromUtf8(kLabelFaceName));
    font.setPixelSize(qMax(1, LabelPixelSize(tenthsOfPoint)));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace nokra
