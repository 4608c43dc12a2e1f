/*
 * Checks that the path names a readable regular file, loads it through SkyLoader and prints the
 * counts by kind. Messages and warnings go to err, so out carries nothing but the JSON line.
 */
#include "cli/CatalogueCommand.h"

#include "catalogue/CatalogueFile.h"
#include "document/SkyLoader.h"

#include <QFile>
#include <QFileInfo>

namespace nokra {

const CliHelp kCatalogueHelp{"catalogue PATH", "Loads a catalogue file and prints its counts as JSON.\n"};

int RunCatalogueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1) {
        err << "usage: nokra-cli catalogue PATH\n";
        return 2;
    }
    const QString& path = arguments.front();
    if (!QFileInfo::exists(path)) {
        err << "nokra-cli: no such catalogue file: " << path << "\n";
        return 2;
    }
    // Tested before opening, since opening something like a named pipe could wait without end.
    if (!IsRegularFile(path)) {
        err << "nokra-cli: not a catalogue file (not a regular file): " << path << "\n";
        return 2;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "nokra-cli: cannot read " << path << "\n";
        return 2;
    }
    // The catalogue alone, as the sky loader reads it for the window.
    SkyLoader sky;
    const SkyLoader::CatalogueRead result = sky.ReadCatalogue(file);
    // Only a file below 8 bytes that gave no records is refused. A longer one that breaks off,
    // even before its first record is whole, gets the warning below, its counts and status 0.
    if (!result.complete && sky.Catalogue().empty() && file.size() < 8) {
        err << "nokra-cli: not a catalogue file (shorter than its 8-byte header): " << path << "\n";
        return 2;
    }
    if (!result.complete)
        err << "nokra-cli: warning: the file ends before its " << result.announced
            << " records are complete; the records read so far are counted\n";

    const CatalogueCounts counts = CountByKind(sky.Catalogue());
    out << "{\"records\": " << counts.records << ", \"stars\": " << counts.stars << ", \"messier\": " << counts.messier
        << ", \"ngcic\": " << counts.ngcic << ", \"labels\": " << counts.labels << ", \"other\": " << counts.other
        << "}\n";
    return 0;
}

} // namespace nokra
