#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

#include <memory>

class QWidget;

namespace nokra {

// While the red view is on, reddens the pictures of every window as it is
// shown: tool bar and menu icons (tap menus and message boxes too, which
// are windows of their own) and a label's picture (a message box's sign).
class NightPictures : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static void Redden(QWidget& widget);
    static void Restore(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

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
    std::unique_ptr<NightPictures> pictures_;
    QPalette dayPalette_;
    QString daySheet_;
    QString dayStyle_;
};

} // namespace nokra
