/*
 * Offers the interval table in a drop-down box and returns the chosen row as a step. Box rows are
 * added in table order, so OnSet() can use the current index to read the table directly. Closing
 * by any other way than the button leaves the step as passed in.
 */
#include "dialogs/IntervalDlg.h"

#include "timestep/TimeSteps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace nokra {

CIntervalDlg::CIntervalDlg(const Step& step, QWidget* parent)
    : QDialog(parent), step_(step), list_(new QComboBox(this)),
      set_(new QPushButton(QCoreApplication::translate("IntervalDlg", "Set"), this))
{
    setWindowTitle(QCoreApplication::translate("IntervalDlg", "Interval timer"));
    for (const IntervalRow& row : IntervalTable())
        list_->addItem(QString::fromLatin1(row.text));
    // An index of -1 selects no row, and "Set" then keeps the step.
    list_->setCurrentIndex(FindIntervalRow(step.day, step.hour, step.minute, step.second));
    list_->setMinimumHeight(36);
    list_->setMaxVisibleItems(kIntervalCount);
    set_->setMinimumHeight(36);
    // Enter presses this button.
    set_->setDefault(true);
    connect(set_, &QPushButton::clicked, this, &CIntervalDlg::OnSet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(set_);
    layout->addStretch();
}

void CIntervalDlg::OnSet()
{
    const int index = list_->currentIndex();
    // With no row selected the step stays as it was.
    if (index >= 0 && index < kIntervalCount) {
        const IntervalRow& row = IntervalTable()[static_cast<std::size_t>(index)];
        step_ = {row.day, row.hour, row.minute, row.second};
    }
    accept();
}

} // namespace nokra
