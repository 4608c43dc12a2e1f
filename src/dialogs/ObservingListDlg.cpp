#include "dialogs/ObservingListDlg.h"

#include "observing/ListEditing.h"
#include "observing/ListExport.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "observing/OalLog.h"
#include "platform/SafeWrite.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ObservingListDlg", text); }

} // namespace

CObservingListDlg::CObservingListDlg(ObservingListHost& host, QWidget* parent)
    : QDialog(parent), host_(host), lists_(new QComboBox(this)), entries_(new QListWidget(this))
{
    setWindowTitle(Tr("観測リスト"));
    lists_->setObjectName(QStringLiteral("lists"));
    entries_->setObjectName(QStringLiteral("entries"));
    entries_->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 32px; }"));
    auto* top = new QHBoxLayout;
    top->addWidget(lists_, 1);
    auto* grid = new QGridLayout;
    const struct {
        const char* name;
        const char* text;
        void (CObservingListDlg::*run)();
    } buttons[] = {
        {"new", QT_TRANSLATE_NOOP("ObservingListDlg", "新規"), &CObservingListDlg::NewList},
        {"up", QT_TRANSLATE_NOOP("ObservingListDlg", "上へ"), nullptr},
        {"down", QT_TRANSLATE_NOOP("ObservingListDlg", "下へ"), nullptr},
        {"remove", QT_TRANSLATE_NOOP("ObservingListDlg", "削除"), &CObservingListDlg::RemoveSelected},
        {"seen", QT_TRANSLATE_NOOP("ObservingListDlg", "見た"), &CObservingListDlg::MarkSelectedSeen},
        {"next", QT_TRANSLATE_NOOP("ObservingListDlg", "次へ"), &CObservingListDlg::Next},
        {"plan", QT_TRANSLATE_NOOP("ObservingListDlg", "今夜の計画"), &CObservingListDlg::Plan},
        {"import", QT_TRANSLATE_NOOP("ObservingListDlg", "読込..."), &CObservingListDlg::Import},
        {"export", QT_TRANSLATE_NOOP("ObservingListDlg", "書出..."), &CObservingListDlg::Export},
    };
    int cell = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(Tr(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        button->setMinimumHeight(36);
        if (b.run != nullptr)
            connect(button, &QPushButton::clicked, this, b.run);
        if (cell == 0) {
            top->addWidget(button);
        } else {
            grid->addWidget(button, (cell - 1) / 4, (cell - 1) % 4);
        }
        ++cell;
    }
    connect(Button("up"), &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(Button("down"), &QPushButton::clicked, this, [this] { MoveSelected(1); });
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(entries_, 1);
    layout->addLayout(grid);
    layout->addWidget(close);
    resize(460, 600);

    QStringList names = ListNames(host_.ListsFolder());
    const QString current = host_.CurrentList();
    if (!names.contains(current))
        names.prepend(current);
    lists_->addItems(names);
    lists_->setCurrentText(current);
    ShowList(current);
    connect(lists_, &QComboBox::currentTextChanged, this, &CObservingListDlg::ShowList);
}

QPushButton* CObservingListDlg::Button(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void CObservingListDlg::ShowList(const QString& name)
{
    QString error;
    std::optional<ObservingList> list = LoadList(host_.ListsFolder(), name, error);
    // A list not stored yet is empty; a damaged one is said and not shown.
    if (!list && QFile::exists(ListFilePath(host_.ListsFolder(), name)))
        host_.Tell(error);
    list_ = list.value_or(ObservingList{name, {}});
    host_.SetCurrentList(name);
    FillEntries(0);
}

void CObservingListDlg::FillEntries(int select)
{
    entries_->clear();
    for (const ListEntry& e : list_.entries) {
        QString row = (e.seen ? QStringLiteral("✓ ") : QStringLiteral("　 ")) + e.name;
        if (!e.note.isEmpty())
            row += QStringLiteral("  ") + e.note;
        if (e.seen)
            row += QStringLiteral("  (%1)").arg(e.seen->localTime.left(16).replace('T', ' '));
        entries_->addItem(row);
    }
    if (select >= 0 && select < entries_->count())
        entries_->setCurrentRow(select);
}

bool CObservingListDlg::Save()
{
    QString error;
    if (SaveList(host_.ListsFolder(), list_, error))
        return true;
    host_.Tell(error);
    // What is shown stays what is stored.
    QString reason;
    list_ = LoadOrNewList(host_.ListsFolder(), list_.name, reason).value_or(ObservingList{list_.name, {}});
    FillEntries(0);
    return false;
}

void CObservingListDlg::NewList()
{
    const QString name = host_.AskText(Tr("新しいリストの名前:"), QString()).trimmed();
    if (name.isEmpty())
        return;
    if (ListFilePath(host_.ListsFolder(), name).isEmpty()) {
        host_.Tell(Tr("リストの名前は 1 字から %1 字までです").arg(kLongestListName));
        return;
    }
    if (lists_->findText(name) < 0)
        lists_->addItem(name);
    lists_->setCurrentText(name);
}

void CObservingListDlg::MoveSelected(int by)
{
    const int row = entries_->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(list_.entries.size()))
        return;
    std::swap(list_.entries[static_cast<std::size_t>(row)], list_.entries[static_cast<std::size_t>(to)]);
    if (Save())
        FillEntries(to);
}

void CObservingListDlg::RemoveSelected()
{
    const int row = entries_->currentRow();
    if (row < 0)
        return;
    list_.entries.erase(list_.entries.begin() + row);
    if (Save())
        FillEntries(std::min(row, static_cast<int>(list_.entries.size()) - 1));
}

void CObservingListDlg::MarkSelectedSeen()
{
    const int row = entries_->currentRow();
    if (row < 0)
        return;
    ListEntry& entry = list_.entries[static_cast<std::size_t>(row)];
    const QString note = host_.AskText(Tr("%1 のメモ:").arg(entry.name), entry.seen ? entry.seen->note : QString());
    entry.seen = host_.SeenNow(note);
    if (Save())
        FillEntries(row);
}

void CObservingListDlg::Next()
{
    for (std::size_t i = 0; i < list_.entries.size(); ++i) {
        if (list_.entries[i].seen)
            continue;
        entries_->setCurrentRow(static_cast<int>(i));
        host_.TurnTo(list_.entries[i].name);
        return;
    }
    host_.Tell(Tr("このリストの天体はみな見ました。"));
}

void CObservingListDlg::Import()
{
    const QString path = host_.ChooseFileToOpen(Tr("観測リスト (*.csv *.skylist *.txt *.xml);;すべてのファイル (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestListImport) {
        host_.Tell(Tr("読み込めません: %1").arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    ImportedObjects read = ReadListImport(bytes, GuessListFormat(path, bytes));
    if (!read.error.isEmpty()) {
        host_.Tell(Tr("読み込めません: %1 (%2)。リストは変わりません。").arg(path, read.error));
        return;
    }
    QStringList notFound;
    const std::optional<int> added = AddImported(list_, host_.Resolve(std::move(read.entries), notFound));
    if (!added) {
        const QString tooMany =
            QCoreApplication::translate("ObservingList", "天体が多すぎます (%1 まで)").arg(kMostListEntries);
        host_.Tell(Tr("読み込めません: %1 (%2)。リストは変わりません。").arg(path, tooMany));
        return;
    }
    if (!Save())
        return;
    FillEntries(0);
    QString text = Tr("%1 個の天体を加えました。").arg(*added);
    if (!notFound.isEmpty())
        text += '\n' + Tr("見つからなかった名前: %1").arg(notFound.join(QStringLiteral(", ")));
    host_.Tell(text);
}

void CObservingListDlg::Export()
{
    const QString path = host_.ChooseFileToSave(list_.name + QStringLiteral(".csv"),
                                                Tr("CSV (*.csv);;SkySafari (*.skylist);;OAL 2.0 の観測記録 (*.xml)"));
    if (path.isEmpty())
        return;
    const QString lower = path.toLower();
    const QByteArray bytes = lower.endsWith(".skylist") ? ListSkySafari(list_)
                             : lower.endsWith(".xml")   ? OalDocument(list_)
                                                        : ListCsv(list_);
    if (!WriteWholeFile(path, bytes))
        host_.Tell(Tr("保存できません: %1").arg(path));
}

void CObservingListDlg::Plan()
{
    QStringList lines;
    const QImage picture = host_.PlanPicture(list_, lines);
    QDialog dialog(this);
    dialog.setWindowTitle(Tr("今夜の計画: %1").arg(list_.name));
    auto* layout = new QVBoxLayout(&dialog);
    auto* image = new QLabel(&dialog);
    image->setPixmap(QPixmap::fromImage(picture));
    auto* text = new QLabel(lines.join('\n'), &dialog);
    text->setObjectName(QStringLiteral("plan"));
    auto* scroll = new QScrollArea(&dialog);
    scroll->setWidget(text);
    layout->addWidget(image);
    layout->addWidget(scroll, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(close);
    dialog.resize(470, 620);
    if (planRunner_)
        planRunner_(dialog);
    else
        dialog.exec();
}

} // namespace nokra
