#pragma once

#include <QString>

namespace nokra {

// Where a GPS receiver is, asked of gpsd (libgps): degrees north and east
// from its first fix of two or three dimensions, or a message saying why
// there is none (no gpsd answering, no fix within the time allowed, a fix off
// the globe). The whole ask, the connection included, ends within timeoutMs.
struct GpsFix {
    bool ok = false;
    double latitude = 0.0;
    double longitude = 0.0;
    QString error;
};

GpsFix ReadGpsFix(const QString& host, int port, int timeoutMs = 5000);

} // namespace nokra
