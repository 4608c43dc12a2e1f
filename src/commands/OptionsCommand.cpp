#include "commands/OptionsCommand.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/TelescopeActions.h"
#include "document/DocumentPrompts.h"
#include "platform/Profile.h"
#include "render/ViewState.h"

#include <QCoreApplication>

namespace nokra {
namespace {

constexpr int kOptionPages = 5; // the fifth: the deep-sky filter

void RunOptionPages(CommandHost& host)
{
    bool changed = false;
    // Every page is shown, whether the ones before were confirmed or not;
    // a confirmed page's values are taken over and saved at once.
    for (int page = 0; page < kOptionPages; ++page) {
        ViewSettings edited = host.View().settings;
        if (!host.AskOptionPage(page, edited))
            continue;
        host.View().settings = edited;
        if (page == 0)
            host.Settings().WriteProfileInt("POPUPMENU", "MAG", edited.m_magLimit);
        host.Port().SaveSettings();
        changed = true;
    }
    // With telescope control its settings follow, and the sky follows the
    // present: the time becomes now and the automatic update runs.
    if (host.View().settings.m_telescopeControl) {
        host.Port().Telescope().EditTelescopeSettings();
        // "Set Now" while animating only stops the animation: a second one sets the time.
        if (host.View().m_animating)
            CommandTable::Perform(host, CommandId::SetNow);
        CommandTable::Perform(host, CommandId::SetNow);
        if (!host.View().settings.m_autoUpdate) {
            CommandTable::Perform(host, CommandId::AutoUpdate);
            host.Prompts().Tell(QCoreApplication::translate("Command", "Set Auto update mode"));
        }
    }
    if (changed)
        host.Port().Refresh();
}

} // namespace

void AddOptionsCommand(CommandTable& table)
{
    table.Add({CommandId::Options,
               QT_TRANSLATE_NOOP("Command", "option..."),
               QT_TRANSLATE_NOOP("Command", "設定"),
               RunOptionPages,
               {}});
}

} // namespace nokra
