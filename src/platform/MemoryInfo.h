#pragma once

#include <QString>
#include <cstdint>

namespace nokra {

// Physical memory available to programs, bytes (MemAvailable of
// /proc/meminfo, or of another file in that format); -1 when unknown.
std::int64_t AvailablePhysicalMemory(const QString& meminfoPath = QStringLiteral("/proc/meminfo"));

// The status note of the memory watch: "%7d:MEMORY".
QString LowMemoryNote(std::int64_t availableBytes);

// The memory watch's threshold: more than this is plenty.
inline constexpr std::int64_t kLowMemoryBytes = 511999;

} // namespace nokra
