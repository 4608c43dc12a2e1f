#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace nokra {

// JPEG pictures through libjpeg's 6b interface (libjpeg-turbo): the screen
// capture and the pictures of tapped objects.

// A baseline JFIF picture of the image at quality 100 (YCbCr, 2×2 chroma
// sub-sampling, the library's defaults otherwise). Empty, with the library's
// own message in error, when the library fails.
QByteArray EncodeJpeg(const QImage& image, QString& error);

// The largest picture decoded: a picture on the window never needs more.
inline constexpr qint64 kLargestPicturePixels = 64LL * 1024 * 1024;

// Decodes a JPEG picture (colour or grey) into an RGB32 image. A null image
// with the library's message in error for damaged data, or with a message
// of its own for a picture larger than kLargestPicturePixels, which is
// refused from its header before any pixel buffer is made, or for a
// progressive picture of more than 100 scans, where decoding stops.
QImage DecodeJpeg(const QByteArray& data, QString& error);

// The picture in a file: null, with an empty error, when the file is
// missing or cannot be read.
QImage LoadJpegPicture(const QString& path, QString& error);

} // namespace nokra
