#pragma once

#include <QByteArray>

class QImage;

namespace nokra {

// A chart as a PNG, written here for speed: 8-bit RGB rows without a filter,
// packed by zlib at level 1. A chart's flat sky packs as well that way as
// through Qt's writer, whose adaptive filters take four times as long at
// 720x1600.
QByteArray PngOf(const QImage& image);

} // namespace nokra
