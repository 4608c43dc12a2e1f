/*
 * Serves typed reads from a block buffer that Fill loads from the device. The unread bytes lie
 * between begin_ and end_, and the typed readers copy them unconverted through ReadBytes, which
 * the little-endian check makes valid.
 */
#include "catalogue/ArchiveReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nokra {

static_assert(std::endian::native == std::endian::little, "the file readers assume a little-endian machine");

bool ArchiveReader::Fill()
{
    // An error and the end of data both leave the buffer empty. Fill runs only once the buffer is
    // used up, so no unread bytes are lost.
    const qint64 got = device_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
}

bool ArchiveReader::ReadBytes(void* destination, std::size_t count)
{
    if (failed_)
        return false;
    auto* out = static_cast<char*>(destination);
    // A value may straddle two fills; if the data ends midway, the destination is left partly
    // written.
    while (count > 0) {
        if (begin_ == end_ && !Fill()) {
            failed_ = true;
            return false;
        }
        const std::size_t chunk = std::min(count, end_ - begin_);
        std::memcpy(out, buffer_.data() + begin_, chunk);
        begin_ += chunk;
        out += chunk;
        count -= chunk;
    }
    return true;
}

bool ArchiveReader::ReadInt32(std::int32_t& value) { return ReadBytes(&value, sizeof value); }
bool ArchiveReader::ReadInt16(std::int16_t& value) { return ReadBytes(&value, sizeof value); }
bool ArchiveReader::ReadUInt8(std::uint8_t& value) { return ReadBytes(&value, sizeof value); }
bool ArchiveReader::ReadDouble(double& value) { return ReadBytes(&value, sizeof value); }

qint64 ArchiveReader::BytesLeft() const
{
    if (device_.isSequential())
        return -1;
    // The device position is ahead of the reader by the bytes still buffered, so they are added
    // back.
    return device_.size() - device_.pos() + static_cast<qint64>(end_ - begin_);
}

} // namespace nokra
