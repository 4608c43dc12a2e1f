#pragma once

namespace nokra {

class CommandTable;

// The main window's own commands: menu switch, switch button, the "▲"
// categories and toggles, next and previous added tool bar, exit.
void AddFrameCommands(CommandTable& table);

} // namespace nokra
