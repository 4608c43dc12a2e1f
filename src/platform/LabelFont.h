#pragma once

#include <QFont>

namespace nokra {

// The face the labels ask for by name.
inline constexpr const char* kLabelFaceName = "MS Pゴシック";

// The label font at a size in tenths of a point. The face "MS Pゴシック" is
// mapped to an installed Japanese proportional gothic (IPAPGothic, which has
// the same metrics, else Noto Sans CJK JP). Sizes convert to pixels at 96
// dots per inch, as the handheld's display reports. Needs a running
// QGuiApplication.
QFont LabelFont(int tenthsOfPoint);

// Pixel height of the character cell for a size in tenths of a point.
int LabelPixelSize(int tenthsOfPoint);

// The handheld's chart is 240 pixels across; every size of its drawing,
// labels included, is set for that chart.
inline constexpr int kHandheldChart = 240;

// The labels' sizes are the handheld's, for its 240-pixel chart. Above it
// they are set for reading on the screen, whatever the chart's width: the
// handheld's 7.5-point label becomes 9.5 points at the screen's logical
// dots per inch (13 pixels at 96), and the "font" setting still multiplies.
double ChartTextScale(int chartDiameter, int logicalDpi);
// A label size in tenths of a point times a text scale.
int ScaledFontTenths(int tenthsOfPoint, double scale);

} // namespace nokra
