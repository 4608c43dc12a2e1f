#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace nokra {

// Conversion between the 8-bit text of files and records and the wide text
// of the window. The 8-bit side is Shift-JIS as the handheld wrote it (the
// Windows code page 932 variant), so files stay byte-compatible.

// Longest wide text OemToWide returns.
inline constexpr int kOemToWideMaxChars = 511;

// A zero-terminated 8-bit text to wide text, at most 511 characters; a null
// text gives an empty string. Bytes that are not valid Shift-JIS become
// U+FFFD.
QString OemToWide(const char* text);
// The same for a text of known length (stops at a zero byte).
QString OemToWide(const char* text, std::size_t length);

// Wide text to Shift-JIS; characters without a Shift-JIS form become '?'.
QByteArray WideToOem(const QString& text);
// The same, cut to at most maxBytes without splitting a double-byte
// character.
QByteArray WideToOem(const QString& text, int maxBytes);

// Length in bytes of the longest prefix of a Shift-JIS text that fits in
// maxBytes and does not end inside a double-byte character.
int OemPrefixLength(const char* text, int length, int maxBytes);

} // namespace nokra
