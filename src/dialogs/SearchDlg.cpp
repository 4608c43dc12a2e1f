/*
 * Shows text lines sorted and reports which one was chosen by its place in the caller's unsorted
 * list. The constructor stores each line's index in its item before sorting; accept, reached by OK
 * or by activating a row, reads index and text back for the caller.
 */
#include "dialogs/SearchDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace nokra {
namespace {

constexpr int kLineRole = Qt::UserRole;

// Alphabetical as the device's sorted list box orders: without regard to
// case.
class SortedLine : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

CSearchDlg::CSearchDlg(const QStringList& lines, QWidget* parent) : QDialog(parent), list_(new QListWidget(this))
{
    setWindowTitle(QCoreApplication::translate("SearchDlg", "You can see ..."));
    for (int i = 0; i < lines.size(); ++i) {
        auto* item = new SortedLine(lines[i]);
        item->setData(kLineRole, i);
        list_->addItem(item);
    }
    // Rows move here but their stored indexes do not: for the lines Vega and altair, the first row
    // is altair with index 1.
    list_->sortItems();
    // Rows tall enough for a finger.
    list_->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 28px; }"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void CSearchDlg::accept()
{
    // The current item can be unselected, so both are tested; otherwise a line merely holding the
    // focus would count as chosen.
    if (QListWidgetItem* item = list_->currentItem(); item && item->isSelected()) {
        selected_ = item->data(kLineRole).toInt();
        selectedText_ = item->text();
    } else {
        selected_ = -1;
        selectedText_.clear();
    }
    QDialog::accept();
}

} // namespace nokra
