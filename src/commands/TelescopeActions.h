#pragma once

#include <QJsonObject>
#include <QString>

namespace nokra {

// What the telescope commands ask of the view, which owns the telescope
// link, its timers and the tracing marks.
class TelescopeActions {
public:
    virtual ~TelescopeActions() = default;
    // The telescope settings dialog; whether the user accepted it.
    virtual bool EditTelescopeSettings() = 0;
    // Opens the "Telescope Controller" a second later (timer 903), once the
    // menu that asked for it has closed.
    virtual void OpenTelescopeController() = 0;
    // "Srew": the telescope goes to the pressed point (the command has
    // checked the screen and the modes).
    virtual void GotoPopupPoint() = 0;
    // "Trace": marks where the telescope points.
    virtual void ShowTelescopePointing() = 0;
    // The tool-bar buttons: through a fresh connection, a one-second move
    // (then "Trace") or a slew rate, then the note.
    virtual void MoveTelescope(char direction, const QString& note) = 0;
    virtual void SetTelescopeRate(int rate, const QString& note) = 0;
    // The shared telescope as every client sees it: connected, ra, dec
    // (J2000 degrees), alt, az, slewing (the names of the phones' state).
    virtual QJsonObject SharedTelescopeState() { return {}; }
};

} // namespace nokra
