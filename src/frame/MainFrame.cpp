#include "frame/MainFrame.h"

namespace nokra {

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    // A handheld-sized window; the window manager may make it bigger.
    resize(480, 640);
}

void CMainFrame::BringToFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

} // namespace nokra
