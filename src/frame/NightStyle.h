#pragma once

#include <QPalette>
#include <QString>

class QWidget;

namespace nokra {

// The all-red view for the whole window: while it is on, every widget of the
// application (tool bar, menus, dialogs, message boxes) is red on black and
// the tool bar's icons keep only a red glow; turning it off gives back the
// palette and icons there were.
class NightStyle {
public:
    // Puts the window's widgets in the red style or takes them out of it,
    // when that changes.
    void Follow(QWidget& window, bool red);

private:
    void Redden(QWidget& window);
    void Restore(QWidget& window);

    bool red_ = false;
    QPalette dayPalette_;
    QString daySheet_;
};

} // namespace nokra
