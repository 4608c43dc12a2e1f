/*
 * Turns the bytes of a list file into entries and matches their names with the catalogue.
 * GuessListFormat picks a format, and ReadListImport checks the size, decodes the text and hands
 * it to the CSV, SkySafari or plain text reader, or gives the raw bytes to ReadOalLog. The readers
 * report failure through the error text of their result. ResolveEntries is a separate later step
 * that gives entries their catalogue name, kind and place.
 */
#include "observing/ListImport.h"

#include "catalogue/NameIndex.h"
#include "catalogue/TargetPlace.h"
#include "observing/OalLog.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>

namespace nokra {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

// One CSV record: its fields and the line it begins on.
struct CsvRecord {
    QStringList fields;
    int line = 0;
};

// The separator of a CSV text: a semicolon when its first record holds more
// of them than commas (outside quotes), else a comma.
QChar CsvSeparator(const QString& text)
{
    // A doubled quote flips the state twice and so changes nothing. The record a;b;"c,d" counts
    // two semicolons and no comma; a tie goes to the comma.
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// The records of a CSV text as RFC 4180 reads them: a field in double
// quotes may hold the separator, line breaks and "" for a quote; a record
// ends at a line break outside quotes (CRLF, LF or CR). Unquoted fields are
// trimmed; blank lines are no records.
// Walks the text once, a character at a time.
class CsvReader {
public:
    // The text is held by reference and must outlive the reader.
    CsvReader(const QString& text, QChar separator) : text_(text), separator_(separator) { record_.line = 1; }

    // Good for one call only, since the records are moved out at the end.
    std::vector<CsvRecord> Read()
    {
        for (i_ = 0; i_ < text_.size(); ++i_) {
            if (quoted_)
                QuotedChar();
            else
                PlainChar();
        }
        // Closes a last record that has no line break after it. When the text does end in a break,
        // the record is blank and is dropped.
        EndRecord();
        return std::move(records_);
    }

private:
    bool NextIs(char c) const { return i_ + 1 < text_.size() && text_[i_ + 1] == QLatin1Char(c); }

    void QuotedChar()
    {
        const QChar c = text_[i_];
        // The pair is tested before the single quote, or "a""b" would end at its second quote
        // instead of giving a"b.
        if (c == '"' && NextIs('"')) {
            field_ += '"';
            ++i_;
        } else if (c == '"') {
            quoted_ = false;
        } else {
            // Breaks inside quotes still count as lines of the file, to keep later line numbers
            // right. A CRLF counts once, at its LF.
            if (c == '\n' || (c == '\r' && !NextIs('\n')))
                ++line_;
            field_ += c;
        }
    }

    void PlainChar()
    {
        const QChar c = text_[i_];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && NextIs('\n'))
                ++i_;
            // EndRecord starts a fresh record, so the line number must be set after it.
            EndRecord();
            record_.line = ++line_;
            return;
        }
        // Separators count as content: a line of ",," is a record of three empty fields, not a
        // blank line.
        if (blank_ && !c.isSpace())
            blank_ = false;
        // A quote opens a field only when nothing but spaces came before it, and those are
        // dropped. In 5" lens the quote is an ordinary character. After a closing quote, whatever
        // stands before the next separator is ignored.
        if (c == '"' && field_.trimmed().isEmpty() && !wasQuoted_) {
            quoted_ = wasQuoted_ = true;
            field_.clear();
        } else if (c == separator_) {
            EndField();
        } else if (!wasQuoted_) {
            field_ += c;
        }
    }

    void EndField()
    {
        // Spaces inside quotes were written on purpose and stay.
        record_.fields << (wasQuoted_ ? field_ : field_.trimmed());
        field_.clear();
        wasQuoted_ = false;
    }

    void EndRecord()
    {
        // The last field has no separator behind it, so it is closed here. This also clears the
        // field after a blank line, whose spaces would otherwise run into the next record.
        EndField();
        if (!blank_)
            records_.push_back(std::move(record_));
        record_ = CsvRecord{};
        blank_ = true;
    }

    const QString& text_;
    const QChar separator_;
    qsizetype i_ = 0;
    std::vector<CsvRecord> records_;
    CsvRecord record_;
    QString field_;
    // The first tells that the reader is inside quotes now; the second stays set until the field
    // ends, so that it isn't trimmed or added to.
    bool quoted_ = false, wasQuoted_ = false, blank_ = true;
    int line_ = 1;
};

std::vector<CsvRecord> CsvRecords(const QString& text, QChar separator) { return CsvReader(text, separator).Read(); }

