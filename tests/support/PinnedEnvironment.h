#pragma once

#include <cstdlib>
#include <ctime>

// Every test, and every program a test starts (they inherit the environment),
// runs under the same locale and time zone, whatever the machine's: texts
// compare as the system's own source texts and no clock reading depends on
// the machine's zone. A test of a behaviour that depends on them sets them
// itself, for the program it starts.
inline void PinLocaleAndZone()
{
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANGUAGE", "", 1);
    setenv("TZ", "UTC", 1);
    tzset();
}
