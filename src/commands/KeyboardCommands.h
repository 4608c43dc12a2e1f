#pragma once

namespace nokra {

class CommandHost;

// A key pressed in the view (a Qt key code): turning, tilting and zooming
// by the cursor, action and letter keys. True when the key was used.
bool HandleViewKey(CommandHost& host, int key);

// A character typed in the view: Enter or Escape open the action-key menu
// while "Use action key menu" is on. True when the character was used.
bool HandleViewCharacter(CommandHost& host, int key);

} // namespace nokra
