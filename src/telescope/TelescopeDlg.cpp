#include "telescope/TelescopeDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nokra {

CTelescopeDlg::CTelescopeDlg(const TelescopeSettings& settings, const QStringList& availablePorts, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Telescope"));
    auto* layout = new QVBoxLayout(this);

    type_ = new QComboBox(this);
    type_->addItems({QStringLiteral("Meade ETX70"), QStringLiteral("Meade AutoStar")});
    type_->setCurrentIndex(settings.type == 1 ? 1 : 0);
    layout->addWidget(type_);

    auto* portGrid = new QGridLayout;
    ports_ = new QButtonGroup(this);
    static const char* const kPortNames[] = {"COM1", "COM２", "COM３", "COM４"};
    for (int slot = 0; slot < 4; ++slot) {
        auto* radio = new QRadioButton(QString::fromUtf8(kPortNames[slot]), this);
        ports_->addButton(radio, slot);
        auto* path = new QComboBox(this);
        path->setEditable(true);
        path->addItems(availablePorts);
        path->setEditText(settings.paths[static_cast<std::size_t>(slot)]);
        path->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        path->setMinimumContentsLength(14);
        paths_[static_cast<std::size_t>(slot)] = path;
        portGrid->addWidget(radio, slot, 0);
        portGrid->addWidget(path, slot, 1);
    }
    ports_->button(settings.comPort >= 1 && settings.comPort <= 4 ? settings.comPort - 1 : 0)->setChecked(true);
    layout->addLayout(portGrid);

    tracer_ = new QCheckBox(QStringLiteral("Tracer"), this);
    tracer_->setChecked(settings.traceEnabled != 0);
    layout->addWidget(tracer_);
    auto* intervalRow = new QHBoxLayout;
    interval_ = new QButtonGroup(this);
    static const char* const kIntervals[] = {".5sec", "1sec", "３sec"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kIntervals[i]), this);
        interval_->addButton(radio, i);
        intervalRow->addWidget(radio);
    }
    interval_->button(settings.traceTime >= 0 && settings.traceTime <= 2 ? settings.traceTime : 2)->setChecked(true);
    layout->addLayout(intervalRow);

    auto* epochRow = new QHBoxLayout;
    epochRow->addWidget(new QLabel(QStringLiteral("Coordinates"), this));
    epoch_ = new QComboBox(this);
    epoch_->addItems({QStringLiteral("Equinox of date"), QStringLiteral("J2000")});
    epoch_->setCurrentIndex(settings.epoch == 1 ? 1 : 0);
    epochRow->addWidget(epoch_);
    layout->addLayout(epochRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TelescopeSettings CTelescopeDlg::Result() const
{
    TelescopeSettings s;
    s.type = type_->currentIndex();
    s.comPort = ports_->checkedId() + 1;
    for (std::size_t slot = 0; slot < 4; ++slot)
        s.paths[slot] = paths_[slot]->currentText().trimmed();
    s.traceEnabled = tracer_->isChecked() ? 1 : 0;
    s.traceTime = interval_->checkedId();
    s.epoch = epoch_->currentIndex();
    return s;
}

} // namespace nokra
