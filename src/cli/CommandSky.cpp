/*
 * Gathers the sky that a command works on. Only the main catalogue is required; the English names,
 * the user's taps and the deep catalogue are added where they can be read, and trouble with them
 * does not stop the load.
 */
#include "cli/CommandSky.h"

#include "catalogue/SkyNames.h"
#include "document/DataFolder.h"
#include "platform/UiLanguage.h"

#include <QFile>

namespace nokra {

std::optional<CommandSky> LoadCommandSky(const QString& cataloguePath, QString& error)
{
    const QString path = cataloguePath.isEmpty() ? DefaultCataloguePath() : cataloguePath;
    QFile file(path);
    if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no catalogue found: looked for %1").arg(path);
        return std::nullopt;
    }
    RecordFileResult catalogue = ReadCatalogue(file);
    // A catalogue that breaks off is refused here, although RunCatalogueCommand still counts one.
    if (!catalogue.complete) {
        error = QStringLiteral("the catalogue %1 is not a whole catalogue file").arg(path);
        return std::nullopt;
    }
    CommandSky sky;
    sky.catalogue = std::move(catalogue.records);
    // Names in the shown language, as the window has them.
    if (CurrentUiLanguage() == UiLanguage::English)
        ApplyEnglishSkyNamesBeside(path, sky.catalogue); // without them, the catalogue's own names
    // Looked for in the folder of the catalogue in use, so another catalogue path brings its own
    // taps. The filter passes every record.
    QFile taps(FolderOfPath(path) + QStringLiteral("NokraUser.tap"));
    if (IsRegularFile(taps.fileName()) && taps.open(QIODevice::ReadOnly))
        sky.userTaps = ReadRecordFile(taps, [](const CSkyObject&) { return true; }).records;
    QString deepError;
    sky.deep.Load(ReadDeepCatalogueBeside(path), deepError); // without it, the main catalogue alone
    return sky;
}

} // namespace nokra
