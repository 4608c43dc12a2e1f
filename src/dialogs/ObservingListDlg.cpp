/*
 * Shows one stored observing list at a time and runs the buttons' operations on it. Choosing a
 * name runs ShowList, which records it in name_ and with the host; Reload then reads the file into
 * list_, and FillEntries builds the rows. An edit takes the opposite way: the stored file is
 * changed by list name and entry name, and Changed reads it back, so list_ is not edited in place.
 * Rows and list_.entries have the same order, which lets a row number serve as an index. A folder
 * watcher runs the same Reload when a list folder changes.
 */
#include "dialogs/ObservingListDlg.h"

#include "observing/ListEditing.h"
#include "observing/ListExport.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "observing/OalLog.h"
#include "platform/FileRead.h"
#include "platform/SafeWrite.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ObservingListDlg", text); }

} // namespace

CObservingListDlg::CObservingListDlg(ObservingListHost& host, QWidget* parent)
    : QDialog(parent), host_(host), lists_(new QComboBox(this)), state_(new QLabel(this)),
      entries_(new QListWidget(this)), watcher_(new QFileSystemWatcher(this))
{
    // The label's text doubles as a flag: Unreadable() returns it, and Import asks before
    // replacing the list when it is not empty. Hidden, it takes no room in the layout.
    state_->setObjectName(QStringLiteral("state"));
    state_->setWordWrap(true);
    state_->hide();
    setWindowTitle(Tr("観測リスト"));
    lists_->setObjectName(QStringLiteral("lists"));
    entries_->setObjectName(QStringLiteral("entries"));
    entries_->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 32px; }"));
    auto* top = new QHBoxLayout;
    top->addWidget(lists_, 1);
    auto* grid = new QGridLayout;
    // The first column becomes the object name Button() searches for. A null run marks the two
    // buttons whose action needs an argument; they are connected by name after the loop.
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
        // Push buttons in a QDialog are auto-default otherwise, and Enter in the list could then
        // press one, 削除 for example.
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
    layout->addWidget(state_);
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
    // Shown by hand before the signal is connected: filling the combo already changes its current
    // text, and a connected ShowList would have made the first name added the host's current list.
    ShowList(current);
    connect(lists_, &QComboBox::currentTextChanged, this, &CObservingListDlg::ShowList);
    // Another program's change (nokra-cli, the remote control) shows as it
    // lands: a save replaces the file by rename, so the folder changes.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        const QString shown = lists_->currentText();
        QStringList stored = ListNames(host_.ListsFolder());
        for (int i = 0; i < lists_->count(); ++i)
            if (!stored.contains(lists_->itemText(i)))
                stored << lists_->itemText(i); // a new list not stored yet stays
        stored.sort();
        // Emptying and refilling would emit currentTextChanged and switch lists on the way. The
        // shown name is found again because the loop above kept what the combo held.
        const QSignalBlocker quiet(lists_);
        lists_->clear();
        lists_->addItems(stored);
        lists_->setCurrentText(shown);
        // The name is taken from the old list_ before Reload replaces it, so an entry another
        // program moved from row 4 to row 1 stays the selected one.
        Reload(SelectedName());
    });
    WatchFiles();
}

void CObservingListDlg::WatchFiles()
{
    QStringList folders{host_.ListsFolder()};
    if (const QString fallback = FallbackListsFolder(host_.ListsFolder()); !fallback.isEmpty())
        folders << fallback;
    for (const QString& folder : folders) {
        // QFileSystemWatcher does not take a path that does not exist, so the folder is made
        // first.
        QDir().mkpath(folder);
        if (!watcher_->directories().contains(folder))
            watcher_->addPath(folder);
    }
}

QString CObservingListDlg::Unreadable() const { return state_->text(); }

QString CObservingListDlg::SelectedName() const
{
    const int row = entries_->currentRow();
    return row >= 0 && row < static_cast<int>(list_.entries.size()) ? list_.entries[static_cast<std::size_t>(row)].name
                                                                    : QString();
}

