#pragma once

#include "observing/ObservingList.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QPushButton;

namespace nokra {

// What the list dialog asks of the window it belongs to.
class ObservingListHost {
public:
    virtual ~ObservingListHost() = default;
    virtual QString ListsFolder() = 0;
    // The list the window adds to; the dialog makes the one it shows so.
    virtual QString CurrentList() = 0;
    virtual void SetCurrentList(const QString& name) = 0;
    // What was seen, now and from the window's place.
    virtual Sighting SeenNow(const QString& note) = 0;
    // Turns the zoom view on an object and, with a telescope connected,
    // offers to slew to it; false with the reason shown when it cannot.
    virtual bool TurnTo(const QString& name) = 0;
    // Entries found by name in an imported file (the names not found said).
    virtual std::vector<ListEntry> Resolve(std::vector<ListEntry> entries, QStringList& notFound) = 0;
    // Tonight's plan of a list: its picture and its lines.
    virtual QImage PlanPicture(const ObservingList& list, QStringList& lines) = 0;
    virtual QString ChooseFileToOpen(const QString& filter) = 0;
    virtual QString ChooseFileToSave(const QString& proposed, const QString& filter) = 0;
    virtual QString AskText(const QString& question, const QString& initial) = 0;
    // A question whose answer is No unless the user says otherwise.
    virtual bool AskYesNoDefaultNo(const QString& question) = 0;
    // The observer an observing log names ("OBSERVER/NAME"), asked for and
    // kept when none is stored yet; empty when the user gives none.
    virtual QString ObserverName() = 0;
    virtual void Tell(const QString& text) = 0;
};

// "観測リスト": the lists of the data folder, one shown with its objects in
// rows fit for a finger (a tick for those seen), to reorder, remove, mark
// seen with a note, import, export and plan; "次へ" turns the view on the
// next object not seen. Every change is one edit of the file as it is now,
// written at once; a change another program makes is shown as it lands. A
// list whose file cannot be read is shown as such, with its path and the
// reason, and is never written unless the user chooses to replace it.
// Fits 480 x 640.
class CObservingListDlg : public QDialog {
    Q_OBJECT
public:
    explicit CObservingListDlg(ObservingListHost& host, QWidget* parent = nullptr);

    QComboBox* Lists() const { return lists_; }
    QListWidget* Entries() const { return entries_; }
    QPushButton* Button(const char* name) const;
    const ObservingList& Shown() const { return list_; }
    // The path and the reason shown for a list that cannot be read (empty
    // for one that can).
    QString Unreadable() const;
    // How the plan's dialog is run (tests look at it in place).
    void SetPlanRunner(std::function<int(QDialog&)> runner) { planRunner_ = std::move(runner); }

    void NewList();
    void MoveSelected(int by);
    void RemoveSelected();
    void MarkSelectedSeen();
    void Next();
    void Import();
    void Export();
    void Plan();

private:
    void ShowList(const QString& name);
    // The shown list read again (after a change, or one on disk), the
    // selection kept on the row of that entry's name where it can.
    void Reload(const QString& select = {});
    void FillEntries(int select);
    void WatchFiles();
    QString SelectedName() const;
    // Tells a change's refusal, and shows what is stored.
    void Changed(bool done, const QString& error, const QString& select);

    ObservingListHost& host_;
    ObservingList list_;
    QString name_; // the name the shown list's file is called by
    QComboBox* lists_;
    QLabel* state_;
    QListWidget* entries_;
    QFileSystemWatcher* watcher_;
    std::function<int(QDialog&)> planRunner_;
};

} // namespace nokra
