/*
 * Scans meminfo text for its MemAvailable line and turns the amount into bytes, and formats a byte
 * count as a status note.
 */
#include "platform/MemoryInfo.h"

#include <QFile>

namespace nokra {

std::int64_t AvailablePhysicalMemory(const QString& meminfoPath)
{
    QFile file(meminfoPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report no size: read until the data ends.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        // The label is 13 characters long, so "MemAvailable:  2048 kB" splits into "2048" and "kB"
        // and gives 2097152. A number without that unit counts as bytes.
        const QList<QByteArray> parts = line.mid(13).simplified().split(' ');
        bool ok = false;
        const std::int64_t kib = parts.value(0).toLongLong(&ok);
        if (!ok)
            return -1;
        return parts.value(1) == "kB" ? kib * 1024 : kib;
    }
    return -1;
}

QString LowMemoryNote(std::int64_t availableBytes)
{
    return QString::asprintf("%7d:MEMORY", static_cast<int>(availableBytes));
}

} // namespace nokra
