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

// The labels' sizes are the handheld's, for its 240-pixel chart; a larger
// chart multiplies them so that they take the same share of it (never
// less than the handheld's).
double ChartTextScale(int chartDiameter);
// A label size in tenths of a point times a text scale.
int ScaledFontTenths(int tenthsOfPoint, double scale);

} // namespace nokra
