#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace nokra {

// Keeps every dialog wholly on its screen's available area (the panels
// taken off, room left for the title bar): a dialog taller or wider than
// the room has its contents put in a scroll area with its OK/Cancel row
// kept below it, is sized to the room and moved onto the screen; its tab
// bars scroll. Installed on the application, it sees every dialog as it
// is shown, whichever part of the program made it.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    explicit ScreenFit(QObject* parent = nullptr);

    // The room a window of this screen may take, frame included.
    static QRect AvailableArea(const QWidget& window);
    // The size a window's inside may have there, its frame taken off.
    static QSize ClientRoom(const QWidget& window);
    // The width a window needs for its whole title in a window manager's
    // title bar: the text in bold beside room for the window's icon and
    // its buttons.
    static int TitleRoom(const QWidget& window);
    // Fits one window now (done by the filter as a dialog is shown): also
    // widened, where the screen has the room, so that its title is never
    // cut short.
    static void Fit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace nokra
