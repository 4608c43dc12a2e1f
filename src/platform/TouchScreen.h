#pragma once

namespace nokra {

class Profile;

// How the user points, from the setting TOUCH/SCREEN: 0 as detected (a
// touch screen among the input devices), 1 a touch screen (a panel that
// reports none), 2 pen and mouse.
enum class TouchSetting { Detected = 0, Touch = 1, PenAndMouse = 2 };

// Whether the user points with a finger: by the profile's setting, or by a
// value of it (as an option page has just set it).
bool TouchScreenInUse(const Profile& profile);
bool TouchScreenInUse(int setting);

} // namespace nokra
