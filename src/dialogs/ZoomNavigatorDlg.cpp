/*
 * A panel inside the view for setting azimuth, altitude and zoom, all held in values_. Editing a
 * field stores its value and brings up the Draw button, which covers the scroll bars and the in
 * and out buttons; pressing it emits DrawRequested and uncovers them again. The bars and those two
 * buttons change values_, show the result in the field and draw at once. internalChange_ marks
 * values set by the panel itself, so that they do not bring up Draw.
 */
#include "dialogs/ZoomNavigatorDlg.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace nokra {
namespace {

// The panel's layout is in the device's dialog units, scaled to pixels
// large enough for a finger.
constexpr double kUnitX = 2.6;
constexpr double kUnitY = 2.4;

// Fractions are cut off: 12 units of height are 28.8 and become 28 pixels.
QRect Units(int x, int y, int w, int h)
{
    return QRect(static_cast<int>(x * kUnitX), static_cast<int>(y * kUnitY), static_cast<int>(w * kUnitX),
                 static_cast<int>(h * kUnitY));
}

// The scroll bars only report which way they were pushed; they stay in the
// middle.
void Centre(QScrollBar* bar)
{
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(50);
}

} // namespace

// The field range limits what can be typed, the step range where the arrows stop: altitude can be
// typed up to 90 but stepped only to 86. Azimuth runs from -1 to 360, one past each end, so that a
// step over north or south's zero reaches OnAzimuthChanged and is wrapped there.
NavigatorSpin::NavigatorSpin(int fieldMin, int fieldMax, int stepMin, int stepMax, bool reversed, QWidget* parent)
    : QSpinBox(parent), stepMin_(stepMin), stepMax_(stepMax), reversed_(reversed)
{
    setRange(fieldMin, fieldMax);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setGroupSeparatorShown(false);
    // The arrows speed up on the panel's own schedule, not Qt's.
    setAccelerated(false);
    setKeyboardTracking(true);
    heldMs_ = [this] { return held_.isValid() ? held_.elapsed() : 0; };
}

int NavigatorSpinStep(qint64 heldMs) { return heldMs >= 5000 ? 4 : heldMs >= 2000 ? 2 : 1; }

// The step grows to 2 after two seconds and 4 after five. In a reversed field the up arrow lowers
// the value: from 2 with a step of 4 it gives -2, which is clamped to -1 and then wrapped to 359
// for azimuth.
void NavigatorSpin::stepBy(int steps)
{
    steps *= NavigatorSpinStep(heldMs_());
    const int next = value() + (reversed_ ? -steps : steps);
    setValue(std::clamp(next, stepMin_, stepMax_));
    selectAll();
}

void NavigatorSpin::mousePressEvent(QMouseEvent* event)
{
    // Started before the base class handles the press, because that may already call stepBy, which
    // reads the time.
    held_.start();
    QSpinBox::mousePressEvent(event);
}

void NavigatorSpin::mouseReleaseEvent(QMouseEvent* event)
{
    held_.invalidate();
    QSpinBox::mouseReleaseEvent(event);
}

void NavigatorSpin::keyPressEvent(QKeyEvent* event)
{
    // Repeats of a held key must not restart the clock, or the step would stay at 1.
    if (!event->isAutoRepeat())
        held_.start();
    QSpinBox::keyPressEvent(event);
}

void NavigatorSpin::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        held_.invalidate();
    QSpinBox::keyReleaseEvent(event);
}

