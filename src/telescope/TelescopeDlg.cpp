/*
 * Builds the telescope settings dialog from a TelescopeSettings value and, in Result(), reads the
 * widgets back into a new one. The constructor does all the work: it creates the rows from top to
 * bottom, puts the stored values in, and connects the kind box to the rows it shows or hides. The
 * choices are stored as combo box indexes and button ids, so the order of the items is part of the
 * settings format. Nothing is saved here: accepting only closes the dialog, and the caller has to
 * ask for Result().
 */
#include "telescope/TelescopeDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nokra {

CTelescopeDlg::CTelescopeDlg(const TelescopeSettings& settings, const QStringList& availablePorts,
                             TelescopeFinder finder, QWidget* parent)
    : QDialog(parent), finder_(std::move(finder))
{
    setWindowTitle(QCoreApplication::translate("TelescopeDlg", "Telescope"));
    auto* layout = new QVBoxLayout(this);

    // The index is stored as the kind, and showKind below tests the same numbers, so a new
    // connection has to be added at the end. A stored value outside 0..2, such as 5, selects item
    // 0.
    kind_ = new QComboBox(this);
    kind_->addItems({QCoreApplication::translate("TelescopeDlg", "LX200 on a serial port or the network"),
                     QCoreApplication::translate("TelescopeDlg", "INDI server"),
                     QCoreApplication::translate("TelescopeDlg", "Practice telescope")});
    kind_->setCurrentIndex(settings.kind >= 0 && settings.kind <= 2 ? settings.kind : 0);
    layout->addWidget(kind_);

    type_ = new QComboBox(this);
    type_->addItems({QCoreApplication::translate("TelescopeDlg", "Meade ETX70"),
                     QCoreApplication::translate("TelescopeDlg", "Meade AutoStar")});
    type_->setCurrentIndex(settings.type == 1 ? 1 : 0);
    layout->addWidget(type_);

    auto* portGrid = new QGridLayout;
    // The button ids are the slots 0..3, while the settings count ports 1..4: comPort 3 is id 2
    // and paths[2].
    ports_ = new QButtonGroup(this);
    static const char* const kPortNames[] = {
        QT_TRANSLATE_NOOP("TelescopeDlg", "COM1"), QT_TRANSLATE_NOOP("TelescopeDlg", "COM２"),
        QT_TRANSLATE_NOOP("TelescopeDlg", "COM３"), QT_TRANSLATE_NOOP("TelescopeDlg", "COM４")};
    for (int slot = 0; slot < 4; ++slot) {
        auto* radio = new QRadioButton(QCoreApplication::translate("TelescopeDlg", kPortNames[slot]), this);
        ports_->addButton(radio, slot);
        auto* path = new QComboBox(this);
        path->setEditable(true);
        // A device path or HOST:PORT: no capitals or words put in.
        path->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        // Filling an empty combo box selects its first item and puts that in the edit field, so
        // the stored path is set afterwards. It may be a path that is not in the list.
        path->addItems(availablePorts);
        path->setEditText(settings.paths[static_cast<std::size_t>(slot)]);
        // The width follows the minimum length set here rather than the longest device path, which
        // would stretch the dialog.
        path->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        path->setMinimumContentsLength(14);
        paths_[static_cast<std::size_t>(slot)] = path;
        portGrid->addWidget(radio, slot, 0);
        portGrid->addWidget(path, slot, 1);
    }
    // A port number outside 1..4 checks the first slot, so one button is checked from the start.
    ports_->button(settings.comPort >= 1 && settings.comPort <= 4 ? settings.comPort - 1 : 0)->setChecked(true);
    auto* ports = new QWidget(this);
    ports->setLayout(portGrid);
    layout->addWidget(ports);

    // The INDI server and its telescope.
    auto* indi = new QWidget(this);
    auto* indiGrid = new QGridLayout(indi);
    indiHost_ = new QLineEdit(settings.indiHost, indi);
    indiHost_->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    indiPort_ = new QSpinBox(indi);
    // The range has to come before the value: a spin box stops at 99 by default and would cut 7624
    // down to that.
    indiPort_->setRange(1, 65535);
    indiPort_->setValue(settings.indiPort);
    indiDevice_ = new QComboBox(indi);
    indiDevice_->setEditable(true);
    indiDevice_->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    indiDevice_->setEditText(settings.indiDevice);
    find_ = new QPushButton(QCoreApplication::translate("TelescopeDlg", "Find"), indi);
    findNote_ = new QLabel(indi);
    indiGrid->addWidget(new QLabel(QCoreApplication::translate("TelescopeDlg", "Host"), indi), 0, 0);
    indiGrid->addWidget(indiHost_, 0, 1);
    indiGrid->addWidget(indiPort_, 0, 2);
    indiGrid->addWidget(new QLabel(QCoreApplication::translate("TelescopeDlg", "Telescope"), indi), 1, 0);
    indiGrid->addWidget(indiDevice_, 1, 1);
    indiGrid->addWidget(find_, 1, 2);
    indiGrid->addWidget(findNote_, 2, 0, 1, 3);
    layout->addWidget(indi);
    // Asks the finder with the host and port as typed at this moment, not as stored. Without a
    // finder the button does nothing.
    connect(find_, &QPushButton::clicked, this, [this] {
        if (!finder_)
            return;
        QString error;
        // Read before clear(), which empties the edit field as well.
        const QString typed = indiDevice_->currentText();
        const QStringList found = finder_(indiHost_->text().trimmed(), indiPort_->value(), error);
        indiDevice_->clear();
        indiDevice_->addItems(found);
        // The typed name stays if the server offers it or if nothing was found. Otherwise the
        // first find replaces it: with "A" typed and "B", "C" found, the field shows "B".
        indiDevice_->setEditText(found.contains(typed) || found.isEmpty() ? typed : found.first());
        // A reason from the finder goes before the note about an empty list, and a successful
        // search wipes the note of an earlier one.
        findNote_->setText(!error.isEmpty() ? error
                           : found.isEmpty()
                               ? QCoreApplication::translate("TelescopeDlg", "The server offers no telescope")
                               : QString());
    });
    // Kind 2 hides both groups. Hidden fields keep their contents, so switching back and forth
    // loses nothing.
    const auto showKind = [ports, indi](int kind) {
        ports->setVisible(kind == 0);
        indi->setVisible(kind == 1);
    };
    connect(kind_, &QComboBox::currentIndexChanged, this, showKind);
    // The signal comes only on later changes, so the first state is set by hand.
    showKind(kind_->currentIndex());

    tracer_ = new QCheckBox(QCoreApplication::translate("TelescopeDlg", "Tracer"), this);
    tracer_->setChecked(settings.traceEnabled != 0);
    layout->addWidget(tracer_);
    auto* intervalRow = new QHBoxLayout;
    interval_ = new QButtonGroup(this);
    static const char* const kIntervals[] = {QT_TRANSLATE_NOOP("TelescopeDlg", ".5sec"),
                                             QT_TRANSLATE_NOOP("TelescopeDlg", "1sec"),
                                             QT_TRANSLATE_NOOP("TelescopeDlg", "３sec")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QCoreApplication::translate("TelescopeDlg", kIntervals[i]), this);
        interval_->addButton(radio, i);
        intervalRow->addWidget(radio);
    }
    // The ids 0..2 are the stored interval numbers. Anything else falls back to 2, the default of
    // the settings.
    interval_->button(settings.traceTime >= 0 && settings.traceTime <= 2 ? settings.traceTime : 2)->setChecked(true);
    layout->addLayout(intervalRow);

    auto* epochRow = new QHBoxLayout;
    epochRow->addWidget(new QLabel(QCoreApplication::translate("TelescopeDlg", "Coordinates"), this));
    epoch_ = new QComboBox(this);
    epoch_->addItems({QCoreApplication::translate("TelescopeDlg", "Equinox of date"), QStringLiteral("J2000")});
    epoch_->setCurrentIndex(settings.epoch == 1 ? 1 : 0);
    epochRow->addWidget(epoch_);
    layout->addLayout(epochRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Collects the fields of all kinds, also the hidden ones, so the entries for a connection not in
// use survive an OK.
TelescopeSettings CTelescopeDlg::Result() const
{
    TelescopeSettings s;
    s.type = type_->currentIndex();
    // checkedId() would be -1 with no button checked, but the constructor checks one and a click
    // in an exclusive group can only move the mark.
    s.comPort = ports_->checkedId() + 1;
    for (std::size_t slot = 0; slot < 4; ++slot)
        s.paths[slot] = paths_[slot]->currentText().trimmed();
    s.traceEnabled = tracer_->isChecked() ? 1 : 0;
    s.traceTime = interval_->checkedId();
    s.epoch = epoch_->currentIndex();
    s.kind = kind_->currentIndex();
    // A host of nothing but blanks becomes "localhost", so the result does not carry an empty
    // host.
    s.indiHost = indiHost_->text().trimmed().isEmpty() ? QStringLiteral("localhost") : indiHost_->text().trimmed();
    s.indiPort = indiPort_->value();
    s.indiDevice = indiDevice_->currentText().trimmed();
    return s;
}

} // namespace nokra
