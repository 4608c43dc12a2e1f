#pragma once

#include <QColor>
#include <QImage>

namespace nokra {

// A picture's light as red alone, each pixel's brightest component, its
// transparency kept: pictures and icons in the all-red view.
QImage RedOnly(QImage picture);
// A colour the same way, for what a widget paints itself (a colour sample).
QColor RedOnly(const QColor& colour);

// Whether the all-red view is on: the application's property kRedView,
// set by the window while it shows red.
inline constexpr const char* kRedView = "nokraRedView";
bool RedViewOn();

} // namespace nokra
