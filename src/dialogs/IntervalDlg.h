#pragma once

#include "timestep/TimeSteps.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace nokra {

// "Interval timer": the animation step picked from the nineteen intervals.
// It opens on the row equal to the step handed in; "Set" (or Enter) takes
// the selected row; the close box and Escape keep the step.
class CIntervalDlg : public QDialog {
    Q_OBJECT
public:
    using Step = AnimationStep;

    explicit CIntervalDlg(const Step& step, QWidget* parent = nullptr);
    Step Result() const { return step_; }
    QComboBox* List() const { return list_; }
    QPushButton* SetButton() const { return set_; }

private:
    void OnSet();

    Step step_;
    QComboBox* list_;
    QPushButton* set_;
};

} // namespace nokra
