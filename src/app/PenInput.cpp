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
#include <QDateTime>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace nokra {
namespace {

constexpr int kWheelNotch = 120; // eighths of a degree

// The modes in which a drag moves the view; in the others a moved press stays an ordinary press.
bool Draggable(int mode) { return mode == ScreenMode::Zoom || mode == ScreenMode::Direction; }

} // namespace

PenInput::PenInput(ViewServices& view, Profile& profile, NavigatorPanel& navigator, TapInformation& information,
                   const ViewDelays& delays)
    : view_(view), profile_(profile), navigator_(navigator), information_(information), delays_(delays)
{
    longPress_.setSingleShot(true);
    // Hit and point are copied when the timer fires, so a press that comes before the posted call
    // runs cannot change what the menu is opened for.
    QObject::connect(&longPress_, &QTimer::timeout, [this] {
        const ViewState& state = view_.State();
        const QPoint pressed(state.m_tapPointX, state.m_tapPointY);
        const bool hit = state.m_tapHit;
        PostToView(view_.Widget(), [this, hit, pressed] { OnTapMenu(hit, pressed); });
    });
    glide_.setInterval(40);
    QObject::connect(&glide_, &QTimer::timeout, [this] {
        // Six ticks move the view and the seventh ends the glide, clears the drag and saves the
        // settings once.
        if (glideSteps_-- <= 0 || !dragStart_ || !dragState_) {
            glide_.stop();
            dragStart_.reset();
            dragState_.reset();
            view_.SaveSettings();
            return;
        }
        // The division rounds to the nearest pixel: a last step of 9 goes on as 6, 4, 3, 2, 1 and
        // 1, so 17 pixels more.
        dragStep_ = dragStep_ * 2 / 3;
        glideAt_ += dragStep_;
        // Measured from the drag's start each time, not from the last step, so rounding does not
        // add up.
        DragView(view_.State(), *dragState_, dragStart_->x(), dragStart_->y(), glideAt_.x(), glideAt_.y());
        view_.Refresh();
    });
}

bool PenInput::Touch(QTouchEvent* event)
{
    // The first finger is the pen; a second one makes a pinch.
    if (event->points().isEmpty())
        return true;
    const QPoint at = event->points().first().position().toPoint();
    switch (event->type()) {
    case QEvent::TouchBegin:
        // While this is set the mouse press, move and release handlers return at once, so one
        // touch is not handled twice.
        touchActive_ = true;
        // A finger laid on a gliding view stops it; otherwise the timer would go on moving the
        // view from the new touch's start.
        glide_.stop();
        dragStart_ = at;
        // The state of the frame on the screen, which is what the finger was laid on; the live
        // state may already be ahead of it.
        dragState_ = view_.Frames().Shown();
        dragging_ = false;
        dragStep_ = {};
        glideAt_ = at;
        pinchStart_.reset();
        pinchNotches_ = 0;
        pinchZoomed_ = false;
        Down(at);
        break;
    case QEvent::TouchUpdate:
        // Once a pinch has begun, pinchStart_ stays set until the touch ends, so the finger left
        // after lifting the other does not turn the view.
        if (event->points().size() >= 2) {
            longPress_.stop();
            Pinch(event->points().at(0).position(), event->points().at(1).position());
        } else if (!pinchStart_ && dragStart_ && dragState_) {
            if (!dragging_ && (at - *dragStart_).manhattanLength() < QApplication::startDragDistance())
                break;
            // Both states are asked, as the mode may have changed since the finger went down.
            if (!Draggable(view_.State().settings.m_screenMode) || !Draggable(dragState_->settings.m_screenMode))
                break;
            dragging_ = true;
            longPress_.stop();
            // The latest move alone is kept; it is the speed Glide starts from.
            dragStep_ = at - glideAt_;
            glideAt_ = at;
            DragView(view_.State(), *dragState_, dragStart_->x(), dragStart_->y(), at.x(), at.y());
            view_.Refresh();
        }
        break;
    case QEvent::TouchEnd: {
        touchActive_ = false;
        const bool pinched = pinchStart_.has_value();
        const bool dragged = dragging_;
        pinchStart_.reset();
        dragging_ = false;
        // Up is not called here, so the end of a drag or pinch is never taken for a tap. After a
        // drag the start point and state are left for Glide, which needs them and clears them
        // itself.
        if (pinched || dragged) {
            longPress_.stop();
            view_.SaveSettings();
            if (dragged)
                Glide();
            else
                dragStart_.reset();
            // A drag or pinch between two taps keeps them from counting as a double tap.
            lastTap_.reset();
            break;
        }
        dragStart_.reset();
        dragState_.reset();
        Up(at);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // With a drag distance of 10 the second tap may lie up to 20 pixels away, across and down
        // added together. Both taps have gone through Up as single taps by then.
        if (lastTap_ && now - lastTapMs_ <= QApplication::doubleClickInterval()
            && (at - *lastTap_).manhattanLength() <= 2 * QApplication::startDragDistance()) {
            // Forgotten, so that a third quick tap begins a new pair instead of zooming again.
            lastTap_.reset();
            ZoomInAt(at);
        } else {
            lastTap_ = at;
            lastTapMs_ = now;
        }
        break;
    }
    // A cancelled touch is no tap: neither Up nor the menu follows.
    case QEvent::TouchCancel:
        touchActive_ = false;
        pinchStart_.reset();
        dragging_ = false;
        longPress_.stop();
        break;
    default: break;
    }
    event->accept();
    return true;
}

