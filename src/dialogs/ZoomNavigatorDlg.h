#pragma once

#include "render/ViewState.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QSpinBox>
#include <functional>
#include <vector>

class QPushButton;
class QScrollBar;

namespace nokra {

// The step of a spin arrow held for heldMs milliseconds: 1, then 2 from two
// seconds of holding, 4 from five seconds.
int NavigatorSpinStep(qint64 heldMs);

// A spin field whose arrows may run backwards (the azimuth's up arrow
// lowers the number) and stop at their own bounds, while the field itself
// holds any number of its wider range. A held arrow (or arrow key) speeds
// up by NavigatorSpinStep.
class NavigatorSpin : public QSpinBox {
public:
    NavigatorSpin(int fieldMin, int fieldMax, int stepMin, int stepMax, bool reversed, QWidget* parent);
    void stepBy(int steps) override;
    // How long the arrow has been held; tests set their own.
    void SetHoldClock(std::function<qint64()> heldMs) { heldMs_ = std::move(heldMs); }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int stepMin_;
    int stepMax_;
    bool reversed_;
    QElapsedTimer held_; // since the arrow was pressed; invalid when none is
    std::function<qint64()> heldMs_;
};

// The zoom navigator: a narrow panel at the right edge of the zoom view
// holding the view centre's azimuth (from south), its altitude and the zoom
// as fields with spin arrows, two scroll bars and "In" and "out". Typing or
// spinning moves only the zoom-target marker (ValuesEdited); the sky is
// redrawn by "Draw" (or Enter reaching it), which covers the scroll bars
// and buttons until pressed. Scroll bars, "In" and "out" redraw at once.
class CZoomNavigatorDlg : public QFrame {
    Q_OBJECT
public:
    explicit CZoomNavigatorDlg(QWidget* view);

    // Shows values as the panel starts; offers no "Draw".
    void SetValues(const ZoomNavigatorState& values);
    // Shows values the view's commands and keys changed (a turn, a zoom, a
    // zoom-in at a point, the search list's jump): the fields change as if
    // set from outside, so a changed field offers "Draw".
    void ShowChangedValues(const ZoomNavigatorState& values);
    ZoomNavigatorState Values() const { return values_; }
    // Enter walks through the fields and reaches "Draw" (OPTION2/AUTO_ENTER).
    void SetAutoEnter(bool on) { autoEnter_ = on; }
    bool DrawOffered() const;

    QSpinBox* AzimuthField() const { return azimuth_; }
    QSpinBox* AltitudeField() const { return altitude_; }
    QSpinBox* ZoomField() const { return zoom_; }
    QPushButton* DrawButton() const { return draw_; }
    QPushButton* InButton() const { return in_; }
    QPushButton* OutButton() const { return out_; }
    QScrollBar* TurnBar() const { return turn_; }
    QScrollBar* TiltBar() const { return tilt_; }

signals:
    // The azimuth or altitude was typed or spun: move the marker.
    void ValuesEdited();
    // Redraw the sky with the navigator's values.
    void DrawRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAzimuthChanged(int value);
    void OnAltitudeChanged(int value);
    void OnZoomChanged(int value);
    void OfferDraw();
    void Draw();
    void OnTurn(int action);
    void OnTilt(int action);
    // Writes a value into its field with the change marked as the panel's own.
    void Show(QSpinBox* field, int value);
    void OnEnter();
    // The tab stops in order; the one holding the focus (-1 for none); the
    // next (1) or previous (-1) visible, enabled stop from it.
    std::vector<QWidget*> TabStops() const;
    int FocusedStop() const;
    QWidget* NeighbourStop(int direction) const;

    ZoomNavigatorState values_;
    bool internalChange_ = false;
    bool autoEnter_ = false;
    NavigatorSpin* azimuth_;
    NavigatorSpin* altitude_;
    NavigatorSpin* zoom_;
    QPushButton* draw_;
    QScrollBar* turn_;
    QScrollBar* tilt_;
    QPushButton* in_;
    QPushButton* out_;
};

} // namespace nokra
