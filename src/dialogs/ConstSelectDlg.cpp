/*
 * Lets the user pick constellations from a sorted list and hands them back as three-letter
 * abbreviations plus a flag that says whether the choice applies. The constructor marks the rows
 * found in the incoming selection, the button replaces the marks with the ecliptic set, and
 * accept() rebuilds the stored selection from the marked rows. Until accept() runs, the stored
 * selection keeps the values passed in.
 */
#include "dialogs/ConstSelectDlg.h"

#include "catalogue/ConstellationTable.h"
#include "platform/OemText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

namespace nokra {
namespace {

// Sorting moves the list rows away from table order, so each item carries its table row under this
// role.
constexpr int kRowRole = Qt::UserRole;

bool IsZodiac(const char* abbreviation)
{
    for (const char* z : EclipticConstellations())
        if (std::strncmp(z, abbreviation, 3) == 0)
            return true;
    return false;
}

} // namespace

CConstSelectDlg::CConstSelectDlg(bool select, const Selection& selected, QWidget* parent)
    : QDialog(parent), select_(select), selected_(selected),
      selectBox_(new QCheckBox(QCoreApplication::translate("ConstSelectDlg", "Select"), this)),
      zodiac_(new QPushButton(QCoreApplication::translate("ConstSelectDlg", "ecliptic 12 constellations"), this)),
      list_(new QListWidget(this))
{
    setWindowTitle(QCoreApplication::translate("ConstSelectDlg", "select constellations"));
    selectBox_->setChecked(select);
    selectBox_->setMinimumHeight(32);
    zodiac_->setMinimumHeight(36);
    zodiac_->setAutoDefault(false);
    zodiac_->setEnabled(false); // until "Select" is clicked on
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setSortingEnabled(true);
    const auto& table = ConstellationTable();
    for (int row = 0; row < kConstellationCount; ++row) {
        const ConstellationRow& c = table[static_cast<std::size_t>(row)];
        auto* item = new QListWidgetItem(OemToWide(c.latinName));
        item->setData(kRowRole, row);
        // The item must be in the list before it is marked: setSelected() has no effect on an item
        // without a view.
        list_->addItem(item);
        for (const auto& entry : selected_) {
            // Entries are packed from the front, so the first empty one ends the selection.
            if (entry[0] == '\0')
                break;
            if (std::strncmp(entry.data(), c.abbreviation, 3) == 0)
                item->setSelected(true);
        }
    }
    list_->setEnabled(select);
    // clicked() fires for the user's click but not for setChecked(), so setting the box in code
    // does not run the handler.
    connect(selectBox_, &QCheckBox::clicked, this, &CConstSelectDlg::OnSelectClicked);
    connect(zodiac_, &QPushButton::clicked, this, &CConstSelectDlg::ChooseZodiac);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectBox_);
    layout->addWidget(zodiac_);
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CConstSelectDlg::OnSelectClicked()
{
    select_ = selectBox_->isChecked();
    list_->setEnabled(select_);
    zodiac_->setEnabled(select_);
}

void CConstSelectDlg::ChooseZodiac()
{
    list_->clearSelection();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const int row = item->data(kRowRole).toInt();
        if (IsZodiac(ConstellationTable()[static_cast<std::size_t>(row)].abbreviation))
            item->setSelected(true);
    }
}

void CConstSelectDlg::accept()
{
    select_ = selectBox_->isChecked();
    // Zero-filling supplies both the terminator after each three copied letters and the empty
    // entry that ends the list. With three rows marked, entries 0 to 2 are filled and entry 3
    // starts with '\0'.
    selected_ = {};
    if (select_) {
        std::size_t next = 0;
        for (int i = 0; i < list_->count() && next < selected_.size(); ++i) {
            QListWidgetItem* item = list_->item(i);
            if (!item->isSelected())
                continue;
            const int row = item->data(kRowRole).toInt();
            std::memcpy(selected_[next++].data(), ConstellationTable()[static_cast<std::size_t>(row)].abbreviation, 3);
        }
        // "Select" with no row marked counts as not selecting.
        if (next == 0) {
            select_ = false;
            selectBox_->setChecked(false);
        }
    }
    QDialog::accept();
}

} // namespace nokra
