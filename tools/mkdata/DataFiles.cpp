#include "mkdata/DataFiles.h"

#include "catalogue/MilkyWayFile.h"
#include "catalogue/PolylineFile.h"
#include "mkdata/PolylineBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace nokra::mkdata {

bool BuildDataFiles(const Sources& sources, Language language, DataFiles& files, QString& error)
{
    SkyObjectList records;
    if (!BuildCatalogue(sources, language, records, files.counts, error))
        return false;
    if (!BuildDeepSky(sources, language, records, files.deep, files.deepCounts, error))
        return false;
    QBuffer buffer(&files.catalogue);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteRecordFile(buffer, 1000, records)) {
        error = "could not lay out the catalogue";
        return false;
    }

    std::vector<PolylineEntry> lines, figures;
    if (!BuildLineEntries(sources, lines, error) || !BuildFigureEntries(sources, figures, error))
        return false;
    files.lines = BuildPolylineFile(lines);
    files.figures = BuildPolylineFile(figures);

    Polyline milkyWay;
    if (!BuildMilkyWay(sources, milkyWay, error))
        return false;
    files.milkyWayPoints = static_cast<int>(milkyWay.codes.size());
    files.milkyWay = BuildLongPolylineFile(milkyWay);
    return true;
}

bool WriteDataFiles(const DataFiles& files, const QString& folder, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = "cannot create the folder " + folder;
        return false;
    }
    const std::pair<const char*, const QByteArray*> outputs[] = {
        {"nokra.dat", &files.catalogue},
        {"nokraline.dat", &files.lines},
        {"nokraconste.dat", &files.figures},
        {"Milkey.p92", &files.milkyWay},
        {"nokradeep.dat", &files.deep},
    };
    for (const auto& [name, bytes] : outputs) {
        QSaveFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
            error = "cannot write " + QDir(folder).filePath(name) + ": " + file.errorString();
            return false;
        }
    }
    return true;
}

} // namespace nokra::mkdata
