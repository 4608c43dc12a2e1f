#pragma once

#include <QImage>

class QIODevice;

namespace nokra {

// A picture shown for a tapped object: a JPEG picture read from the device
// by libjpeg. A null image when it is missing (error empty), damaged (the
// library's message in error), or larger than a picture on the window can
// need (64 M pixels, refused from its header; files over 256 MB are not
// read at all).
QImage ReadTapPicture(QIODevice& device, QString& error);
QImage ReadTapPicture(const QString& path, QString& error);

} // namespace nokra
