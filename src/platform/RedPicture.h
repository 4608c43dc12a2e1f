#pragma once

#include <QImage>

namespace nokra {

// A picture's light as red alone, each pixel's brightest component, its
// transparency kept: pictures and icons in the all-red view.
QImage RedOnly(QImage picture);

} // namespace nokra
