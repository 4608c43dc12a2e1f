/*
 * Writes bytes to a path in one go, and encodes pictures to bytes first.
 */
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace nokra {

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        return device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && device.write(bytes) == bytes.size();
    }
    // The bytes go to a temporary file that commit() renames into place; without the commit it is
    // discarded.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePng(const QImage& image, const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding finishes in memory, so a failure there never touches the path.
    return !image.isNull() && QImageWriter(&buffer, "png").write(image) && WriteWholeFile(path, png);
}

} // namespace nokra
