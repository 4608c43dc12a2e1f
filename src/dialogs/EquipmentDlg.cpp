/*
 * Edits four lists of equipment in tables that share one shape, a name and two numbers, and shows
 * what the chosen telescope gives with each eyepiece. The tables hold the data while the dialog is
 * open: Result() rebuilds an Equipment from their text whenever it is called. Each finished edit
 * runs Changed(), which refills the telescope box and the summary from Result(). Incomplete rows
 * are left out there without a word, so that the summary works during typing, while accept() uses
 * FirstRefusal() to stop at the first such row and point to it.
 */
#include "dialogs/EquipmentDlg.h"

#include "settings/ViewSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace nokra {
namespace {

// The table's editors ask the on-screen keyboard for what a column takes:
// the name in Latin letters, the sizes as numbers with a decimal point.
class ColumnInputDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the keyboard hint is added to the standard editor; any text can still be entered, so
    // the numbers are checked when they are read.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor != nullptr)
            editor->setInputMethodHints(index.column() == 0 ? Qt::ImhPreferLatin : Qt::ImhFormattedNumbersOnly);
        return editor;
    }
};

// One table line in a form common to all four kinds. The numbers stand in column order: aperture
// and focal length for a telescope, but magnification and true field for a finder.
struct Row {
    QString name;
    double a;
    double b;
};

QTableWidget* MakeTable(const QStringList& headers, const std::vector<Row>& rows, QWidget* parent)
{
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3, parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    table->setItemDelegate(new ColumnInputDelegate(table));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        table->setItem(r, 0, new QTableWidgetItem(row.name));
        table->setItem(r, 1, new QTableWidgetItem(QString::number(row.a)));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(row.b)));
    }
    return table;
}

// Reads back the rows that have a name and two numbers, and skips the others. An index into the
// result is therefore not a table row: if the second of three rows lacks a number, the third row
// comes back at index 1.
std::vector<Row> RowsOf(const QTableWidget* table)
{
    std::vector<Row> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        // A cell that was never filled has no item, as in a row just added by insertRow, and
        // counts as empty text.
        const auto text = [&](int c) { return table->item(r, c) ? table->item(r, c)->text().trimmed() : QString(); };
        bool ok1 = false, ok2 = false;
        const double a = text(1).toDouble(&ok1);
        const double b = text(2).toDouble(&ok2);
        if (ok1 && ok2 && !text(0).isEmpty())
            rows.push_back({text(0), a, b});
    }
    return rows;
}

} // namespace

