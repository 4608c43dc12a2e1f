/*
 * Maps the numbered ports of the settings to device paths and lists the serial devices found in a
 * device folder. Reading and writing share the same "TS" keys, and reading falls back to a
 * built-in path.
 */
#include "telescope/PortPaths.h"

#include "platform/Profile.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace nokra {

QString DefaultPortPath(int portNumber)
{
    // Numbers outside 2 to 4 share the path of port 1.
    switch (portNumber) {
    case 2: return QStringLiteral("/dev/ttyUSB1");
    case 3: return QStringLiteral("/dev/ttyACM0");
    case 4: return QStringLiteral("/dev/ttyS0");
    default: return QStringLiteral("/dev/ttyUSB0");
    }
}

QString PortPath(const Profile& profile, int portNumber)
{
    const QString fallback = DefaultPortPath(portNumber);
    const QString stored =
        profile.GetProfileString(QStringLiteral("TS"), QStringLiteral("PORT%1").arg(portNumber), fallback).trimmed();
    // A stored text of blanks is empty after trimming and counts as not set.
    return stored.isEmpty() ? fallback : stored;
}

void SetPortPath(Profile& profile, int portNumber, const QString& path)
{
    profile.WriteProfileString(QStringLiteral("TS"), QStringLiteral("PORT%1").arg(portNumber), path.trimmed());
}

QStringList AvailablePortPaths(const QString& devRoot)
{
    QCollator natural;
    // Numeric order puts ttyUSB2 before ttyUSB10.
    natural.setNumericMode(true);
    QStringList paths;
    const auto add = [&](const QString& folder, const QString& pattern) {
        QDir dir(folder);
        // Device nodes are not regular files, so QDir::System is needed to list them.
        QStringList names = dir.entryList({pattern}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), natural);
        for (const QString& name : names)
            paths << dir.filePath(name);
    };
    add(devRoot + QStringLiteral("/serial/by-id"), QStringLiteral("*"));
    add(devRoot, QStringLiteral("ttyUSB*"));
    add(devRoot, QStringLiteral("ttyACM*"));
    add(devRoot, QStringLiteral("ttyS*"));
    return paths;
}

} // namespace nokra
