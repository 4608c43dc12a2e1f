#include "interaction/TapPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace nokra {
namespace {

constexpr qint64 kLargestPicturePixels = 64LL * 1024 * 1024;

} // namespace

QImage ReadTapPicture(QIODevice& device)
{
    QImageReader reader(&device, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kLargestPicturePixels)
        return {};
    return reader.read();
}

QImage ReadTapPicture(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return ReadTapPicture(file);
}

} // namespace nokra
