#pragma once

#include <QString>

class QApplication;
class QScreen;

namespace nokra {

// On a touch screen every target is at least 9 mm high, as a finger needs:
// the pixels that makes on the screen (its physical density; about 48 on
// the 7-inch 800×480 panel), and the style sheet that sizes tool buttons,
// push buttons, list rows, menu items, check boxes, radio buttons, combo
// and spin boxes to it. The pen's layout is left as it is.
int FingerPixels(const QScreen* screen);
QString TouchTargetSheet(int pixels);
// Puts the finger-sized sheet on the application (for its primary screen)
// or takes it off again, keeping the rest of the application's style sheet.
void ApplyTouchTargets(QApplication& application, bool touch);

} // namespace nokra