// Degrees from "10.68", or from sexagesimal "05:35:17.3" / "05 35 17.3"
// (hours for a right ascension).
std::optional<double> Angle(const QString& text, bool hours)
{
    bool number = false;
    const double plain = text.toDouble(&number);
    if (number)
        return std::isfinite(plain) ? std::optional(plain) : std::nullopt;
    // The sign is captured apart from the degrees, so that "-00:30" gives -0.5 and not 0.5. As
    // hours, "05:35:17.3" is 5.58814, times 15 gives 83.822 degrees. The seconds may be left out
    // and then count as 0.
    static const QRegularExpression sexagesimal(
        QStringLiteral(R"(^([+-]?)(\d+)[:\s]+(\d+)(?:[:\s]+(\d+(?:\.\d*)?))?$)"));
    const QRegularExpressionMatch m = sexagesimal.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const double value = m.captured(2).toDouble() + m.captured(3).toDouble() / 60 + m.captured(4).toDouble() / 3600;
    return (m.captured(1) == "-" ? -value : value) * (hours ? 15 : 1);
}

int ColumnOf(const QStringList& header, std::initializer_list<const char*> names)
{
    for (int i = 0; i < header.size(); ++i) {
        // Case, spaces and underscores don't matter: "RA_J2000" is compared as "raj2000". When
        // several columns fit, the leftmost in the file wins, whatever the order of the names.
        const QString h = header[i].toLower().remove(' ').remove('_');
        for (const char* name : names)
            if (h == QLatin1String(name))
                return i;
    }
    return -1;
}

// The columns of a CSV list that the import reads, -1 where missing.
struct CsvColumns {
    int name = -1, ra = -1, dec = -1, note = -1;
    // What was seen, as the export writes it.
    int seen = -1, site = -1, lat = -1, lon = -1, seenNote = -1;
    // RA in hours when written sexagesimally or headed so.
    bool raHours = false;
};

CsvColumns ColumnsOf(const QStringList& header)
{
    CsvColumns c;
    c.name = ColumnOf(header, {"name", "object", "target", "designation", "id", "名前", "天体"});
    c.ra = ColumnOf(header, {"ra", "radeg", "ra(deg)", "rightascension", "raj2000"});
    c.dec = ColumnOf(header, {"dec", "decdeg", "dec(deg)", "declination", "dej2000", "decj2000"});
    c.note = ColumnOf(header, {"note", "notes", "comment", "comments", "メモ"});
    c.seen = ColumnOf(header, {"seen"});
    c.site = ColumnOf(header, {"site"});
    c.lat = ColumnOf(header, {"lat", "latitude"});
    c.lon = ColumnOf(header, {"lon", "longitude"});
    c.seenNote = ColumnOf(header, {"seennote"});
    c.raHours = c.ra >= 0 && header[c.ra].toLower().contains('h');
    return c;
}

// The record's place, when both angles are there and in range.
void ReadCsvPlace(const QStringList& fields, const CsvColumns& c, ListEntry& entry)
{
    // A record can be shorter than the header, so the indexes are checked against its own fields
    // before they are used.
    if (c.ra < 0 || c.dec < 0 || c.ra >= fields.size() || c.dec >= fields.size())
        return;
    const bool sexagesimal = fields[c.ra].contains(':') || fields[c.ra].contains(' ');
    const auto r = Angle(fields[c.ra], c.raHours || sexagesimal);
    const auto d = Angle(fields[c.dec], false);
    // Both angles are set or neither, so later code may read the declination once it has seen a
    // right ascension.
    if (r && d && *r >= 0 && *r <= 360 && *d >= -90 && *d <= 90) {
        entry.raDeg = *r;
        entry.decDeg = *d;
    }
}

// The record's sighting, when it has one; what is wrong with its site, or
// nothing.
QString ReadCsvSighting(const QStringList& fields, const CsvColumns& c, ListEntry& entry)
{
    // A missing column and a record that ends early both read as an empty field.
    const auto field = [&fields](int column) { return column >= 0 ? fields.value(column) : QString(); };
    if (field(c.seen).trimmed().isEmpty())
        return {};
    Sighting sighting{field(c.seen).trimmed(), 0, 0, field(c.site), field(c.seenNote)};
    bool latNumber = false, lonNumber = false;
    sighting.latDeg = field(c.lat).toDouble(&latNumber);
    sighting.lonDeg = field(c.lon).toDouble(&lonNumber);
    // With both fields empty the sighting is kept at 0, 0; with only one empty it is an error.
    // SiteError may rewrite the longitude in place, so it has to run before the sighting is
    // stored.
    QString placeError = (field(c.lat).isEmpty() && field(c.lon).isEmpty()) ? QString()
                         : !latNumber || !lonNumber ? Tr("観測地の緯度・経度が数ではありません")
                                                    : SiteError(sighting.latDeg, sighting.lonDeg);
    if (placeError.isEmpty())
        entry.seen = sighting;
    return placeError;
}

