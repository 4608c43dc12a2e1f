#pragma once

namespace nokra {

class CommandTable;

// "use telescope", "open TSC", "Srew", "Trace" and the telescope tool-bar
// buttons.
void AddTelescopeCommands(CommandTable& table);

} // namespace nokra