// The tables are filled before their change signals are connected, and the signals are connected
// before the boxes and the summary exist. That works because nothing edits a cell in between; a
// change made to a table after its connection but before summary_ is set would run Changed() on
// unset pointers.
CEquipmentDlg::CEquipmentDlg(const Equipment& equipment, int orientation, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("EquipmentDlg", "機材"));
    setMaximumSize(480, 640);
    complain_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    auto* tabs = new QTabWidget(this);
    tabs_ = tabs;
    std::vector<Row> rows;
    for (const Telescope& t : equipment.telescopes)
        rows.push_back({t.name, t.apertureMm, t.focalLengthMm});
    tables_[kTelescopes] = MakeTable({QCoreApplication::translate("EquipmentDlg", "名前"),
                                      QCoreApplication::translate("EquipmentDlg", "口径 mm"),
                                      QCoreApplication::translate("EquipmentDlg", "焦点距離 mm")},
                                     rows, this);
    rows.clear();
    for (const Eyepiece& p : equipment.eyepieces)
        rows.push_back({p.name, p.focalLengthMm, p.apparentFieldDeg});
    tables_[kEyepieces] = MakeTable({QCoreApplication::translate("EquipmentDlg", "名前"),
                                     QCoreApplication::translate("EquipmentDlg", "焦点距離 mm"),
                                     QCoreApplication::translate("EquipmentDlg", "見かけ視界 °")},
                                    rows, this);
    rows.clear();
    for (const Finder& f : equipment.finders)
        rows.push_back({f.name, f.magnification, f.trueFieldDeg});
    tables_[kFinders] = MakeTable({QCoreApplication::translate("EquipmentDlg", "名前"),
                                   QCoreApplication::translate("EquipmentDlg", "倍率"),
                                   QCoreApplication::translate("EquipmentDlg", "実視界 °")},
                                  rows, this);
    rows.clear();
    for (const Camera& c : equipment.cameras)
        rows.push_back({c.name, c.sensorWidthMm, c.sensorHeightMm});
    tables_[kCameras] = MakeTable({QCoreApplication::translate("EquipmentDlg", "名前"),
                                   QCoreApplication::translate("EquipmentDlg", "センサー幅 mm"),
                                   QCoreApplication::translate("EquipmentDlg", "センサー高さ mm")},
                                  rows, this);
    // The titles must follow the numbering of tables_, because accept() uses the same number to
    // pick the table and its tab.
    const QString titles[] = {QCoreApplication::translate("EquipmentDlg", "望遠鏡"),
                              QCoreApplication::translate("EquipmentDlg", "アイピース"),
                              QCoreApplication::translate("EquipmentDlg", "ファインダー・双眼鏡"),
                              QCoreApplication::translate("EquipmentDlg", "カメラ")};
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        auto* page = new QWidget(tabs);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(tables_[i]);
        auto* buttons = new QHBoxLayout;
        auto* add = new QPushButton(QCoreApplication::translate("EquipmentDlg", "追加"), page);
        auto* remove = new QPushButton(QCoreApplication::translate("EquipmentDlg", "削除"), page);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        layout->addLayout(buttons);
        QTableWidget* table = tables_[i];
        // The new row needs no call of Changed(): without a name and numbers it would not be read
        // anyway.
        connect(add, &QPushButton::clicked, this, [table] {
            table->insertRow(table->rowCount());
            table->setCurrentCell(table->rowCount() - 1, 0);
        });
        connect(remove, &QPushButton::clicked, this, [this, table] {
            // The current row is -1 when no cell is current, as in an empty table.
            if (table->currentRow() >= 0)
                table->removeRow(table->currentRow());
            // Removing a row does not send itemChanged, so the telescope box and the summary are
            // refreshed by hand.
            Changed();
        });
        connect(table, &QTableWidget::itemChanged, this, [this] { Changed(); });
        tabs->addTab(page, titles[i]);
    }

    telescope_ = new QComboBox(this);
    orientation_ = new QComboBox(this);
    orientation_->addItems({QCoreApplication::translate("EquipmentDlg", "見たままの空"),
                            QCoreApplication::translate("EquipmentDlg", "倒立像 (180°回転)"),
                            QCoreApplication::translate("EquipmentDlg", "裏像 (天頂ミラー)")});
    // The index in this box is the orientation value itself, which Orientation() returns, so the
    // three entries must keep their order. A value outside 0 to 2 is moved to the nearer end.
    orientation_->setCurrentIndex(std::clamp(orientation, 0, 2));
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    auto* scopeRow = new QHBoxLayout;
    scopeRow->addWidget(new QLabel(QCoreApplication::translate("EquipmentDlg", "使う望遠鏡"), this));
    scopeRow->addWidget(telescope_, 1);
    layout->addLayout(scopeRow);
    auto* orientationRow = new QHBoxLayout;
    orientationRow->addWidget(new QLabel(QCoreApplication::translate("EquipmentDlg", "拡大表示の向き"), this));
    orientationRow->addWidget(orientation_, 1);
    layout->addLayout(orientationRow);
    layout->addWidget(summary_);
    layout->addWidget(box);

    // The first call fills the telescope box, which has to have its entries before one can be
    // chosen. The wanted index is then limited to them: 4 with two telescopes becomes 1. The box
    // is connected only after that, so the second call is needed to work out the summary for the
    // chosen telescope.
    Changed();
    telescope_->setCurrentIndex(std::clamp(equipment.telescope, 0, std::max(0, telescope_->count() - 1)));
    connect(telescope_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    Changed();
}

