#pragma once

namespace nokra {

class CommandTable;

// The view's commands: every number the menus, tool bars and popups send
// to the view, with its handler and update rule.
void AddViewCommands(CommandTable& table);

} // namespace nokra
