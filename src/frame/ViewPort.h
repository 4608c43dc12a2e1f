#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

namespace nokra {

struct ViewState;

// What the main window needs of the sky view: its state and the operations
// that commands, keys and the remote control call on it.
class ViewPort {
public:
    virtual ~ViewPort() = default;
    virtual QWidget* Widget() = 0;
    virtual ViewState& State() = 0;
    virtual void Refresh() = 0;
    virtual void SaveSettings() = 0;
    virtual void ShowStatus(const QString& text) = 0;
    virtual void RestartFrames() = 0;
    virtual void RebuildSelectionMask() = 0;
    virtual QString ConstellationLinePath() const = 0;
    virtual QString ConstellationFigurePath() const = 0;
    virtual void FlashGroundScale() = 0;
    // The frame's layout changed (message 2055): re-read the client area and
    // redraw.
    virtual void LayoutChanged() = 0;
    virtual QImage FrameImage() = 0;
    // The information text shown next to a tapped object, or "".
    virtual QString InformationText() const = 0;
    // A pen tap and a long press at view client coordinates.
    virtual void Tap(QPoint point) = 0;
    virtual void Hold(QPoint point) = 0;
};

} // namespace nokra
