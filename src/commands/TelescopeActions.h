#pragma once

#include <QJsonObject>
#include <QString>

namespace nokra {

// What the telescope commands ask of the view, which owns the telescope
// link, its timers and the tracing marks. Without a view there is no
// telescope: nothing is done and a dialog is never accepted.
class TelescopeActions {
public:
    virtual ~TelescopeActions() = default;
    // The telescope settings dialog; whether the user accepted it.
    virtual bool EditTelescopeSettings() { return false; }
    // Opens the "Telescope Controller" a second later (timer 903), once the
    // menu that asked for it has closed.
    virtual void OpenTelescopeController() {}
    // "Srew": the telescope goes to the pressed point (the command has
    // checked the screen and the modes).
    virtual void GotoPopupPoint() {}
    // "Trace": marks where the telescope points.
    virtual void ShowTelescopePointing() {}
    // The tool-bar buttons: through a fresh connection, a one-second move
    // (then "Trace") or a slew rate, then the note.
    virtual void MoveTelescope(char /*direction*/, const QString& /*note*/) {}
    virtual void SetTelescopeRate(int /*rate*/, const QString& /*note*/) {}
    // The shared telescope as every client sees it: connected, ra, dec
    // (J2000 degrees), alt, az, slewing (the names of the phones' state).
    virtual QJsonObject SharedTelescopeState() { return {}; }
};

} // namespace nokra
