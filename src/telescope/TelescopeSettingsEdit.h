#pragma once

#include <functional>

class QWidget;

namespace nokra {

class CTelescopeDlg;
class TelescopeMount;
class Profile;

// The telescope settings dialog for a mount: refused while a telescope
// operation runs; the mount is disconnected first (a new port takes effect
// at the next connection; a new kind of connection needs a new mount, see
// MakeMount); OK stores the values in the mount and in "TS" and returns
// true. run shows the dialog and returns whether it was accepted (exec()
// when empty).
using SettingsDialogRunner = std::function<bool(CTelescopeDlg&)>;
bool EditTelescopeSettings(TelescopeMount& link, Profile& profile, QWidget* parent,
                           const SettingsDialogRunner& run = {});

} // namespace nokra
