#pragma once

#include <QIODevice>
#include <cstdint>

namespace nokra {

// Writes little-endian values to a device. Once a write fails, every later
// write fails too, so a caller can check Failed() once at the end.
class ArchiveWriter {
public:
    explicit ArchiveWriter(QIODevice& device) : device_(device) {}

    bool WriteBytes(const void* source, std::size_t count);
    bool WriteInt32(std::int32_t value) { return WriteBytes(&value, sizeof value); }
    bool WriteInt16(std::int16_t value) { return WriteBytes(&value, sizeof value); }
    bool WriteUInt8(std::uint8_t value) { return WriteBytes(&value, sizeof value); }
    bool WriteDouble(double value) { return WriteBytes(&value, sizeof value); }

    bool Failed() const { return failed_; }

private:
    QIODevice& device_;
    bool failed_ = false;
};

} // namespace nokra