ImportedObjects ReadCsv(const QString& text)
{
    ImportedObjects read;
    const QChar separator = CsvSeparator(text);
    const std::vector<CsvRecord> records = CsvRecords(text, separator);
    if (records.empty()) {
        read.error = Tr("空のファイルです");
        return read;
    }
    const QStringList& header = records.front().fields;
    const CsvColumns columns = ColumnsOf(header);
    // A name column is enough by itself, and so are the two angles together; one angle alone is
    // not.
    if (columns.name < 0 && (columns.ra < 0 || columns.dec < 0)) {
        read.error = Tr("名前の列も RA と Dec の列もありません: %1").arg(header.join(separator).left(80));
        return read;
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        const QStringList& fields = records[i].fields;
        ListEntry entry;
        entry.name = (columns.name >= 0 ? fields.value(columns.name) : QString()).trimmed();
        entry.note = columns.note >= 0 ? fields.value(columns.note) : QString();
        // An unreadable right ascension or declination only leaves this record without a place,
        // whereas a bad site below refuses the whole file.
        ReadCsvPlace(fields, columns, entry);
        const QString placeError = ReadCsvSighting(fields, columns, entry);
        if (!placeError.isEmpty()) {
            read.entries.clear();
            // The record's own line is reported, because blank lines and breaks inside quotes make
            // it differ from the index.
            read.error = Tr("%1 行目: %2").arg(records[i].line).arg(placeError);
            return read;
        }
        // A place without a name is called after its coordinates, such as "RA 83.8221 Dec
        // -5.3911".
        if (entry.name.isEmpty() && entry.raDeg)
            entry.name = QStringLiteral("RA %1 Dec %2").arg(*entry.raDeg, 0, 'f', 4).arg(*entry.decDeg, 0, 'f', 4);
        if (entry.name.isEmpty())
            entry.name = fields.join(separator).trimmed().left(80); // named as not found
        read.entries.push_back(std::move(entry));
    }
    return read;
}

ImportedObjects ReadSkySafari(const QStringList& lines)
{
    ImportedObjects read;
    QString common, catalogue;
    bool inside = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("SkyObject=BeginObject"))) {
            inside = true;
            common.clear();
            catalogue.clear();
        } else if (line.startsWith(QStringLiteral("EndObject=SkyObject")) && inside) {
            inside = false;
            // The catalogue number is preferred to the common name. An object with neither is
            // skipped.
            const QString name = catalogue.isEmpty() ? common : catalogue;
            if (!name.isEmpty())
                read.entries.push_back({name, {}, {}, {}, {}, {}});
        } else if (inside && line.startsWith(QStringLiteral("CatalogNumber=")) && catalogue.isEmpty()) {
            // 14 is the length of "CatalogNumber=", as 11 is that of "CommonName=" below. The
            // first number that isn't empty is kept, while a later common name replaces an earlier
            // one.
            catalogue = line.mid(14).trimmed();
        } else if (inside && line.startsWith(QStringLiteral("CommonName="))) {
            common = line.mid(11).trimmed();
        }
    }
    // A file with the right first line and no objects is an empty list, not an error.
    if (read.entries.empty() && !lines.isEmpty() && !lines.first().startsWith(QStringLiteral("SkySafariObservingList")))
        read.error = Tr("SkySafari の観測リストではありません");
    return read;
}

ImportedObjects ReadText(const QStringList& lines)
{
    ImportedObjects read;
    for (const QString& raw : lines) {
        // Each line is one name; those starting with # are comments.
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            read.entries.push_back({line.left(200), {}, {}, {}, {}, {}});
    }
    return read;
}

} // namespace

QString SiteError(double& latDeg, double& lonDeg)
{
    // NaN must be caught first, since each range comparison below is false for it and would let it
    // through.
    if (!std::isfinite(latDeg) || !std::isfinite(lonDeg))
        return Tr("観測地の緯度・経度が有限の数ではありません");
    if (latDeg < -90 || latDeg > 90)
        return Tr("観測地の緯度 %1° は -90° から 90° の外です").arg(latDeg);
    // Changes the caller's value: 289.6 becomes -70.4. It comes before the range test, which would
    // refuse anything above 180.
    if (lonDeg > 180 && lonDeg <= 360)
        lonDeg -= 360; // 0-360° east
    if (lonDeg < -180 || lonDeg > 180)
        return Tr("観測地の経度 %1° は -180° から 360° の外です").arg(lonDeg);
    return {};
}

