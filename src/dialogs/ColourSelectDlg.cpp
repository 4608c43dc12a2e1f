/*
 * Edits a caller's colour table one slot at a time through three coarse scroll bars. Choosing a
 * slot sends its colour through SelectSlot to the bars, Composed() turns the bars back into a
 * colour, and Update stores that colour in the chosen slot. The sample field holds no colours of
 * its own: at each paint it reads the table, the slot list and Composed(), so whatever changes one
 * of them has to call its update(). The table is shared by reference and must outlive the dialog.
 */
#include "dialogs/ColourSelectDlg.h"

#include "platform/RedPicture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nokra {
namespace {

// The position of a name is the number of the slot it edits, so entries must not be reordered. The
// names cannot serve as keys: "star name" stands at both 14 and 24, and "planet text" at 6 and 19.
// The macro only marks the texts; the constructor translates them.
const char* const kSlotNames[CColorSelectDlg::kOfferedSlots] = {
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Pict"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Messier"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Day light(night)"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Day light(dark)"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Day light(day)"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "text"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "planet text"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "gradation1"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "gradation2"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "gradation3"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "gradation4"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "? red line"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "?direction"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "conste. name"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "star name"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "direction"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "poler"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "basic wall"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "Sun text"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "planet text"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "line conste."),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "add-in line"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "User's tap"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "add-in char"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "star name"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "moon"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "eclipse"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "tracer"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "User's tap text"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "1,2,3"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "milkey way p92"),
    QT_TRANSLATE_NOOP("ColourSelectDlg", "NGC,IC")};

// In the all-red view the samples show their light in red alone.
QColor ToQColor(Colour c)
{
    // Only the painted colour is reduced to red; the table and Composed() keep all three
    // components.
    const QColor colour(RedOf(c), GreenOf(c), BlueOf(c));
    return RedViewOn() ? RedOnly(colour) : colour;
}

// The sample field: the old colour on the left, the new on the right.
class Sample : public QWidget {
public:
    Sample(CColorSelectDlg* dialog, std::array<Colour, 48>& colours, QComboBox* slotList)
        : QWidget(dialog), dialog_(dialog), colours_(colours), slots_(slotList)
    {
        setMinimumHeight(48);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half = width() / 2;
        const int slot = slots_->currentIndex();
        // The list's index is -1 when nothing is chosen, and it must not be used on the table
        // then.
        if (slot >= 0)
            painter.fillRect(0, 0, half, height(), ToQColor(colours_[static_cast<std::size_t>(slot)]));
        // The right half takes the odd pixel: a width of 101 is split into 50 and 51.
        painter.fillRect(half, 0, width() - half, height(), ToQColor(dialog_->Composed()));
    }

private:
    CColorSelectDlg* dialog_;
    std::array<Colour, 48>& colours_;
    QComboBox* slots_;
};

} // namespace

CColorSelectDlg::CColorSelectDlg(std::array<Colour, 48>& colours, QWidget* parent)
    : QDialog(parent), colours_(colours), slots_(new QComboBox(this)),
      update_(new QPushButton(QCoreApplication::translate("ColourSelectDlg", "Update"), this)),
      initialize_(new QPushButton(QCoreApplication::translate("ColourSelectDlg", "Initialize"), this))
{
    setWindowTitle(QCoreApplication::translate("ColourSelectDlg", "Color Selection"));
    for (const char* name : kSlotNames)
        slots_->addItem(QCoreApplication::translate("ColourSelectDlg", name));
    slots_->setMinimumHeight(36);
    slots_->setMaxVisibleItems(12);
    sample_ = new Sample(this, colours_, slots_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(slots_);
    layout->addWidget(sample_);
    auto* grid = new QGridLayout;
    const char* labels[3] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        bars_[i] = new QScrollBar(Qt::Horizontal, this);
        // Seventeen positions stand for 0, 15, 31 and so on up to 255. A stored 100 goes to
        // position (100 + 1) / 16 = 6, which composes as 16 * 6 - 1 = 95, so the two halves of the
        // sample can differ before a bar is moved.
        bars_[i]->setRange(0, 16);
        bars_[i]->setPageStep(1);
        bars_[i]->setMinimumHeight(32);
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        grid->addWidget(bars_[i], i, 1);
        connect(bars_[i], &QScrollBar::valueChanged, sample_, qOverload<>(&QWidget::update));
    }
    layout->addLayout(grid);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {initialize_, update_}) {
        b->setMinimumHeight(36);
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The activated signal comes from the user's choice only, not from setCurrentIndex. That is
    // why SelectSlot(0) is called below, and why code that sets the index itself must call
    // SelectSlot too.
    connect(slots_, &QComboBox::activated, this, &CColorSelectDlg::SelectSlot);
    connect(update_, &QPushButton::clicked, this, &CColorSelectDlg::Update);
    // Closes with a result distinct from OK and Cancel and leaves the table untouched; acting on
    // it is up to the caller.
    connect(initialize_, &QPushButton::clicked, this, [this] { done(kInitialize); });
    slots_->setCurrentIndex(0);
    SelectSlot(0);
}

Colour CColorSelectDlg::Composed() const
{
    return Rgb(Component(bars_[0]->value()), Component(bars_[1]->value()), Component(bars_[2]->value()));
}

void CColorSelectDlg::SelectSlot(int index)
{
    if (index < 0)
        return;
    const Colour c = colours_[static_cast<std::size_t>(index)];
    bars_[0]->setValue(Position(RedOf(c)));
    bars_[1]->setValue(Position(GreenOf(c)));
    bars_[2]->setValue(Position(BlueOf(c)));
    // The bars signal only when their value changes. Two slots may share the same bar positions
    // but hold different colours, so the left half needs this repaint.
    sample_->update();
}

void CColorSelectDlg::Update()
{
    const int slot = slots_->currentIndex();
    if (slot < 0)
        return;
    // This writes to the caller's table at once, without waiting for OK.
    colours_[static_cast<std::size_t>(slot)] = Composed();
    sample_->update();
}

} // namespace nokra
