#pragma once

#include <QString>

namespace nokra {

// Start-up and shut-down of the window program.
class CNokraApp {
public:
    // Name of the single-instance lock.
    static constexpr const char* kInstanceName = "NokraMutex";
    // The profile lives below this company key.
    static constexpr const char* kCompany = "KOV";
    static constexpr const char* kApplication = "Nokra";

    // Runs the program; a second copy only asks the first to come to the
    // front and returns 0 without showing a window.
    int Run(int argc, char** argv);
};

} // namespace nokra