ListFormat GuessListFormat(const QString& fileName, const QByteArray& bytes)
{
    // The content is asked before the file name, so a list saved under another ending is still
    // recognised.
    const QByteArray start = bytes.left(512);
    if (start.startsWith("SkySafariObservingList"))
        return ListFormat::SkySafari;
    if (start.contains("openastronomylog"))
        return ListFormat::Oal;
    const QString lower = fileName.toLower();
    if (lower.endsWith(".skylist"))
        return ListFormat::SkySafari;
    if (lower.endsWith(".csv"))
        return ListFormat::Csv;
    if (lower.endsWith(".xml") || lower.endsWith(".oal"))
        return ListFormat::Oal;
    return ListFormat::Text;
}

ImportedObjects ReadListImport(const QByteArray& bytes, ListFormat format)
{
    ImportedObjects read;
    // Tested before decoding, so a huge file costs no further memory here. The shift by 20 turns
    // bytes into megabytes for the message.
    if (bytes.size() > kLargestListImport) {
        read.error = Tr("ファイルが大きすぎます (%1 MB まで)").arg(kLargestListImport >> 20);
        return read;
    }
    // Goes out before the UTF-8 test because an XML file can declare another encoding.
    if (format == ListFormat::Oal)
        return ReadOalLog(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // Zero bytes are valid UTF-8, so they need their own test; they show up in binary files and in
    // UTF-16 text.
    if (decoder.hasError() || text.contains(QChar(0))) {
        read.error = Tr("UTF-8 のテキストではありません");
        return read;
    }
    // A byte order mark left in front would become part of the first column's name, and "name"
    // would not be found.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF must be the first alternative, or it would split into two breaks with an empty line
    // between. CSV takes the whole text instead, as its quoted fields can hold breaks.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    switch (format) {
    case ListFormat::Csv: read = ReadCsv(text); break;
    case ListFormat::SkySafari: read = ReadSkySafari(lines); break;
    default: read = ReadText(lines); break;
    }
    // Too many entries refuse the file as a whole; it isn't cut to fit.
    if (read.error.isEmpty() && read.entries.size() > static_cast<std::size_t>(kMostListEntries)) {
        read.entries.clear();
        read.error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
    }
    return read;
}

std::optional<NameMatch> FindExactly(const NameIndex& index, const QString& name)
{
    const std::vector<NameMatch> found = index.Find(name, 1, NameIndex::Matching::Whole);
    // A match that isn't flagged exact counts as not found, so a near name can't stand in for the
    // one asked for.
    if (found.empty() || !found.front().exact)
        return std::nullopt;
    return found.front();
}

ResolvedList ResolveEntries(const NameIndex& index, std::vector<ListEntry> entries)
{
    ResolvedList resolved;
    for (ListEntry& entry : entries) {
        const std::optional<NameMatch> found = FindExactly(index, entry.name);
        if (!found) {
            // An unknown name with coordinates becomes an entry of its own kind. One without is
            // reported in notFound but also stays among the entries with its kind unchanged, so
            // the result has as many entries as the input, in the same order.
            if (!entry.raDeg)
                resolved.notFound << entry.name;
            else if (entry.kind.isEmpty())
                entry.kind = QStringLiteral("place");
            resolved.entries.push_back(std::move(entry));
            continue;
        }
        const NameTarget& target = *found->target;
        // Different names of one object become the same here, which lets a list find duplicates by
        // comparing names.
        entry.name = CatalogueName(*found);
        entry.kind = NameKindWord(target.kind);
        // Records and the deep catalogue hold their J2000 place; the moving
        // bodies are placed when they are planned.
        if (target.record != nullptr || (target.body < 0 && target.satellite < 0 && !target.minorBody)) {
            const TargetPlace place = PlaceOfTarget(target, astro::DateTime{2000, 1, 0, 1, 12, 0, 0, 0});
            // The place comes in radians and is stored in degrees, replacing what the file gave.
            entry.raDeg = place.j2000.ra * 180 / astro::kPi;
            entry.decDeg = place.j2000.dec * 180 / astro::kPi;
        }
        resolved.entries.push_back(std::move(entry));
    }
    return resolved;
}

} // namespace nokra