CZoomNavigatorDlg::CZoomNavigatorDlg(QWidget* view)
    : QFrame(view), azimuth_(new NavigatorSpin(-1, 360, -1, 360, true, this)),
      altitude_(new NavigatorSpin(-90, 90, ZoomNavigatorState::kMinAltitude, 86, false, this)),
      zoom_(new NavigatorSpin(ZoomNavigatorState::kMinZoom, ZoomNavigatorState::kMaxZoom, ZoomNavigatorState::kMinZoom,
                              ZoomNavigatorState::kMaxZoom, false, this)),
      draw_(new QPushButton(QCoreApplication::translate("ZoomNavigatorDlg", "Draw"), this)),
      turn_(new QScrollBar(Qt::Horizontal, this)), tilt_(new QScrollBar(Qt::Vertical, this)),
      in_(new QPushButton(QCoreApplication::translate("ZoomNavigatorDlg", "In"), this)),
      out_(new QPushButton(QStringLiteral("out"), this))
{
    setObjectName(QStringLiteral("ZoomNavigator"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedSize(Units(0, 0, 25, 71).size());
    azimuth_->setGeometry(Units(0, 0, 25, 12));
    altitude_->setGeometry(Units(0, 12, 25, 12));
    zoom_->setGeometry(Units(0, 24, 25, 12));
    turn_->setGeometry(Units(0, 48, 25, 11));
    tilt_->setGeometry(Units(0, 37, 10, 34));
    in_->setGeometry(Units(11, 37, 14, 11));
    out_->setGeometry(Units(11, 59, 14, 12));
    draw_->setGeometry(Units(0, 37, 25, 34));
    draw_->raise(); // "Draw" lies over the scroll bars and the two buttons
    Centre(turn_);
    Centre(tilt_);

    setTabOrder(azimuth_, altitude_);
    setTabOrder(altitude_, zoom_);
    setTabOrder(zoom_, draw_);
    setTabOrder(draw_, turn_);
    setTabOrder(turn_, tilt_);
    setTabOrder(tilt_, in_);
    setTabOrder(in_, out_);
    // Scroll bars take no focus by default, and the focus moves of Enter and Escape need every
    // stop to accept it.
    for (QWidget* w : {static_cast<QWidget*>(turn_), static_cast<QWidget*>(tilt_), static_cast<QWidget*>(in_),
                       static_cast<QWidget*>(out_), static_cast<QWidget*>(draw_)})
        w->setFocusPolicy(Qt::StrongFocus);

    connect(azimuth_, &QSpinBox::valueChanged, this, &CZoomNavigatorDlg::OnAzimuthChanged);
    connect(altitude_, &QSpinBox::valueChanged, this, &CZoomNavigatorDlg::OnAltitudeChanged);
    connect(zoom_, &QSpinBox::valueChanged, this, &CZoomNavigatorDlg::OnZoomChanged);
    connect(draw_, &QPushButton::clicked, this, &CZoomNavigatorDlg::Draw);
    connect(in_, &QPushButton::clicked, this, [this] {
        internalChange_ = true;
        values_.ZoomIn();
        Show(zoom_, values_.zoom);
        internalChange_ = false;
        Draw();
    });
    connect(out_, &QPushButton::clicked, this, [this] {
        values_.ZoomOut();
        Show(zoom_, values_.zoom);
        Draw();
    });
    // actionTriggered reports user actions and not setValue, so putting a bar back to the middle
    // does not turn the view again.
    connect(turn_, &QAbstractSlider::actionTriggered, this, &CZoomNavigatorDlg::OnTurn);
    connect(tilt_, &QAbstractSlider::actionTriggered, this, &CZoomNavigatorDlg::OnTilt);
    for (QSpinBox* field :
         {static_cast<QSpinBox*>(azimuth_), static_cast<QSpinBox*>(altitude_), static_cast<QSpinBox*>(zoom_)})
        field->installEventFilter(this);
    // The fields are watched directly; watching the panel as well catches keys that its other
    // children leave unhandled.
    installEventFilter(this);
    SetValues(values_);
}

// Sets a field without offering Draw. The old flag is restored rather than cleared, so the call
// can stand inside a stretch that has already set it. The change handler still runs and can emit
// ValuesEdited.
void CZoomNavigatorDlg::Show(QSpinBox* field, int value)
{
    const bool was = internalChange_;
    internalChange_ = true;
    field->setValue(value);
    internalChange_ = was;
}

// Takes over values quietly. values_ is complete before the first field changes, so a slot of
// ValuesEdited sees the new set; 360 becomes 0.
void CZoomNavigatorDlg::SetValues(const ZoomNavigatorState& values)
{
    values_ = values;
    if (values_.azimuthFromSouth >= 360)
        values_.azimuthFromSouth -= 360;
    Show(azimuth_, values_.azimuthFromSouth);
    Show(altitude_, values_.height);
    Show(zoom_, values_.zoom);
}

// Unlike SetValues, this sets the fields directly, so a field whose number really changes offers
// Draw.
void CZoomNavigatorDlg::ShowChangedValues(const ZoomNavigatorState& values)
{
    // The members first: each field's change handler hands all of them on.
    values_ = values;
    if (values_.azimuthFromSouth >= 360)
        values_.azimuthFromSouth -= 360;
    azimuth_->setValue(values_.azimuthFromSouth);
    altitude_->setValue(values_.height);
    zoom_->setValue(values_.zoom);
}

// isVisibleTo asks about the button relative to the panel, so the answer holds even while the
// panel itself is hidden.
bool CZoomNavigatorDlg::DrawOffered() const { return draw_->isVisibleTo(this) && draw_->isEnabled(); }

void CZoomNavigatorDlg::OfferDraw()
{
    draw_->setEnabled(true);
    draw_->show();
}

void CZoomNavigatorDlg::OnAzimuthChanged(int value)
{
    if (!internalChange_)
        OfferDraw();
    // -1 becomes 359 and 360 becomes 0. Show calls this handler again with the wrapped value,
    // which is in range and so ends there.
    if (value < 0 || value >= 360) {
        value += value < 0 ? 360 : -360;
        Show(azimuth_, value);
    }
    values_.azimuthFromSouth = value;
    emit ValuesEdited();
}

void CZoomNavigatorDlg::OnAltitudeChanged(int value)
{
    values_.height = value;
    if (!internalChange_)
        OfferDraw();
    emit ValuesEdited();
}

void CZoomNavigatorDlg::OnZoomChanged(int value)
{
    values_.zoom = value;
    if (!internalChange_)
        OfferDraw();
}

// Directly connected slots run before the button goes. The focus moves first, because disabling
// the focused button would make Qt pass it to the next widget in the tab order.
void CZoomNavigatorDlg::Draw()
{
    emit DrawRequested();
    azimuth_->setFocus();
    draw_->setEnabled(false);
    draw_->hide();
}

void CZoomNavigatorDlg::OnTilt(int action)
{
    // The minimum of a vertical bar is at its top, so pushing up raises the altitude. Dragging the
    // slider falls to default and does nothing.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum: values_.AltitudeUp(); break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderToMaximum: values_.AltitudeDown(); break;
    default: return;
    }
    Show(altitude_, values_.height);
    // The slider applies the action after this signal; it goes back to the
    // middle once it has.
    QTimer::singleShot(0, tilt_, [bar = tilt_] { bar->setValue(50); });
    Draw();
}

void CZoomNavigatorDlg::OnTurn(int action)
{
    int& azimuth = values_.azimuthFromSouth;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum: azimuth -= values_.Step(); break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderToMaximum: azimuth += values_.Step(); break;
    default: return;
    }
    // One correction is enough for steps up to 360: from 350, a step of 20 gives 370 and then 10.
    if (azimuth < 0)
        azimuth += 360;
    if (azimuth > 359)
        azimuth -= 360;
    Show(azimuth_, azimuth);
    QTimer::singleShot(0, turn_, [bar = turn_] { bar->setValue(50); });
    Draw();
}

