#pragma once

#include "app/ViewMessages.h"
#include "render/ViewState.h"

#include <QPoint>
#include <QTimer>
#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace nokra {

class NavigatorPanel;
class Profile;
class TapInformation;
class ViewServices;

// The pen on the chart, and what stands for it: a finger on a touch screen
// and the mouse. A pen down identifies the object under it and shows what
// is known of it; a pen held for half a second (timer 1004, message 2054)
// opens a popup menu; a pen lifted over empty sky near an edge turns the
// view. The mouse's left button is the pen, a drag turns and tilts the
// direction and zoom views, the wheel zooms, a right click is the long
// press.
class PenInput {
public:
    PenInput(ViewServices& view, Profile& profile, NavigatorPanel& navigator, TapInformation& information,
             const ViewDelays& delays);

    // A pen tap (down and up) and a long press at client point.
    void Tap(QPoint point);
    void Hold(QPoint point);
    void Down(QPoint point);
    void Up(QPoint point);
    // Message 2054: the popup menu of a long press.
    void OnTapMenu(bool hit, QPoint point);
    bool LongPressPending() const { return longPress_.isActive(); }

    bool Touch(QTouchEvent* event);
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void Wheel(QWheelEvent* event);

private:
    // A right click: the long-press menu of the point, whatever the tap-menu
    // option says (the view menu when none is on).
    void OpenMenuAt(QPoint point);
    // Two fingers: in the zoom view the chart zooms about their centre as
    // they spread or close; elsewhere spreading them is "Zoom In" there.
    void Pinch(QPointF first, QPointF second);
    // A second tap on the point of the first within the double-click time
    // zooms in there.
    void ZoomInAt(QPoint point);
    // After a finger's drag the view glides on a little, slowing down.
    void Glide();

    ViewServices& view_;
    Profile& profile_;
    NavigatorPanel& navigator_;
    TapInformation& information_;
    const ViewDelays& delays_;
    QTimer longPress_; // 1004
    bool touchActive_ = false;
    // A drag from where the left button went down, in the view as it was
    // drawn then; wheel turns below one notch (a touchpad's) add up.
    std::optional<QPoint> dragStart_;
    std::optional<ViewState> dragState_;
    bool dragging_ = false;
    int wheelRemainder_ = 0;
    // The finger's gestures: a pinch's first spread and the notches applied
    // so far, the last tap (for a double tap), the drag's last step and the
    // glide that follows it.
    std::optional<double> pinchStart_;
    int pinchNotches_ = 0;
    bool pinchZoomed_ = false;
    std::optional<QPoint> lastTap_;
    qint64 lastTapMs_ = 0;
    QPoint dragStep_;
    QPoint glideAt_;
    int glideSteps_ = 0;
    QTimer glide_;
};

} // namespace nokra
