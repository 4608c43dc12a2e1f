#pragma once

#include <QMainWindow>

namespace nokra {

// The main window, titled "Nokra", holding the view as its client area.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Nokra";

    explicit CMainFrame(QWidget* parent = nullptr);

    // Brings the window to the front (a second start asked for it).
    void BringToFront();
};

} // namespace nokra
