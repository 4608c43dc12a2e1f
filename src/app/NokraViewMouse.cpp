// The view's mouse and touchpad: the left button is the pen, a drag turns
// and tilts the direction and zoom views, the wheel zooms, and a right click
// is the desktop's long press.
#include "app/NokraView.h"

#include "frame/ViewGestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace nokra {
namespace {

constexpr int kZoomInCommand = 32943;
constexpr int kWheelNotch = 120; // eighths of a degree

bool Draggable(int mode) { return mode == ScreenMode::Zoom || mode == ScreenMode::Direction; }

} // namespace

void CNokraView::mousePressEvent(QMouseEvent* event)
{
    if (touchActive_)
        return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        OpenMenuAt(at);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    dragStart_ = at;
    dragState_ = shownState_;
    dragging_ = false;
    OnLButtonDown(at);
}

void CNokraView::mouseMoveEvent(QMouseEvent* event)
{
    if (touchActive_ || !(event->buttons() & Qt::LeftButton) || !dragStart_ || !dragState_)
        return;
    const QPoint at = event->position().toPoint();
    // A press held still stays the pen's long press.
    if (!dragging_ && (at - *dragStart_).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!Draggable(m_state.settings.m_screenMode) || !Draggable(dragState_->settings.m_screenMode))
        return;
    dragging_ = true;
    timers_.longPress.stop();
    DragView(m_state, *dragState_, dragStart_->x(), dragStart_->y(), at.x(), at.y());
    Refresh();
}

void CNokraView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || touchActive_)
        return;
    const bool dragged = dragging_;
    dragStart_.reset();
    dragState_.reset();
    dragging_ = false;
    if (dragged)
        SaveSettings(); // the view's new direction is kept, as a turn by command is
    else
        OnLButtonUp(event->position().toPoint());
}

void CNokraView::wheelEvent(QWheelEvent* event)
{
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ %= kWheelNotch;
    event->accept();
    if (notches == 0)
        return;
    const QPoint at = event->position().toPoint();
    const int mode = m_state.settings.m_screenMode;
    if (mode == ScreenMode::Zoom) {
        ZoomAtPoint(m_state, shownState_, at.x(), at.y(), notches);
        Refresh();
    } else if (mode == ScreenMode::AllSky && notches > 0 && links_.runCommand) {
        // The chart's wheel opens the zoom view on the point.
        m_state.m_popupPointX = at.x();
        m_state.m_popupPointY = at.y();
        links_.runCommand(kZoomInCommand);
    }
}

void CNokraView::OpenMenuAt(QPoint point)
{
    OnLButtonDown(point);
    timers_.longPress.stop();
    ViewSettings& s = m_state.settings;
    const bool noTapMenu = !s.m_popup && !s.m_popup2 && !s.m_popupTs;
    if (noTapMenu)
        s.m_popup = true;
    OnTapMenu(m_state.m_tapHit, point);
    if (noTapMenu)
        s.m_popup = false;
}

} // namespace nokra
