#pragma once

namespace nokra {

class CommandTable;

// The eyepiece tools of the "tool" menu: "機材..." (the equipment and the
// zoom view's orientation), "視野" (the next field of view, then none) and
// "視野に合わせる" (the zoom that fits the chosen field).
void AddEquipmentCommands(CommandTable& table);

} // namespace nokra
