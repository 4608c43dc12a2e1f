#pragma once

#include "platform/MenuEntry.h"

#include <array>
#include <vector>

namespace nokra {

// The twelve bar categories: the "▲" menu command that selects each, the
// command-bar tool bar (resource number and buttons) and the added tool bar.
struct BarCategory {
    int menuCommand;
    const char* menuText;
    int commandBarResource;
    std::vector<int> commandBarButtons;
    int addedBarResource;
    std::vector<int> addedBarButtons;
};

inline constexpr int kBarCategoryCount = 12;

const std::array<BarCategory, kBarCategoryCount>& BarCategories();

// The category index of a command-bar tool bar resource (first match), or
// -1 when no command-bar tool bar has that number.
int CategoryOfCommandBarResource(int resource);

// Tool bar 143: the two buttons shown after the main menu in menu mode.
inline constexpr int kMenuModeBarResource = 143;
const std::vector<int>& MenuModeBarButtons();

// Menu 128, the main menu of menu mode: its popups in order.
const std::vector<MenuEntry>& MainMenu();
// Menu 164, the "▲" bar menu (the items of its single popup).
const std::vector<MenuEntry>& BarMenu();
// Menu 146, the action-key menu (the items of its single popup
// "action-key", sub-popups included).
const std::vector<MenuEntry>& ActionKeyMenu();

// Every command number on any bar or menu, each once, in first-seen order.
std::vector<int> CommandsOnBarsAndMenus();

} // namespace nokra
