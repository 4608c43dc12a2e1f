/*
 * Writes a list out as text in one of two formats, one pass over the entries in list order,
 * returned as UTF-8 bytes. The CSV column names are ones that the CSV import looks for, so a
 * change to them must be made in both places.
 */
#include "observing/ListExport.h"

#include <QStringList>

namespace nokra {
namespace {

QString CsvField(const QString& text)
{
    // A semicolon is quoted too, since the import may take it for the separator. A quote inside is
    // doubled: a"b becomes "a""b".
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains(';'))
        return text;
    QString quoted = text;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QString Number(const std::optional<double>& value) { return value ? QString::number(*value, 'f', 6) : QString(); }

} // namespace

QByteArray ListCsv(const ObservingList& list)
{
    QString text = QStringLiteral("name,kind,ra,dec,note,seen,site,lat,lon,seenNote\n");
    for (const ListEntry& e : list.entries) {
        QStringList fields{CsvField(e.name), CsvField(e.kind), Number(e.raDeg), Number(e.decDeg), CsvField(e.note)};
        if (e.seen) {
            fields << CsvField(e.seen->localTime) << CsvField(e.seen->site) << Number(e.seen->latDeg)
                   << Number(e.seen->lonDeg) << CsvField(e.seen->note);
        } else {
            // Five empty fields keep the row at the header's ten columns.
            fields << QString() << QString() << QString() << QString() << QString();
        }
        text += fields.join(',') + '\n';
    }
    return text.toUtf8();
}

QByteArray ListSkySafari(const ObservingList& list)
{
    QString text = QStringLiteral("SkySafariObservingListVersion=3.0\nSortedBy=Default Order\n");
    for (const ListEntry& e : list.entries) {
        // One line a field: a name cannot break the file's structure.
        QString name = e.name;
        // Tabs and breaks give the format its structure, so breaks become spaces.
        name.replace('\n', ' ').replace('\r', ' ');
        text += QStringLiteral("SkyObject=BeginObject\n\tCommonName=%1\n\tCatalogNumber=%1\nEndObject=SkyObject\n")
                    .arg(name);
    }
    return text.toUtf8();
}

} // namespace nokra
