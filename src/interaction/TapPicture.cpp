#include "interaction/TapPicture.h"

#include "userdata/JpegFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace nokra {
namespace {

// A JPEG of 64 M pixels at the highest quality stays well below this.
constexpr qint64 kLargestPictureFileBytes = 256LL * 1024 * 1024;

} // namespace

QImage ReadTapPicture(QIODevice& device, QString& error)
{
    error.clear();
    if (device.size() > kLargestPictureFileBytes) {
        error = QCoreApplication::translate("TapPicture", "The picture file is too large");
        return {};
    }
    return DecodeJpeg(device.readAll(), error);
}

QImage ReadTapPicture(const QString& path, QString& error)
{
    error.clear();
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return ReadTapPicture(file, error);
}

} // namespace nokra
