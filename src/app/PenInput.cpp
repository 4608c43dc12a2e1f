// The pen on the chart, a finger on a touch screen, and the mouse.
#include "app/PenInput.h"

#include "app/FrameCycle.h"
#include "app/NavigatorPanel.h"
#include "app/TapInformation.h"
#include "app/ViewServices.h"
#include "commands/CommandIds.h"
#include "commands/TapMenu.h"
#include "commands/ViewGestures.h"
#include "interaction/PenZones.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

namespace nokra {
namespace {

constexpr int kWheelNotch = 120; // eighths of a degree

bool Draggable(int mode) { return mode == ScreenMode::Zoom || mode == ScreenMode::Direction; }

} // namespace

PenInput::PenInput(ViewServices& view, Profile& profile, NavigatorPanel& navigator, TapInformation& information,
                   const ViewDelays& delays)
    : view_(view), profile_(profile), navigator_(navigator), information_(information), delays_(delays)
{
    longPress_.setSingleShot(true);
    QObject::connect(&longPress_, &QTimer::timeout, [this] {
        const ViewState& state = view_.State();
        const QPoint pressed(state.m_tapPointX, state.m_tapPointY);
        QCoreApplication::postEvent(view_.Widget(), new TapMenuEvent(state.m_tapHit, pressed));
    });
}

bool PenInput::Touch(QTouchEvent* event)
{
    // The first finger is the pen; further fingers are ignored.
    if (event->points().isEmpty())
        return true;
    const QPoint at = event->points().first().position().toPoint();
    switch (event->type()) {
    case QEvent::TouchBegin:
        touchActive_ = true;
        Down(at);
        break;
    case QEvent::TouchEnd:
        touchActive_ = false;
        Up(at);
        break;
    case QEvent::TouchCancel:
        touchActive_ = false;
        longPress_.stop();
        break;
    default: break;
    }
    event->accept();
    return true;
}

void PenInput::Tap(QPoint point)
{
    Down(point);
    Up(point);
}

void PenInput::Hold(QPoint point)
{
    Down(point);
    if (!longPress_.isActive())
        return;
    longPress_.stop();
    OnTapMenu(view_.State().m_tapHit, point);
}

void PenInput::Down(QPoint point)
{
    ViewState& state = view_.State();
    ViewSettings& s = state.settings;
    navigator_.HideForTap();
    if (s.m_screenMode == ScreenMode::PolarAlignment || s.m_screenMode == ScreenMode::PlanetScreen)
        return;
    const CSkyObject* record = information_.ShowObjectInfoAt(point, true);
    state.m_tapRecord = record;
    state.m_tapPointX = point.x();
    state.m_tapPointY = point.y();
    state.m_tapHit = record != nullptr;
    longPress_.start(delays_.longPressMs);
}

void PenInput::Up(QPoint point)
{
    longPress_.stop();
    ViewState& state = view_.State();
    ViewSettings& s = state.settings;
    if (s.m_screenMode == ScreenMode::PolarAlignment) {
        s.m_polar2 = !s.m_polar2;
        view_.Refresh();
    } else if (information_.ShowObjectInfoAt(point, false) != nullptr || view_.NoteShown()) {
        // The pen-down already shows its information, or a note shown
        // meanwhile (the ground scale, the telescope's) stays.
    } else {
        switch (ApplyPenZones(state, point.x(), point.y())) {
        case PenZoneResult::Redraw: view_.Refresh(); break;
        case PenZoneResult::DateTimeDialog:
            if (view_.Links().runCommand)
                view_.Links().runCommand(CommandId::DateTime);
            break;
        case PenZoneResult::Nothing: break;
        }
    }
    view_.SetNoteShown(false);
}

void PenInput::OnTapMenu(bool hit, QPoint point)
{
    const int magnitude = profile_.GetProfileInt("POPUPMENU", "MAG", 4);
    const auto items = PrepareTapMenu(view_.State(), hit, point.x(), point.y(), navigator_.Hidden(), magnitude);
    if (items && view_.Links().openTapMenu)
        view_.Links().openTapMenu(*items, view_.Widget()->mapToGlobal(point));
}

void PenInput::MousePress(QMouseEvent* event)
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
    dragState_ = view_.Frames().Shown();
    dragging_ = false;
    Down(at);
}

void PenInput::MouseMove(QMouseEvent* event)
{
    if (touchActive_ || !(event->buttons() & Qt::LeftButton) || !dragStart_ || !dragState_)
        return;
    const QPoint at = event->position().toPoint();
    // A press held still stays the pen's long press.
    if (!dragging_ && (at - *dragStart_).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!Draggable(view_.State().settings.m_screenMode) || !Draggable(dragState_->settings.m_screenMode))
        return;
    dragging_ = true;
    longPress_.stop();
    DragView(view_.State(), *dragState_, dragStart_->x(), dragStart_->y(), at.x(), at.y());
    view_.Refresh();
}

void PenInput::MouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || touchActive_)
        return;
    const bool dragged = dragging_;
    dragStart_.reset();
    dragState_.reset();
    dragging_ = false;
    if (dragged)
        view_.SaveSettings(); // the view's new direction is kept, as a turn by command is
    else
        Up(event->position().toPoint());
}

void PenInput::Wheel(QWheelEvent* event)
{
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ %= kWheelNotch;
    event->accept();
    if (notches == 0)
        return;
    const QPoint at = event->position().toPoint();
    ViewState& state = view_.State();
    const int mode = state.settings.m_screenMode;
    if (mode == ScreenMode::Zoom) {
        ZoomAtPoint(state, view_.Frames().Shown(), at.x(), at.y(), notches);
        view_.Refresh();
    } else if (mode == ScreenMode::AllSky && notches > 0 && view_.Links().runCommand) {
        // The chart's wheel opens the zoom view on the point.
        state.m_popupPointX = at.x();
        state.m_popupPointY = at.y();
        view_.Links().runCommand(CommandId::ZoomIn);
    }
}

void PenInput::OpenMenuAt(QPoint point)
{
    Down(point);
    longPress_.stop();
    ViewSettings& s = view_.State().settings;
    const bool noTapMenu = !s.m_popup && !s.m_popup2 && !s.m_popupTs;
    if (noTapMenu)
        s.m_popup = true;
    OnTapMenu(view_.State().m_tapHit, point);
    if (noTapMenu)
        s.m_popup = false;
}

} // namespace nokra