// The order matches the tab order set in the constructor, and OnEnter relies on zoom_ being at
// index 2.
std::vector<QWidget*> CZoomNavigatorDlg::TabStops() const
{
    return {azimuth_, altitude_, zoom_, draw_, turn_, tilt_, in_, out_};
}

int CZoomNavigatorDlg::FocusedStop() const
{
    const std::vector<QWidget*> stops = TabStops();
    QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus)))
            return static_cast<int>(i);
    return -1;
}

QWidget* CZoomNavigatorDlg::NeighbourStop(int direction) const
{
    const std::vector<QWidget*> stops = TabStops();
    const int count = static_cast<int>(stops.size());
    const int from = std::max(FocusedStop(), 0);
    for (int k = 1; k < count; ++k) {
        // Adding count keeps the index from going negative: backwards from stop 0, -1 becomes 7,
        // the last stop. Hidden or disabled stops are passed over, and without focus in the panel
        // the search starts from stop 0.
        QWidget* w = stops[static_cast<std::size_t>(((from + direction * k) % count + count) % count)];
        if (w->isVisibleTo(this) && w->isEnabled())
            return w;
    }
    return nullptr;
}

void CZoomNavigatorDlg::OnEnter()
{
    if (!autoEnter_)
        return;
    QWidget* next = NeighbourStop(1);
    // From the zoom field, an offered Draw is next and is carried out without moving the focus
    // there. If it is not offered, Enter goes back to azimuth, so it circles through the three
    // fields and leaves out the bars.
    if (next == draw_) {
        draw_->hide();
        draw_->setEnabled(false);
        emit DrawRequested();
        return;
    }
    if (FocusedStop() == 2)
        azimuth_->setFocus();
    else if (next)
        next->setFocus();
}

bool CZoomNavigatorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Commits the typed text first, since a changed value may offer Draw and so alter
            // where OnEnter goes.
            if (auto* field = qobject_cast<QSpinBox*>(watched))
                field->interpretText();
            OnEnter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // The navigator never closes: Escape steps back one field.
            if (QWidget* previous = NeighbourStop(-1))
                previous->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace nokra