void PenInput::Pinch(QPointF first, QPointF second)
{
    constexpr double kNotchSpread = 1.25; // one wheel notch per quarter more spread
    const double spread = std::hypot(first.x() - second.x(), first.y() - second.y());
    // Keeps the stored start at 1 or more, so the ratio never divides by zero and its logarithm
    // stays finite.
    if (spread < 1)
        return;
    // The first call only measures; zooming begins with the next one.
    if (!pinchStart_) {
        pinchStart_ = spread;
        return;
    }
    const QPoint centre = ((first + second) / 2).toPoint();
    ViewState& state = view_.State();
    const double ratio = spread / *pinchStart_;
    if (state.settings.m_screenMode == ScreenMode::Zoom) {
        // From a spread of 100, 125 gives 1 notch, 160 gives 2 and 80 gives -1. By rounding, the
        // first notch already comes at about 112.
        const int notches = static_cast<int>(std::lround(std::log(ratio) / std::log(kNotchSpread)));
        // A notch at a time, each about the frame as drawn, so the sky
        // under the fingers stays under them.
        if (notches != pinchNotches_) {
            // One step per event even when the fingers are further ahead; later events catch up,
            // and closing the fingers steps back.
            const int step = notches > pinchNotches_ ? 1 : -1;
            ZoomAtPoint(state, view_.Frames().Shown(), centre.x(), centre.y(), step);
            pinchNotches_ += step;
            view_.Refresh();
        }
    } else if (!pinchZoomed_ && ratio >= kNotchSpread && view_.Links().runCommand) {
        // At most one zoom command per touch, though the ratio stays above the limit while the
        // fingers move on.
        pinchZoomed_ = true;
        state.m_popupPointX = centre.x();
        state.m_popupPointY = centre.y();
        view_.Links().runCommand(CommandId::ZoomIn);
    }
}

void PenInput::ZoomInAt(QPoint point)
{
    ViewState& state = view_.State();
    if (state.settings.m_screenMode == ScreenMode::Zoom) {
        ZoomAtPoint(state, view_.Frames().Shown(), point.x(), point.y(), 1);
        view_.Refresh();
        view_.SaveSettings();
    } else if (view_.Links().runCommand) {
        state.m_popupPointX = point.x();
        state.m_popupPointY = point.y();
        view_.Links().runCommand(CommandId::ZoomIn);
    }
}

void PenInput::Glide()
{
    // The last step goes on, a little shorter each time, for a few frames.
    constexpr int kGlideSteps = 6;
    // A finger that had almost stopped leaves no glide; the settings were already saved when it
    // was lifted.
    if (!dragStart_ || !dragState_ || dragStep_.manhattanLength() < 2) {
        dragStart_.reset();
        dragState_.reset();
        return;
    }
    glideSteps_ = kGlideSteps;
    glide_.start();
}

void PenInput::Tap(QPoint point)
{
    Down(point);
    Up(point);
}

// A long press without the wait. Where Down starts no timer, as on the polar alignment and planet
// screens, no menu opens.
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
    // Comes before the mode check, so it is done on every screen.
    navigator_.HideForTap();
    // The tap fields keep their old values here, and no long press is started.
    if (s.m_screenMode == ScreenMode::PolarAlignment || s.m_screenMode == ScreenMode::PlanetScreen)
        return;
    const CSkyObject* record = information_.ShowObjectInfoAt(point, true);
    state.m_tapRecord = record;
    // The long press timer reads the point and hit from the state, so they are set before it
    // starts.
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
    // Down did nothing for this screen but hide the navigator; the release alone switches it over.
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
    // A note holds off the pen zones for one release only; the next tap acts again.
    view_.SetNoteShown(false);
}

void PenInput::OnTapMenu(bool hit, QPoint point)
{
    const int magnitude = profile_.GetProfileInt("POPUPMENU", "MAG", 4);
    const auto items = PrepareTapMenu(view_.State(), hit, point.x(), point.y(), navigator_.Hidden(), magnitude);
    // The menu is placed in screen coordinates, while the point is the widget's own.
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
    // A move event names no single button, so the held ones are asked.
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
    // Read before the reset below, which would turn every drag into a tap.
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
    // Three turns of 50 make one notch and leave 30 for the next. Division and remainder both cut
    // towards zero, so -150 gives -1 and leaves -30.
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ %= kWheelNotch;
    // Accepted even when no full notch is reached, so part of a turn does not pass on to a parent
    // widget.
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
    // Down has just started the timer; left running, it would ask for a second menu.
    longPress_.stop();
    ViewSettings& s = view_.State().settings;
    // With all three menu settings off, one is switched on for this call alone and put back after
    // it.
    const bool noTapMenu = !s.m_popup && !s.m_popup2 && !s.m_popupTs;
    if (noTapMenu)
        s.m_popup = true;
    OnTapMenu(view_.State().m_tapHit, point);
    if (noTapMenu)
        s.m_popup = false;
}

} // namespace nokra
