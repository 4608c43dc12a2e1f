#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace nokra {

// Writes a whole file or nothing: a regular file at path is replaced only
// once the new one is complete, and stays as it was when writing fails (a
// full disk, a folder that cannot be written). A device or a pipe is written
// to directly, since a new file renamed over it would take its place. False
// when not every byte was written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same for a picture, as PNG.
bool WritePng(const QImage& image, const QString& path);

} // namespace nokra
