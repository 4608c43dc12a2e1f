#include "dialogs/FindDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nokra {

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
      name_(new QLineEdit(this)), list_(new QListWidget(this)), note_(new QLabel(this))
{
    setWindowTitle(QCoreApplication::translate("FindDlg", "名前で探す"));
    name_->setObjectName(QStringLiteral("name"));
    list_->setObjectName(QStringLiteral("matches"));
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    // Rows tall enough for a finger.
    list_->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 32px; }"));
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
}

void CFindDlg::Take(int row)
{
    // A click on a row may also activate it: the first one chooses.
    if (result() == QDialog::Accepted || row < 0 || row >= static_cast<int>(matches_.size()))
        return;
    const QString note = choose_(matches_[static_cast<std::size_t>(row)]);
    if (note.isEmpty())
        accept();
    else
        note_->setText(note);
}

} // namespace nokra
