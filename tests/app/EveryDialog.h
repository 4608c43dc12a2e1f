#pragma once

// Runs the commands that open the window's dialogs and hands each dialog,
// once shown, to a check before closing it: the dialogs of the command
// table as a user opens them, nested ones (the plan of a list) included.

#include "WindowTestSupport.h"
#include "commands/CommandIds.h"
#include "dialogs/ObservingListDlg.h"
#include "frame/MainFrame.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

struct DialogCommand {
    int id;
    const char* name; // for the screenshots' file names and messages
};

// Every command that opens a dialog.
inline const std::vector<DialogCommand>& DialogCommands()
{
    using namespace nokra;
    static const std::vector<DialogCommand> kCommands = {
        {CommandId::Area, "location"},
        {CommandId::DateTime, "date-time"},
        {CommandId::SelectInterval, "interval"},
        {CommandId::Options, "options"},
        {CommandId::ColourSelection, "colours"},
        {CommandId::ConstellationSelection, "constellations"},
        {CommandId::Today, "today"},
        {CommandId::About, "about"},
        {CommandId::Search, "search"},
        {CommandId::Find, "find"},
        {CommandId::Equipment, "equipment"},
        {CommandId::ObservingLists, "lists"},
        {CommandId::UseTelescope, "telescope"},
        {CommandId::AddIn, "add-ins"},
        {CommandId::PhoneRemote, "phone-remote"}, // with the telescope servers' page
    };
    return kCommands;
}

// Runs one command; check sees every modal dialog it opens, in order, with
// its running number. Returns how many were seen.
inline int VisitDialogs(nokra::CMainFrame& frame, int id, const std::function<void(QDialog&, int)>& check)
{
    int seen = 0;
    // Held weakly: a dialog made where a closed one was is a new one.
    std::vector<QPointer<QDialog>> done;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        if (std::any_of(done.begin(), done.end(), [&](const QPointer<QDialog>& d) { return d == dialog; })) {
            dialog->reject();
            return;
        }
        done.emplace_back(dialog);
        QApplication::processEvents();
        check(*dialog, seen++);
        // The list dialog's plan is a dialog of its own.
        if (auto* lists = qobject_cast<nokra::CObservingListDlg*>(dialog)) {
            QTimer::singleShot(0, lists, [lists] { lists->Plan(); });
            return;
        }
        dialog->reject();
    });
    poll.start();
    frame.Dispatch(id);
    // Some open a moment later (the search list, after the menu has closed).
    WaitFor([&] { return seen > 0 && QApplication::activeModalWidget() == nullptr; }, 5000);
    poll.stop();
    return seen;
}
