/*
 * Reduces pictures and single colours to red by moving the brightest component into red, and reads
 * from the application whether that view is on.
 */
#include "platform/RedPicture.h"

#include <QCoreApplication>
#include <QVariant>

#include <algorithm>

namespace nokra {

QImage RedOnly(QImage picture)
{
    // The loop treats each row as QRgb values, which needs 32 bits a pixel with colour not
    // premultiplied by alpha.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgba(std::max({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}), 0, 0, qAlpha(row[x]));
    }
    return picture;
}

QColor RedOnly(const QColor& colour)
{
    return {std::max({colour.red(), colour.green(), colour.blue()}), 0, 0, colour.alpha()};
}

bool RedViewOn()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the answer is false.
    return app != nullptr && app->property(kRedView).toBool();
}

} // namespace nokra
