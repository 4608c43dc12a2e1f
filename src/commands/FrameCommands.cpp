/*
 * Binds the main window's bar commands and the exit command to their numbers. A bar handler first
 * changes CommandBarState through host.Bars() and then, where the display must follow, calls
 * BarsChanged, so the window draws from state already updated. The check marks are read from that
 * same state, so no handler sets one itself.
 */
#include "commands/FrameCommands.h"

#include "commands/BarTables.h"
#include "commands/CommandBarState.h"
#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

#include <QCoreApplication>

namespace nokra {
namespace {

// Gives checked a value even when it is false: an empty optional would mean the rule says nothing
// of a check mark. The command stays enabled and keeps its text.
CommandUi Checked(bool checked)
{
    CommandUi ui;
    ui.checked = checked;
    return ui;
}

} // namespace

void AddFrameCommands(CommandTable& t)
{
    t.Add({CommandId::MenuSwitch,
           QT_TRANSLATE_NOOP("Command", "メニュー切替"),
           "",
           [](CommandHost& host) {
               host.Bars().SwitchMenu();
               host.BarsChanged(false);
           },
           {}});
    t.Add({CommandId::BarSwitch,
           QT_TRANSLATE_NOOP("Command", "切替"),
           "",
           [](CommandHost& host) {
               // True means the bar menu is wanted instead of a move to the next tool bar, so
               // BarsChanged is called only on false.
               if (host.Bars().Switch())
                   host.PopupBarMenu();
               else
                   host.BarsChanged(false);
           },
           {}});
    for (int index = 0; index < kBarCategoryCount; ++index) {
        const BarCategory& category = BarCategories()[index];
        // The lambdas outlive the loop and so capture index by value; index 3, for instance, keeps
        // selecting and checking category 3. Add refuses a number already in the table, so a
        // category sharing an earlier row's command would get no row.
        t.Add({category.menuCommand, category.menuText, "",
               [index](CommandHost& host) {
                   host.Bars().SelectCategory(index);
                   host.BarsChanged(false);
               },
               [index](const CommandHost& host) { return Checked(host.Bars().CategoryChecked(index)); }});
    }
    t.Add({CommandId::EnableBarMenu, QT_TRANSLATE_NOOP("Command", "enable this menu"), "",
           [](CommandHost& host) { host.Bars().ToggleBarMenu(); },
           [](const CommandHost& host) { return Checked(host.Bars().BarMenuEnabled()); }});
    t.Add({CommandId::AddToolBar, QT_TRANSLATE_NOOP("Command", "add tool bar"), "",
           [](CommandHost& host) {
               host.Bars().ToggleAddedBar();
               // True because the toggle affects the band, which makes the view re-read its client
               // area; the other bar handlers pass false.
               host.BarsChanged(true);
           },
           [](const CommandHost& host) { return Checked(host.Bars().MenuToolSet()); }});
    t.Add({CommandId::NextToolBar,
           QT_TRANSLATE_NOOP("Command", "next tool bar"),
           "",
           [](CommandHost& host) {
               host.Bars().NextAddedBar();
               host.BarsChanged(false);
           },
           {}});
    t.Add({CommandId::PreviousToolBar,
           QT_TRANSLATE_NOOP("Command", "previous tool bar"),
           "",
           [](CommandHost& host) {
               host.Bars().PreviousAddedBar();
               host.BarsChanged(false);
           },
           {}});
    t.Add({CommandId::Exit,
           QT_TRANSLATE_NOOP("Command", "exit program"),
           "",
           [](CommandHost& host) { host.Exit(); },
           {}});
}

} // namespace nokra
