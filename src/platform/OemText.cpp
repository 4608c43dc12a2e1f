/*
 * Converts text between code page 932 bytes and UTF-16 with iconv. Each direction fetches its
 * thread's descriptor, converts one buffer at a time, and puts a substitute where iconv refuses
 * the input before going on behind it. If iconv cannot open the conversion, both directions fall
 * back to Latin-1. The length-limited form converts the whole text first and then cuts it at a
 * character boundary.
 */
#include "platform/OemText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace nokra {
namespace {

constexpr const char* kOemCodePage = "CP932";

// iconv descriptors keep shift state, so each thread has its own pair.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (handle_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    // The call with null buffers puts the descriptor back into its initial state, so nothing left
    // by an earlier conversion on this thread affects the next one. Call it only when Valid() is
    // true.
    iconv_t Handle() const
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        return handle_;
    }

private:
    iconv_t handle_;
};

Converter& ToUtf16()
{
    thread_local Converter converter("UTF-16LE", kOemCodePage);
    return converter;
}

Converter& FromUtf16()
{
    thread_local Converter converter(kOemCodePage, "UTF-16LE");
    return converter;
}

// The gap between the two ranges matters: 0xA1 to 0xDF are the single-byte half-width katakana.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

} // namespace

int OemPrefixLength(const char* text, int length, int maxBytes)
{
    int used = 0;
    while (used < length) {
        // A lead byte at the very end has no partner and counts as one byte. For a single-byte
        // character followed by two double-byte ones and maxBytes 4, used goes 1, 3, and stops
        // there because 5 would not fit.
        const int width = IsLeadByte(static_cast<unsigned char>(text[used])) && used + 1 < length ? 2 : 1;
        if (used + width > maxBytes)
            break;
        used += width;
    }
    return used;
}

QString OemToWide(const char* text, std::size_t length)
{
    if (text == nullptr)
        return {};
    // strnlen reads no further than length, so the text needs no terminating zero.
    length = strnlen(text, length);
    Converter& converter = ToUtf16();
    if (!converter.Valid())
        return QString::fromLatin1(text, static_cast<qsizetype>(length));

    QString result;
    result.reserve(static_cast<qsizetype>(length));
    char16_t buffer[256];
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    iconv_t handle = converter.Handle();
    // The limit is tested between passes, so the result can overshoot: 600 ASCII characters give
    // 256, then 512, and the truncation below brings that to 511.
    while (inLeft > 0 && result.size() < kOemToWideMaxChars) {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(handle, &in, &inLeft, &out, &outLeft);
        // Append before looking at the error: iconv may have converted good text ahead of the bad
        // byte. E2BIG just means that the buffer is full, and the next pass continues from the
        // advanced input pointer.
        result.append(reinterpret_cast<const QChar*>(buffer),
                      static_cast<qsizetype>((sizeof buffer - outLeft) / sizeof(char16_t)));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or truncated sequence: one replacement character
            // for the byte, then go on after it.
            result.append(QChar(0xFFFD));
            ++in;
            --inLeft;
            iconv(handle, nullptr, nullptr, nullptr, nullptr);
        }
    }
    result.truncate(kOemToWideMaxChars);
    return result;
}

QString OemToWide(const char* text)
{
    if (text == nullptr)
        return {};
    return OemToWide(text, std::strlen(text));
}

QByteArray WideToOem(const QString& text)
{
    QByteArray result;
    Converter& converter = FromUtf16();
    if (!converter.Valid())
        return text.toLatin1();
    // Two bytes for each UTF-16 unit is the most this code page needs.
    result.reserve(text.size() * 2);
    iconv_t handle = converter.Handle();
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = static_cast<size_t>(text.size()) * sizeof(QChar);
    char buffer[512];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(handle, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // A character with no Shift-JIS form (or a lone surrogate).
            result.append('?');
            // Skips one UTF-16 unit, so a surrogate pair without a Shift-JIS form is passed over
            // one half at a time.
            const size_t skip = std::min<size_t>(inLeft, sizeof(QChar));
            in += skip;
            inLeft -= skip;
            iconv(handle, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return result;
}

QByteArray WideToOem(const QString& text, int maxBytes)
{
    QByteArray oem = WideToOem(text);
    if (oem.size() > maxBytes)
        oem.truncate(OemPrefixLength(oem.constData(), static_cast<int>(oem.size()), maxBytes));
    return oem;
}

} // namespace nokra
