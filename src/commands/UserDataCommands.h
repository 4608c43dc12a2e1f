#pragma once

namespace nokra {

class CommandTable;

// User taps, add-ins, descriptions and the screen capture.
void AddUserDataCommands(CommandTable& table);

} // namespace nokra
