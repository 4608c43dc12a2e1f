/*
 * Answers whether a finger is in use: settings 1 and 2 decide at once, while 0 and values outside
 * the enum go on to a search of Qt's input devices.
 */
#include "platform/TouchScreen.h"

#include "platform/Profile.h"

#include <QInputDevice>

namespace nokra {

bool TouchScreenInUse(const Profile& profile) { return TouchScreenInUse(profile.GetProfileInt("TOUCH", "SCREEN", 0)); }

bool TouchScreenInUse(int setting)
{
    switch (setting) {
    case static_cast<int>(TouchSetting::Touch): return true;
    case static_cast<int>(TouchSetting::PenAndMouse): return false;
    default: break;
    }
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    return false;
}

} // namespace nokra
