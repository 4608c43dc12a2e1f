/*
 * Registers the commands for user taps, add-ins, constellation descriptions, observing lists,
 * orbits and the screen capture. The work itself lies behind the port's UserData and Observing
 * interfaces, which are fetched when a command runs. The user-tap commands alone change the view
 * state first, to hold the sky still for their dialog.
 */
#include "commands/UserDataCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/ObservingActions.h"
#include "commands/UserDataActions.h"
#include "render/ViewState.h"

#include <QCoreApplication>

namespace nokra {
namespace {

// Before a user-tap dialog: no animation, no automatic update, and taps do
// not turn the view until the dialog has done.
void StopForUserTapDialog(CommandHost& host, bool change)
{
    ViewState& v = host.View();
    v.m_animating = false;
    v.m_animStepPending = false;
    host.Port().SetAnimationTimer(false);
    v.settings.m_autoUpdate = false;
    host.Port().SetAutoUpdateTimer(false);
    // The user's choice must be copied before the next line overwrites it, or it could not be
    // restored. Nothing is saved here, so the changed flags are not written out by this function.
    v.m_savedTapNoDir = v.settings.m_tapNoDir;
    v.settings.m_tapNoDir = true;
    host.Port().UserData().StartUserTapDialog(change);
}

// Wraps a UserDataActions method without arguments as a handler. A call through a member pointer
// is still virtual, so the view's override runs.
std::function<void(CommandHost&)> With(void (UserDataActions::*action)())
{
    return [action](CommandHost& host) { (host.Port().UserData().*action)(); };
}

// One action serves both description commands; edit is false for showing and true for editing.
std::function<void(CommandHost&)> Description(bool edit)
{
    return [edit](CommandHost& host) { host.Port().UserData().StartDescription(edit); };
}

} // namespace

void AddUserDataCommands(CommandTable& t)
{
    t.Add({CommandId::RegisterTap,
           QT_TRANSLATE_NOOP("Command", "register "),
           "",
           [](CommandHost& host) { StopForUserTapDialog(host, false); },
           {}});
    t.Add({CommandId::ChangeTap,
           QT_TRANSLATE_NOOP("Command", "change,delete"),
           "",
           [](CommandHost& host) { StopForUserTapDialog(host, true); },
           {}});
    t.Add({CommandId::AddIn, QT_TRANSLATE_NOOP("Command", "Add-IN"), "", With(&UserDataActions::EditAddIns), {}});
    t.Add({CommandId::SaveScreen,
           QT_TRANSLATE_NOOP("Command", "save screen as JPG"),
           QT_TRANSLATE_NOOP("Command", "画面COPY"),
           With(&UserDataActions::SaveScreenAsJpeg),
           {}});
    t.Add({CommandId::ConstellationText, QT_TRANSLATE_NOOP("Command", "ｘｘｘ座の説明"), "", Description(false), {}});
    t.Add({CommandId::EditConstellationText,
           QT_TRANSLATE_NOOP("Command", "ｘｘｘ座の説明を編集"),
           "",
           Description(true),
           {}});
    // The two list commands go to Observing, not to UserData, so With cannot be used for them.
    t.Add({CommandId::ObservingLists,
           QT_TRANSLATE_NOOP("Command", "観測リスト..."),
           "",
           [](CommandHost& host) { host.Port().Observing().ShowLists(); },
           {}});
    t.Add({CommandId::AddToList,
           QT_TRANSLATE_NOOP("Command", "観測リストに追加"),
           "",
           [](CommandHost& host) { host.Port().Observing().AddTappedToList(); },
           {}});
    t.Add({CommandId::ImportOrbits,
           QT_TRANSLATE_NOOP("Command", "軌道要素の読込"),
           "",
           With(&UserDataActions::ImportOrbits),
           {}});
}

} // namespace nokra
