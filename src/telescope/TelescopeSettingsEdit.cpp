/*
 * Runs the telescope settings dialog on a copy of the mount's values and writes them back when it
 * is accepted. The mount is marked as in operation and disconnected before the dialog opens, and
 * the mark is cleared afterwards whatever the answer. Cancelling leaves the settings alone but
 * does not reconnect.
 */
#include "telescope/TelescopeSettingsEdit.h"

#include "platform/Profile.h"
#include "telescope/IndiMount.h"
#include "telescope/PortPaths.h"
#include "telescope/TelescopeDlg.h"
#include "telescope/TelescopeMount.h"

namespace nokra {

bool EditTelescopeSettings(TelescopeMount& link, Profile& profile, QWidget* parent, const SettingsDialogRunner& run)
{
    if (link.m_inOperation)
        return false;
    // Set before the dialog handles events: a second call is then refused, and a TraceStep
    // meanwhile ends tracing.
    link.m_inOperation = true;
    link.Disconnect();
    TelescopeSettings values;
    values.type = link.m_type;
    values.comPort = link.m_comPort;
    for (int slot = 1; slot <= 4; ++slot)
        values.paths[static_cast<std::size_t>(slot - 1)] = PortPath(profile, slot);
    values.traceEnabled = link.m_traceEnabled;
    values.traceTime = link.m_traceTime;
    values.epoch = link.m_epoch;
    values.kind = link.m_kind;
    values.indiHost = link.m_indiHost;
    values.indiPort = link.m_indiPort;
    values.indiDevice = link.m_indiDevice;
    CTelescopeDlg dialog(values, AvailablePortPaths(), &IndiMount::ListTelescopes, parent);
    const bool accepted = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
    if (accepted) {
        const TelescopeSettings chosen = dialog.Result();
        link.m_type = chosen.type;
        link.m_comPort = chosen.comPort;
        link.m_traceEnabled = chosen.traceEnabled;
        link.m_traceTime = chosen.traceTime;
        link.m_epoch = chosen.epoch;
        link.m_kind = chosen.kind;
        link.m_indiHost = chosen.indiHost;
        link.m_indiPort = chosen.indiPort;
        link.m_indiDevice = chosen.indiDevice;
        for (int slot = 1; slot <= 4; ++slot) {
            const QString& path = chosen.paths[static_cast<std::size_t>(slot - 1)];
            // A path left empty goes back to the slot's default, so clearing the field resets it.
            SetPortPath(profile, slot, path.isEmpty() ? DefaultPortPath(slot) : path);
        }
        // Read back after the loop, so that the mount takes the path just stored for its port,
        // defaults included.
        link.m_portPath = PortPath(profile, link.m_comPort);
        link.SaveSettings(profile);
        profile.Commit();
    }
    link.m_inOperation = false;
    return accepted;
}

} // namespace nokra
