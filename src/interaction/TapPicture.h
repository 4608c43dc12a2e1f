#pragma once

#include <QImage>

class QIODevice;

namespace nokra {

// A picture shown for a tapped object: a JPEG picture read from the device,
// or a null image when it is not one, is damaged, or is larger than a
// picture on the window can need (64 M pixels); nothing is decoded then.
QImage ReadTapPicture(QIODevice& device);
QImage ReadTapPicture(const QString& path);

} // namespace nokra
