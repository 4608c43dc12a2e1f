#pragma once

namespace nokra {

class CommandTable;

// "option...": the four option pages one after the other, each confirmed
// page taken into the view and saved, then the telescope step.
void AddOptionsCommand(CommandTable& table);

} // namespace nokra
