#pragma once

namespace nokra {

class CommandTable;

// The commands that move the displayed instant: "Set Now", the automatic
// update, the animation and its interval, the single step ("rotate"), the
// over-write mode, the date and time dialog, and the Today and about
// dialogs that go with them in the tool menu.
void AddTimeStepCommands(CommandTable& table);

} // namespace nokra
