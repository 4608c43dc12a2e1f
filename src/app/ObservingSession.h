#pragma once

#include "commands/ObservingActions.h"
#include "dialogs/ObservingListDlg.h"

#include <QDialog>
#include <functional>

namespace nokra {

class CNokraDoc;
class Clock;
class DocumentPrompts;
class ObjectFinder;
class Profile;
class TapInformation;
class TelescopeSession;
class ViewServices;

// The view's observing lists: the list dialog and what it asks of the
// window, adding the tapped or found object to the list in use
// (LIST/CURRENT, "観測リスト" at first), marking seen from the window's
// place at the clock's time, and "Next": the zoom view turned on the next
// object and, with a telescope connected, the offer to slew to it.
class ObservingSession final : public ObservingActions, public ObservingListHost {
public:
    ObservingSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                     const Clock& clock, ObjectFinder& finder, TapInformation& information,
                     TelescopeSession& telescope);

    // ObservingActions.
    void ShowLists() override;
    void AddTappedToList() override;
    bool AddToList(const QString& list, const QString& object, QString& error) override;
    bool MarkSeen(const QString& list, const QString& object, const QString& note, QString& error) override;

    // ObservingListHost.
    QString ListsFolder() override;
    QString CurrentList() override;
    void SetCurrentList(const QString& name) override;
    Sighting SeenNow(const QString& note) override;
    bool TurnTo(const QString& name) override;
    std::vector<ListEntry> Resolve(std::vector<ListEntry> entries, QStringList& notFound) override;
    QImage PlanPicture(const ObservingList& list, QStringList& lines) override;
    QString ChooseFileToOpen(const QString& filter) override;
    QString ChooseFileToSave(const QString& proposed, const QString& filter) override;
    QString AskText(const QString& question, const QString& initial) override;
    bool AskYesNoDefaultNo(const QString& question) override;
    QString ObserverName() override;
    void Tell(const QString& text) override;

    // How the list dialog is run, and how a text is asked (tests answer in
    // place).
    void SetDialogRunner(std::function<int(QDialog&)> runner) { runner_ = std::move(runner); }
    void SetTextAnswer(std::function<QString(const QString&, const QString&)> answer) { answer_ = std::move(answer); }

    // The name of the tapped object added to the list in use: the note to
    // show.
    QString AddToCurrent(const QString& name);

private:
    ViewServices& view_;
    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;
    const Clock& clock_;
    ObjectFinder& finder_;
    TapInformation& information_;
    TelescopeSession& telescope_;
    std::function<int(QDialog&)> runner_;
    std::function<QString(const QString&, const QString&)> answer_;
    bool toldFallback_ = false;
};

} // namespace nokra
