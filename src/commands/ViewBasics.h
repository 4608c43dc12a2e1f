#pragma once

#include <QString>

class QWidget;

namespace nokra {

struct ViewState;

// What every user of the sky view asks of it: its widget and state, a
// redraw, the settings saved, a note on the status line.
class ViewBasics {
public:
    virtual ~ViewBasics() = default;
    // Null for a window without a view.
    virtual QWidget* Widget() = 0;
    virtual ViewState& State() = 0;
    virtual void Refresh() = 0;
    virtual void SaveSettings() = 0;
    virtual void ShowStatus(const QString& text) = 0;
    // The next frame starts from an empty picture.
    virtual void RestartFrames() = 0;
};

} // namespace nokra
