/*
 * Switches telescope control on and off and passes slews, moves and rates on to the view's
 * TelescopeActions. Control needs a sky that follows the present, so switching it on also sets the
 * time and starts the automatic update, through the commands registered for these. The flag
 * m_telescopeControl links the parts: handlers test it before acting, and the update rules grey
 * out entries while it is zero.
 */
#include "commands/TelescopeCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/TelescopeActions.h"
#include "document/DocumentPrompts.h"
#include "render/ViewState.h"

#include <QCoreApplication>

namespace nokra {
namespace {

using Run = std::function<void(CommandHost&)>;

// Gives a reference into the view state, so writes through it take effect at once.
ViewSettings& S(CommandHost& host) { return host.View().settings; }

// The returned rule reads the flag whenever it is asked, not when the command is registered, so
// the entries follow later changes of telescope control.
std::function<CommandUi(const CommandHost&)> EnabledWithTelescope()
{
    return [](const CommandHost& host) {
        CommandUi ui;
        ui.enabled = host.View().settings.m_telescopeControl != 0;
        return ui;
    };
}

// Telescope control on: its settings, then the sky follows the present.
// Cancel in the settings leaves everything as it was (a planned date stays).
void UseTelescope(CommandHost& host)
{
    ViewSettings& s = S(host);
    // Switching off clears the flag and saves; an automatic update that was started for the
    // telescope keeps running.
    if (s.m_telescopeControl) {
        s.m_telescopeControl = 0;
        host.Port().SaveSettings();
        return;
    }
    s.m_telescopeControl = 1;
    if (!host.Port().Telescope().EditTelescopeSettings()) {
        // Cancel puts the flag back and returns before any save or change of time.
        s.m_telescopeControl = 0;
        return;
    }
    // "Set Now" while animating only stops the animation: a second one sets the time.
    if (host.View().m_animating)
        CommandTable::Perform(host, CommandId::SetNow);
    CommandTable::Perform(host, CommandId::SetNow);
    // AutoUpdate is a toggle, so it may be performed only while the update is off; otherwise it
    // would stop it.
    if (!s.m_autoUpdate) {
        CommandTable::Perform(host, CommandId::AutoUpdate);
        host.Prompts().Tell(QCoreApplication::translate("Command", "Auto update."));
    }
    host.Port().SaveSettings();
}

void GotoPressedPoint(CommandHost& host)
{
    // The screen is tested first, then telescope control, then the automatic update, so the user
    // is told of one obstacle at a time.
    const int mode = S(host).m_screenMode;
    if (mode == ScreenMode::AllSky || mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen
        || mode == ScreenMode::TopOfSky) {
        host.Prompts().Stop(QCoreApplication::translate("Command", "Can't calculation in this screen"));
        return;
    }
    if (!S(host).m_telescopeControl) {
        host.Prompts().Stop(QCoreApplication::translate("Command", "Please check 'Use TCS'"));
        return;
    }
    if (!S(host).m_autoUpdate) {
        host.Prompts().Stop(QCoreApplication::translate("Command", "Set AutoUpdate mode"));
        // The update is switched on for the user, but the slew is not carried out. Switching it on
        // also moves the sky to the present, which can put other sky under the pressed point, so
        // the user has to press and choose again.
        CommandTable::Perform(host, CommandId::AutoUpdate);
        return;
    }
    host.Port().Telescope().GotoPopupPoint();
}

Run Move(char direction, const char* note)
{
    // The lambda keeps the pointer to the note and translates it on each run. The text must
    // therefore outlive the table, as string literals do.
    return [=](CommandHost& host) {
        host.Port().Telescope().MoveTelescope(direction, QCoreApplication::translate("Command", note));
    };
}

Run Rate(int rate, const char* note)
{
    // Works like Move, with a rate number in place of a direction letter: 4 for the high speed
    // entry and 2 for the low one.
    return [=](CommandHost& host) {
        host.Port().Telescope().SetTelescopeRate(rate, QCoreApplication::translate("Command", note));
    };
}

} // namespace

void AddTelescopeCommands(CommandTable& t)
{
    t.Add({CommandId::UseTelescope, QT_TRANSLATE_NOOP("Command", "use telescope"),
           QT_TRANSLATE_NOOP("Command", "望遠鏡設定"), UseTelescope, [](const CommandHost& host) {
               const bool on = host.View().settings.m_telescopeControl != 0;
               CommandUi ui;
               ui.checked = on;
               // The label names what the next choice will do: "Stop TSC" while control is on.
               ui.text = on ? QCoreApplication::translate("Command", "Stop TSC")
                            : QCoreApplication::translate("Command", "Use TSC");
               return ui;
           }});
    t.Add({CommandId::OpenTelescope, QT_TRANSLATE_NOOP("Command", "open TSC"),
           QT_TRANSLATE_NOOP("Command", "望遠鏡制御"),
           [](CommandHost& host) { host.Port().Telescope().OpenTelescopeController(); }, EnabledWithTelescope()});
    // Slew has no update rule; GotoPressedPoint itself tells the user which condition is not met.
    t.Add({CommandId::Slew, QT_TRANSLATE_NOOP("Command", "Srew"), "", GotoPressedPoint, {}});
    t.Add({CommandId::TelescopeTrace, QT_TRANSLATE_NOOP("Command", "Trace"), "",
           [](CommandHost& host) {
               // Repeats the test of the update rule, so the handler also refuses when it is run
               // without that rule having been asked.
               if (!S(host).m_telescopeControl) {
                   host.Prompts().Stop(QCoreApplication::translate("Command", "Check 'Use TSC'"));
                   return;
               }
               host.Port().Telescope().ShowTelescopePointing();
           },
           EnabledWithTelescope()});
    t.Add({CommandId::TelescopeEast, QT_TRANSLATE_NOOP("Command", "telescope east"), "",
           Move('e', QT_TRANSLATE_NOOP("Command", "Left--->    　　　")), EnabledWithTelescope()});
    t.Add({CommandId::TelescopeHighSpeed, QT_TRANSLATE_NOOP("Command", "telescope high speed"), "",
           Rate(4, QT_TRANSLATE_NOOP("Command", "HighSpeed　　　")), EnabledWithTelescope()});
    t.Add({CommandId::TelescopeLowSpeed, QT_TRANSLATE_NOOP("Command", "telescope low speed"), "",
           Rate(2, QT_TRANSLATE_NOOP("Command", "LowSpeed    　　")), EnabledWithTelescope()});
    t.Add({CommandId::TelescopeWest, QT_TRANSLATE_NOOP("Command", "telescope west"), "",
           Move('w', QT_TRANSLATE_NOOP("Command", "right       　　　")), EnabledWithTelescope()});
    t.Add({CommandId::TelescopeNorth, QT_TRANSLATE_NOOP("Command", "telescope north"), "",
           Move('n', QT_TRANSLATE_NOOP("Command", "High        　　　")), EnabledWithTelescope()});
    t.Add({CommandId::TelescopeSouth, QT_TRANSLATE_NOOP("Command", "telescope south"), "",
           Move('s', QT_TRANSLATE_NOOP("Command", "Low        　　　")), EnabledWithTelescope()});
}

} // namespace nokra