// Goes through two filters: RowsOf drops rows that are not a name and two numbers, and IsUsable
// then judges the values. The order of the rows is kept.
Equipment CEquipmentDlg::Result() const
{
    Equipment e;
    // What the profile keeps, so that the dialog shows what a restart reads.
    const auto keep = [](auto& list, auto entry) {
        if (IsUsable(entry))
            list.push_back(entry);
    };
    for (const Row& r : RowsOf(tables_[kTelescopes]))
        keep(e.telescopes, Telescope{r.name, r.a, r.b});
    for (const Row& r : RowsOf(tables_[kEyepieces]))
        keep(e.eyepieces, Eyepiece{r.name, r.a, r.b});
    for (const Row& r : RowsOf(tables_[kFinders]))
        keep(e.finders, Finder{r.name, r.a, r.b});
    for (const Row& r : RowsOf(tables_[kCameras]))
        keep(e.cameras, Camera{r.name, r.a, r.b});
    // An empty box has index -1, which is stored as 0. The index counts the kept telescopes, as
    // the box was filled from them, and not the table's rows.
    e.telescope = std::max(0, telescope_->currentIndex());
    return e;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
std::optional<CEquipmentDlg::Refusal> CEquipmentDlg::FirstRefusal() const
{
    // The two numbers' ranges of each table, in its columns' order.
    const std::array<std::array<NumberRange, 2>, 4> ranges{{
        {kApertureRange, kFocalLengthRange},
        {kEyepieceFocalLengthRange, kApparentFieldRange},
        {kFinderMagnificationRange, kFinderFieldRange},
        {kSensorRange, kSensorRange},
    }};
    // Reads the cells directly and not through RowsOf, which would hide the faulty rows and lose
    // their row numbers. Tables are searched in tab order, then row by row from the left, so the
    // user meets the problems in the order they appear.
    for (int kind = 0; kind < static_cast<int>(tables_.size()); ++kind) {
        const QTableWidget* table = tables_[static_cast<std::size_t>(kind)];
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto text = [&](int c) {
                return table->item(r, c) ? table->item(r, c)->text().trimmed() : QString();
            };
            if (text(0).isEmpty() && text(1).isEmpty() && text(2).isEmpty())
                continue; // a row added and never filled
            if (text(0).isEmpty())
                return Refusal{kind, r, 0, QCoreApplication::translate("EquipmentDlg", "名前を入れてください。")};
            for (int c = 1; c <= 2; ++c) {
                // Column 0 is the name, so columns 1 and 2 take ranges 0 and 1 of their table.
                const NumberRange range = ranges[static_cast<std::size_t>(kind)][static_cast<std::size_t>(c - 1)];
                bool ok = false;
                const double value = text(c).toDouble(&ok);
                if (!ok || !std::isfinite(value) || value < range.low || value > range.high) {
                    const QString header =
                        table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString();
                    return Refusal{
                        kind, r, c,
                        QCoreApplication::translate("EquipmentDlg", "%1 は %2 から %3 までの数で入れてください。")
                            .arg(header)
                            .arg(range.low)
                            .arg(range.high)};
                }
            }
        }
    }
    return std::nullopt;
}

void CEquipmentDlg::accept()
{
    // The tab is brought to the front first, so that the cell and the focus are on a visible page.
    // The message comes last: the warning box waits for the user, and by then the cell it speaks
    // of is already marked.
    if (const std::optional<Refusal> refusal = FirstRefusal()) {
        QTableWidget* table = tables_[static_cast<std::size_t>(refusal->kind)];
        tabs_->setCurrentIndex(refusal->kind);
        table->setCurrentCell(refusal->row, refusal->column);
        table->setFocus();
        complain_(refusal->reason);
        return;
    }
    QDialog::accept();
}

int CEquipmentDlg::Orientation() const { return orientation_->currentIndex(); }

// Brings the telescope box and the summary into line with the tables. It rebuilds the box
// completely, because an edit may have renamed, added or dropped a telescope.
void CEquipmentDlg::Changed()
{
    // Clearing and refilling the box sends currentIndexChanged, which is connected to this method;
    // without the flag it would call itself halfway through the refill.
    if (filling_)
        return;
    filling_ = true;
    const Equipment e = Result();
    // The result and the index must both be taken before clear(), which sets the index to -1.
    const int chosen = telescope_->currentIndex();
    telescope_->clear();
    for (const Telescope& t : e.telescopes)
        telescope_->addItem(t.name);
    // If the last of three telescopes was chosen and one is gone, index 2 becomes 1. With no
    // telescope left, the box stays at -1.
    telescope_->setCurrentIndex(std::clamp(chosen, 0, std::max(0, telescope_->count() - 1)));
    QStringList lines;
    // The box was just filled from this same list, so its index fits the list whenever there is a
    // telescope. Without one the summary is empty.
    if (const Telescope* scope =
            e.telescopes.empty() ? nullptr : &e.telescopes[std::size_t(telescope_->currentIndex())]) {
        lines << QCoreApplication::translate("EquipmentDlg", "限界等級 %1").arg(LimitingMagnitude(*scope), 0, 'f', 1);
        // Finders and cameras add no lines; the summary covers the chosen telescope and the
        // eyepieces.
        for (const Eyepiece& p : e.eyepieces)
            lines << QCoreApplication::translate("EquipmentDlg", "%1: %2倍, 実視界 %3°, 射出瞳 %4 mm")
                         .arg(p.name)
                         .arg(Magnification(*scope, p), 0, 'f', 0)
                         .arg(TrueFieldDeg(*scope, p), 0, 'f', 2)
                         .arg(ExitPupilMm(*scope, p), 0, 'f', 1);
    }
    summary_->setText(lines.join('\n'));
    filling_ = false;
}

} // namespace nokra
