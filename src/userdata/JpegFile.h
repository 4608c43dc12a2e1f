#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <chrono>

namespace nokra {

// JPEG pictures through libjpeg's 6b interface (libjpeg-turbo): the screen
// capture and the pictures of tapped objects.

// A baseline JFIF picture of the image at quality 100 (YCbCr, 2×2 chroma
// sub-sampling, the library's defaults otherwise). Empty, with the library's
// own message in error, when the library fails.
QByteArray EncodeJpeg(const QImage& image, QString& error);

// The largest picture decoded: a picture on the window never needs more.
inline constexpr qint64 kLargestPicturePixels = 64LL * 1024 * 1024;

// The longest a picture may take to decode: it is decoded on the window's
// thread, which must go on answering.
inline constexpr std::chrono::milliseconds kPictureDecodeBudget{1000};

// Decodes a JPEG picture (colour or grey) into an RGB32 image. A null image
// with the library's message in error for damaged data, or with a message
// of its own for a picture larger than kLargestPicturePixels, which is
// refused from its header before any pixel buffer is made, for a
// progressive picture of more than 100 scans, or for one that takes longer
// than the budget: decoding stops there.
QImage DecodeJpeg(const QByteArray& data, QString& error, std::chrono::milliseconds budget = kPictureDecodeBudget);

// The picture in a file: null, with an empty error, when the file is
// missing or cannot be read.
QImage LoadJpegPicture(const QString& path, QString& error);

} // namespace nokra
