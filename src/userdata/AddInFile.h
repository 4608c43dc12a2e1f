#pragma once

#include "catalogue/PolylineFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace nokra {

// Add-ins: files the user places beside the data that the chart draws over
// the sky. Their extension says what they hold.
enum class AddInKind { ShortPolyline, Text, MilkyWay, Objects, Nothing, LongPolyline };

// The first of ".p99", ".p98", ... ".p90" found in the lower-cased path; a
// path with none of them is a ".p90".
AddInKind AddInKindOf(const QString& path);

// ".p90": at most 50 points and a caption (UTF-16LE, its length an int16 at
// offset 1004). A count above 50 is clamped; a caption reaching past the
// end of the file keeps what is there; nothing for a file shorter than the
// fixed part or with a place that is not a number.
struct CaptionedPolyline {
    Polyline line;
    QString caption;
};
inline constexpr int kShortPolylinePoints = 50;
inline constexpr int kShortPolylineFixedBytes = 1006;
std::optional<CaptionedPolyline> ReadShortPolyline(const QByteArray& file);
QByteArray BuildShortPolyline(const Polyline& line, const QString& caption);

// ".p91": UTF-16LE after the byte-order mark FF FE, otherwise Shift-JIS; at
// most 32767 bytes are read.
struct AddInText {
    QString text;
    bool unicode = false;
};
inline constexpr int kLargestAddInText = 32767;
AddInText ReadAddInText(const QByteArray& file);
// A new description file: FF FE and UTF-16LE, or Shift-JIS cut to 2000
// bytes.
QByteArray BuildAddInText(const QString& text, bool unicode);

// A constellation description as its editor sees it: the whole file, its
// encoding and its line ends, so that saving it unchanged writes the same
// bytes. Files larger than kLargestDescriptionFileBytes are not edited.
struct DescriptionFile {
    QString text; // lines end in '\n' as in the editor
    bool unicode = false;
    bool crlf = false; // the file ends its lines with CR LF
};
inline constexpr qint64 kLargestDescriptionFileBytes = 256 * 1024;
DescriptionFile ReadDescriptionFile(const QByteArray& file);
// The file of an edited description, whole: in its encoding (FF FE and
// UTF-16LE, or Shift-JIS) with its line ends.
QByteArray BuildDescriptionFile(const DescriptionFile& description);
// Whether saving the file as its editor reads it gives back the same bytes
// (false for a zero byte, bytes that are not Shift-JIS, an odd UTF-16 byte,
// mixed line ends).
bool DescriptionKeepsItsBytes(const QByteArray& file);

} // namespace nokra