QPushButton* CObservingListDlg::Button(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void CObservingListDlg::ShowList(const QString& name)
{
    name_ = name;
    host_.SetCurrentList(name);
    Reload();
}

void CObservingListDlg::Reload(const QString& select)
{
    const StoredList stored = ReadStoredList(host_.ListsFolder(), name_);
    // A list not stored yet is empty; one that cannot be read is said, with
    // its path, and nothing of it is shown or written.
    list_ = stored.list.value_or(ObservingList{name_.trimmed(), {}});
    // No list and no file is simply a new list; no list although the file exists is the unreadable
    // case. The text has to be cleared for a readable list, or Import would go on asking to
    // replace it.
    if (stored.exists && !stored.list) {
        state_->setText(Tr("このリストは読めません: %1").arg(stored.error));
        state_->show();
    } else {
        state_->clear();
        state_->hide();
    }
    // Without a name, or with one no longer in the list, the first row is selected; on an empty
    // list FillEntries finds row 0 out of range and selects nothing.
    const int row = select.isEmpty() ? 0 : EntryIndex(list_, select);
    FillEntries(row < 0 ? 0 : row);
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

// Reloads after a refusal too, since another program may have changed the file and the rows could
// be out of date.
void CObservingListDlg::Changed(bool done, const QString& error, const QString& select)
{
    if (!done)
        host_.Tell(error);
    // What is shown is what is stored.
    Reload(select);
}

// Writes no file: the name only joins the combo, and selecting it runs ShowList, where a name
// without a file shows as an empty list.
void CObservingListDlg::NewList()
{
    const QString name = host_.AskText(Tr("新しいリストの名前:"), QString()).trimmed();
    if (name.isEmpty())
        return;
    if (const QString error = ListNameError(name); !error.isEmpty()) {
        host_.Tell(error);
        return;
    }
    if (const StoredList stored = ReadStoredList(host_.ListsFolder(), name); stored.otherList) {
        host_.Tell(stored.error);
        return;
    }
    if (lists_->findText(name) < 0)
        lists_->addItem(name);
    lists_->setCurrentText(name);
}

void CObservingListDlg::MoveSelected(int by)
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    // Changed takes error by reference, so it is read after MoveEntry has filled it, in whatever
    // order the arguments are evaluated. The entry goes by name, not by row, because the file may
    // have other rows by now.
    QString error;
    Changed(MoveEntry(host_.ListsFolder(), name_, name, by, error), error, name);
}

void CObservingListDlg::RemoveSelected()
{
    const int row = entries_->currentRow();
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    QString error;
    const bool done = RemoveEntry(host_.ListsFolder(), name_, name, error);
    // list_ still has the order from before the removal, so row + 1 is the entry that moves up
    // into the gap: taking B from A, B, C selects C. Its name has to be picked before Changed
    // reloads list_.
    const std::size_t next = static_cast<std::size_t>(row) + 1;
    Changed(done, error, next < list_.entries.size() ? list_.entries[next].name : QString());
    if (done && entries_->currentRow() < 0 && entries_->count() > 0)
        entries_->setCurrentRow(entries_->count() - 1);
}

void CObservingListDlg::MarkSelectedSeen()
{
    const int row = entries_->currentRow();
    if (row < 0 || row >= static_cast<int>(list_.entries.size()))
        return;
    // A copy, not a reference: while the question is open the watcher may run Reload and replace
    // list_.
    const ListEntry entry = list_.entries[static_cast<std::size_t>(row)];
    const QString note = host_.AskText(Tr("%1 のメモ:").arg(entry.name), entry.seen ? entry.seen->note : QString());
    QString error;
    Changed(MarkSeen(host_.ListsFolder(), name_, entry.name, host_.SeenNow(note), error), error, entry.name);
}

// Searches from the top and not from the selected row, so pressing again without marking the
// object as seen turns to the same one.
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
    // The file is read and parsed in full before the list is touched, so both failures below can
    // say that nothing changed.
    QString error;
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kLargestListImport, error);
    if (!bytes) {
        host_.Tell(Tr("読み込めません: %1 (%2)。リストは変わりません。").arg(path, error));
        return;
    }
    ImportedObjects read = ReadListImport(*bytes, GuessListFormat(path, *bytes));
    if (!read.error.isEmpty()) {
        host_.Tell(Tr("読み込めません: %1 (%2)。リストは変わりません。").arg(path, read.error));
        return;
    }
    // A list that cannot be read is replaced only when the user says so.
    IfUnreadable unreadable = IfUnreadable::Refuse;
    if (!Unreadable().isEmpty()) {
        if (!host_.AskYesNoDefaultNo(Tr("%1\n読み込んだ天体でこのリストを置き換えますか? (今のファイルは .unreadable "
                                        "を付けて残します)")
                                         .arg(Unreadable())))
            return;
        unreadable = IfUnreadable::Replace;
    }
    // Asked before the import, which creates the file; afterwards a new list could not be told
    // from an old one for the note about the fallback folder.
    const bool made = !ReadStoredList(host_.ListsFolder(), name_).exists;
    // Resolve fills this while the import's argument is built. An import without a result was
    // refused, while a count of 0 is one that succeeded and added nothing.
    QStringList notFound;
    const std::optional<int> added =
        ImportIntoList(host_.ListsFolder(), name_, host_.Resolve(std::move(read.entries), notFound), error, unreadable);
    if (!added) {
        Changed(false, Tr("読み込めません: %1 (%2)。リストは変わりません。").arg(path, error), {});
        return;
    }
    Reload();
    QString text = Tr("%1 個の天体を加えました。").arg(*added);
    if (!notFound.isEmpty())
        text += '\n' + Tr("見つからなかった名前: %1").arg(notFound.join(QStringLiteral(", ")));
    if (const QString fallback = FallbackListsFolder(host_.ListsFolder()); made && !fallback.isEmpty())
        text += '\n' + Tr("%1 に書き込めないので、このリストは %2 に作りました").arg(host_.ListsFolder(), fallback);
    host_.Tell(text);
}

void CObservingListDlg::Export()
{
    const QString path = host_.ChooseFileToSave(list_.name + QStringLiteral(".csv"),
                                                Tr("CSV (*.csv);;SkySafari (*.skylist);;OAL 2.0 の観測記録 (*.xml)"));
    if (path.isEmpty())
        return;
    // The extension decides the format, whatever filter was chosen, and letter case does not
    // count: M31.SkyList is written for SkySafari, and an unknown extension gets CSV.
    const QString lower = path.toLower();
    QString observer;
    if (lower.endsWith(".xml") && (observer = host_.ObserverName()).isEmpty())
        return;
    const QByteArray bytes = lower.endsWith(".skylist") ? ListSkySafari(list_)
                             : lower.endsWith(".xml")   ? OalDocument(list_, observer)
                                                        : ListCsv(list_);
    if (!WriteWholeFile(path, bytes))
        host_.Tell(Tr("保存できません: %1").arg(path));
}

void CObservingListDlg::Plan()
{
    QStringList lines;
    const QImage picture = host_.PlanPicture(list_, lines);
    // Lives on the stack, so a runner has to finish with it before returning; the widgets and the
    // layout belong to it and go with it.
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
