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
std::vector<CsvRecord> CsvRecords(const QString& text, QChar separator)
{
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    bool quoted = false, wasQuoted = false, blank = true;
    int line = 1;
    record.line = 1;
    const auto endField = [&] {
        record.fields << (wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        if (!blank)
            records.push_back(std::move(record));
        record = CsvRecord{};
        blank = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
            record.line = ++line;
            continue;
        }
        if (blank && !c.isSpace())
            blank = false;
        if (c == '"' && field.trimmed().isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            endField();
        } else if (!wasQuoted) {
            field += c;
        }
    }
    endRecord();
    return records;
}

// Degrees from "10.68", or from sexagesimal "05:35:17.3" / "05 35 17.3"
// (hours for a right ascension).
std::optional<double> Angle(const QString& text, bool hours)
{
    bool number = false;
    const double plain = text.toDouble(&number);
    if (number)
        return std::isfinite(plain) ? std::optional(plain) : std::nullopt;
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
        const QString h = header[i].toLower().remove(' ').remove('_');
        for (const char* name : names)
            if (h == QLatin1String(name))
                return i;
    }
    return -1;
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
    const int name = ColumnOf(header, {"name", "object", "target", "designation", "id", "名前", "天体"});
    const int ra = ColumnOf(header, {"ra", "radeg", "ra(deg)", "rightascension", "raj2000"});
    const int dec = ColumnOf(header, {"dec", "decdeg", "dec(deg)", "declination", "dej2000", "decj2000"});
    if (name < 0 && (ra < 0 || dec < 0)) {
        read.error = Tr("名前の列も RA と Dec の列もありません: %1").arg(header.join(separator).left(80));
        return read;
    }
    const int note = ColumnOf(header, {"note", "notes", "comment", "comments", "メモ"});
    // What was seen, as the export writes it.
    const int seen = ColumnOf(header, {"seen"});
    const int site = ColumnOf(header, {"site"});
    const int lat = ColumnOf(header, {"lat", "latitude"});
    const int lon = ColumnOf(header, {"lon", "longitude"});
    const int seenNote = ColumnOf(header, {"seennote"});
    // RA in hours when written sexagesimally or headed so.
    const bool raHours = ra >= 0 && header[ra].toLower().contains('h');
    for (std::size_t i = 1; i < records.size(); ++i) {
        const QStringList& fields = records[i].fields;
        const auto field = [&fields](int column) { return column >= 0 ? fields.value(column) : QString(); };
        ListEntry entry;
        entry.name = field(name).trimmed();
        entry.note = field(note);
        if (ra >= 0 && dec >= 0 && ra < fields.size() && dec < fields.size()) {
            const bool sexagesimal = fields[ra].contains(':') || fields[ra].contains(' ');
            const auto r = Angle(fields[ra], raHours || sexagesimal);
            const auto d = Angle(fields[dec], false);
            if (r && d && *r >= 0 && *r <= 360 && *d >= -90 && *d <= 90) {
                entry.raDeg = *r;
                entry.decDeg = *d;
            }
        }
        if (!field(seen).trimmed().isEmpty()) {
            Sighting sighting{field(seen).trimmed(), 0, 0, field(site), field(seenNote)};
            bool latNumber = false, lonNumber = false;
            sighting.latDeg = field(lat).toDouble(&latNumber);
            sighting.lonDeg = field(lon).toDouble(&lonNumber);
            const QString placeError = (field(lat).isEmpty() && field(lon).isEmpty()) ? QString()
                                       : !latNumber || !lonNumber ? Tr("観測地の緯度・経度が数ではありません")
                                                                  : SiteError(sighting.latDeg, sighting.lonDeg);
            if (!placeError.isEmpty()) {
                read.entries.clear();
                read.error = Tr("%1 行目: %2").arg(records[i].line).arg(placeError);
                return read;
            }
            entry.seen = sighting;
        }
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
            const QString name = catalogue.isEmpty() ? common : catalogue;
            if (!name.isEmpty())
                read.entries.push_back({name, {}, {}, {}, {}, {}});
        } else if (inside && line.startsWith(QStringLiteral("CatalogNumber=")) && catalogue.isEmpty()) {
            catalogue = line.mid(14).trimmed();
        } else if (inside && line.startsWith(QStringLiteral("CommonName="))) {
            common = line.mid(11).trimmed();
        }
    }
    if (read.entries.empty() && !lines.isEmpty() && !lines.first().startsWith(QStringLiteral("SkySafariObservingList")))
        read.error = Tr("SkySafari の観測リストではありません");
    return read;
}

ImportedObjects ReadText(const QStringList& lines)
{
    ImportedObjects read;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            read.entries.push_back({line.left(200), {}, {}, {}, {}, {}});
    }
    return read;
}

} // namespace

QString SiteError(double& latDeg, double& lonDeg)
{
    if (!std::isfinite(latDeg) || !std::isfinite(lonDeg))
        return Tr("観測地の緯度・経度が有限の数ではありません");
    if (latDeg < -90 || latDeg > 90)
        return Tr("観測地の緯度 %1° は -90° から 90° の外です").arg(latDeg);
    if (lonDeg > 180 && lonDeg <= 360)
        lonDeg -= 360; // 0-360° east
    if (lonDeg < -180 || lonDeg > 180)
        return Tr("観測地の経度 %1° は -180° から 360° の外です").arg(lonDeg);
    return {};
}

ListFormat GuessListFormat(const QString& fileName, const QByteArray& bytes)
{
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
    if (bytes.size() > kLargestListImport) {
        read.error = Tr("ファイルが大きすぎます (%1 MB まで)").arg(kLargestListImport >> 20);
        return read;
    }
    if (format == ListFormat::Oal)
        return ReadOalLog(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) {
        read.error = Tr("UTF-8 のテキストではありません");
        return read;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    switch (format) {
    case ListFormat::Csv: read = ReadCsv(text); break;
    case ListFormat::SkySafari: read = ReadSkySafari(lines); break;
    default: read = ReadText(lines); break;
    }
    if (read.error.isEmpty() && read.entries.size() > static_cast<std::size_t>(kMostListEntries)) {
        read.entries.clear();
        read.error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
    }
    return read;
}

std::optional<NameMatch> FindExactly(const NameIndex& index, const QString& name)
{
    const std::vector<NameMatch> found = index.Find(name, 1, NameIndex::Matching::Whole);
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
            if (!entry.raDeg)
                resolved.notFound << entry.name;
            else if (entry.kind.isEmpty())
                entry.kind = QStringLiteral("place");
            resolved.entries.push_back(std::move(entry));
            continue;
        }
        const NameTarget& target = *found->target;
        entry.name = CatalogueName(*found);
        entry.kind = NameKindWord(target.kind);
        // Records and the deep catalogue hold their J2000 place; the moving
        // bodies are placed when they are planned.
        if (target.record != nullptr || (target.body < 0 && target.satellite < 0 && !target.minorBody)) {
            const TargetPlace place = PlaceOfTarget(target, astro::DateTime{2000, 1, 0, 1, 12, 0, 0, 0});
            entry.raDeg = place.j2000.ra * 180 / astro::kPi;
            entry.decDeg = place.j2000.dec * 180 / astro::kPi;
        }
        resolved.entries.push_back(std::move(entry));
    }
    return resolved;
}

} // namespace nokra
