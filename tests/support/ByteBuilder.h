#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string>

// Builds little-endian byte strings by hand, so that file tests state the
// exact layout they expect instead of trusting the writer under test.
class ByteBuilder {
public:
    ByteBuilder& Int32(std::int32_t v) { return Raw(&v, 4); }
    ByteBuilder& Int16(std::int16_t v) { return Raw(&v, 2); }
    ByteBuilder& UInt8(std::uint8_t v) { return Raw(&v, 1); }
    ByteBuilder& Double(double v) { return Raw(&v, 8); }
    // Exactly size bytes: the text, then zero bytes.
    ByteBuilder& Field(const std::string& text, std::size_t size)
    {
        std::string field(size, '\0');
        std::memcpy(field.data(), text.data(), std::min(size, text.size()));
        return Raw(field.data(), size);
    }
    ByteBuilder& Bytes(const std::string& text) { return Raw(text.data(), text.size()); }
    const QByteArray& Data() const { return data_; }

    // One version-1001 record.
    ByteBuilder& Record1001(double dec, double mag, double ra, std::int16_t number, const std::string& constellation,
                            const std::string& designation, const std::string& text, std::int16_t type,
                            const std::string& spectral)
    {
        Int32(1001).Double(dec).Double(mag).Double(ra).Int16(number);
        Field(constellation, 4).Field(designation, 10);
        UInt8(static_cast<std::uint8_t>(text.size())).Bytes(text);
        return Int16(type).Field(spectral, 21);
    }

private:
    ByteBuilder& Raw(const void* p, std::size_t n)
    {
        data_.append(static_cast<const char*>(p), static_cast<qsizetype>(n));
        return *this;
    }
    QByteArray data_;
};
