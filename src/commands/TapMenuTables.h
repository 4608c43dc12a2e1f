#pragma once

#include "platform/MenuEntry.h"

#include <vector>

namespace nokra {

// The long-press menus, as their resources hold them: 138 the view menu,
// 147 the user-tap menu, 148 the telescope menu (the items of each single
// popup, sub-popups included).
const std::vector<MenuEntry>& TapViewMenu();
const std::vector<MenuEntry>& TapUserMenu();
const std::vector<MenuEntry>& TapTelescopeMenu();

} // namespace nokra
