#pragma once

#include <QString>
#include <QStringList>

namespace nokra {

class Profile;

// The telescope settings keep the port as a number 1..4 ("TS"/"COMPORT");
// each number names a device path, or "HOST:PORT" for a network telescope,
// stored as "TS"/"PORT1" .. "PORT4".
QString DefaultPortPath(int portNumber);
QString PortPath(const Profile& profile, int portNumber);
void SetPortPath(Profile& profile, int portNumber, const QString& path);

// The serial devices present on this machine, stable names first:
// /dev/serial/by-id/*, then /dev/ttyUSB*, /dev/ttyACM*, /dev/ttyS*.
QStringList AvailablePortPaths(const QString& devRoot = QStringLiteral("/dev"));

} // namespace nokra
