#include "dialogs/FindDlg.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace nokra {
namespace {

constexpr int kFewestCompletedLetters = 2;
constexpr int kLowestRow = 32; // pixels; a touch screen's sheet makes the rows a finger high

// Rows at least kLowestRow high, and higher where the application's style
// (the touch screen's sheet) asks for more.
class RowsForAFinger : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, kLowestRow));
    }
};

} // namespace

QString NameKindText(NameKind kind)
{
    switch (kind) {
    case NameKind::Star: return QCoreApplication::translate("FindDlg", "恒星");
    case NameKind::DeepSky: return QCoreApplication::translate("FindDlg", "星雲・星団");
    case NameKind::Planet: return QCoreApplication::translate("FindDlg", "惑星");
    case NameKind::Sun: return QCoreApplication::translate("FindDlg", "太陽");
    case NameKind::Moon: return QCoreApplication::translate("FindDlg", "月");
    case NameKind::Constellation: return QCoreApplication::translate("FindDlg", "星座");
    case NameKind::UserTap: return QCoreApplication::translate("FindDlg", "登録タップ");
    case NameKind::Comet: return QCoreApplication::translate("FindDlg", "彗星");
    case NameKind::Asteroid: return QCoreApplication::translate("FindDlg", "小惑星");
    case NameKind::Satellite: return QCoreApplication::translate("FindDlg", "衛星");
    }
    return {};
}

CFindDlg::CFindDlg(const NameIndex& index, Choose choose, QWidget* parent, Choose addToList)
    : QDialog(parent), index_(index), choose_(std::move(choose)), addToList_(std::move(addToList)),
      name_(new QLineEdit(this)), list_(new QListWidget(this)), note_(new QLabel(this)),
      completions_(new QStringListModel(this)), completer_(new QCompleter(completions_, this))
{
    setWindowTitle(QCoreApplication::translate("FindDlg", "名前で探す"));
    name_->setObjectName(QStringLiteral("name"));
    // Names are typed in Latin letters ("Sirius", "M42", "alpha Ori").
    name_->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoAutoUppercase);
    list_->setObjectName(QStringLiteral("matches"));
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    // Rows tall enough for a finger, in the list and the completion.
    list_->setItemDelegate(new RowsForAFinger(list_));
    // The completion is offered, not typed in: the matches stand for
    // themselves, as they are, and a tap on one takes it.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setWidget(name_);
    completer_->popup()->setItemDelegate(new RowsForAFinger(completer_->popup()));
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &CFindDlg::TakeCompleted);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (addToList_) {
        QPushButton* add =
            buttons->addButton(QCoreApplication::translate("FindDlg", "リストに追加"), QDialogButtonBox::ActionRole);
        add->setObjectName(QStringLiteral("addToList"));
        connect(add, &QPushButton::clicked, this, [this] {
            const int row = list_->currentRow() >= 0 ? list_->currentRow() : 0;
            if (row < static_cast<int>(matches_.size()))
                note_->setText(addToList_(matches_[static_cast<std::size_t>(row)]));
        });
    }
    // Enter chooses the match, as a click does; it never presses "Cancel",
    // which would close the dialog over the note of an object below the
    // horizon.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    connect(name_, &QLineEdit::textChanged, this, &CFindDlg::ShowMatches);
    connect(name_, &QLineEdit::returnPressed, this,
            [this] { Take(list_->currentRow() >= 0 ? list_->currentRow() : 0); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Take(list_->row(item)); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Take(list_->row(item)); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(name_);
    layout->addWidget(list_);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    name_->setFocus();
}

void CFindDlg::ShowMatches(const QString& text)
{
    matches_ = index_.Find(text, kShownMatches);
    list_->clear();
    note_->clear();
    for (const NameMatch& match : matches_) {
        QString line = match.name + QStringLiteral("  ") + NameKindText(match.target->kind);
        if (match.target->mag < 90)
            line += QString::asprintf("  %.1fMg", match.target->mag);
        list_->addItem(line);
    }
    QStringList names;
    for (const NameMatch& match : matches_)
        if (!names.contains(match.name))
            names << match.name;
    completions_->setStringList(names);
    if (text.trimmed().size() >= kFewestCompletedLetters && !names.isEmpty())
        completer_->complete();
    else
        completer_->popup()->hide();
}

void CFindDlg::TakeCompleted(const QString& name)
{
    for (std::size_t row = 0; row < matches_.size(); ++row)
        if (matches_[row].name == name) {
            Take(static_cast<int>(row));
            return;
        }
}

// After accept() the result is Accepted, so a second signal from the same click does not call
// choose_ again. The range test covers an empty list and a missing row.
void CFindDlg::Take(int row)
{
    // A click on a row may also activate it: the first one chooses.
    if (result() == QDialog::Accepted || row < 0 || row >= static_cast<int>(matches_.size()))
        return;
    // The callback runs while the dialog is still open, because its answer decides whether to
    // close.
    const QString note = choose_(matches_[static_cast<std::size_t>(row)]);
    if (note.isEmpty())
        accept();
    else
        note_->setText(note);
}

} // namespace nokra
