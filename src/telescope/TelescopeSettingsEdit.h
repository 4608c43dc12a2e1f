#pragma once

#include <functional>

class QWidget;

namespace nokra {

class CTelescopeDlg;
class TelescopeMount;
class Profile;

// The telescope settings dialog for a link: refused while a telescope
// operation runs; the link is disconnected first (a new port takes effect at
// the next connection); OK stores the values in the link and in "TS".
// run shows the dialog and returns whether it was accepted (exec() when
// empty).
using SettingsDialogRunner = std::function<bool(CTelescopeDlg&)>;
void EditTelescopeSettings(TelescopeMount& link, Profile& profile, QWidget* parent,
                           const SettingsDialogRunner& run = {});

} // namespace nokra
