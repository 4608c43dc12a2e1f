#pragma once

#include "commands/TapMenuTables.h"
#include "render/ViewState.h"

#include <optional>
#include <vector>

namespace nokra {

// The menu a long press at client point (x, y) opens, adapted to what was
// pressed, or none. The tap-menu choice picks the view menu, the user-tap
// menu or the telescope menu; the view menu offers the pressed star's
// constellation ("Only Orion cnst." and the like) and its magnitude limit
// from POPUPMENU/MAG; the telescope menu has no "Srew" where no go-to point
// can be computed. Leaves behind for the menu's commands: the popup point,
// the pressed star's constellation name and code, and the constellation
// selection holding that code. hit tells whether the pen-down hit
// view.m_tapRecord; navigatorOffered whether the zoom navigator exists and
// is hidden.
std::optional<std::vector<MenuEntry>> PrepareTapMenu(ViewState& view, bool hit, int x, int y, bool navigatorOffered,
                                                     int popupMagnitude);

} // namespace nokra
