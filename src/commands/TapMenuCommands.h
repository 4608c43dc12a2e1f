#pragma once

namespace nokra {

class CommandTable;

// The commands the long-press menus carry that act at the pressed point or
// on the tapped object: the marks "Set 1" to "Set 3" and "Delete 123",
// "Zoom In" at the point, the search list and showing the zoom navigator.
void AddTapMenuCommands(CommandTable& table);

} // namespace nokra
