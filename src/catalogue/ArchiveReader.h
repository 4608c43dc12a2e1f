#pragma once

#include <QIODevice>
#include <array>
#include <cstdint>

namespace nokra {

// Reads little-endian values from a device through a 4096-byte buffer, the
// way the catalogue and tap files are read. Once a read runs past the end of
// the data, it and every later read fail.
class ArchiveReader {
public:
    explicit ArchiveReader(QIODevice& device) : device_(device) {}

    bool ReadBytes(void* destination, std::size_t count);
    bool ReadInt32(std::int32_t& value);
    bool ReadInt16(std::int16_t& value);
    bool ReadUInt8(std::uint8_t& value);
    bool ReadDouble(double& value);

    bool Failed() const { return failed_; }
    // Bytes still to come, when the device knows its size; -1 otherwise.
    qint64 BytesLeft() const;

private:
    bool Fill();

    QIODevice& device_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
};

} // namespace nokra
