#include "cli/CommandSky.h"

#include "catalogue/SkyNames.h"
#include "document/DataFolder.h"
#include "document/OrbitLibrary.h"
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
    if (!catalogue.complete) {
        error = QStringLiteral("the catalogue %1 is not a whole catalogue file").arg(path);
        return std::nullopt;
    }
    CommandSky sky;
    sky.catalogue = std::move(catalogue.records);
    // Names in the shown language, as the window has them, the other
    // language's and the other designations found too; a refused file is
    // said, and the catalogue's own names serve.
    NamesBeside names = LoadNamesBeside(path, sky.catalogue, CurrentUiLanguage() == UiLanguage::English);
    sky.otherNames = std::move(names.otherNames);
    if (!names.englishProblem.isEmpty())
        sky.warnings << QStringLiteral("the English names are not used: %1").arg(names.englishProblem);
    if (!names.designationProblem.isEmpty())
        sky.warnings << QStringLiteral("the other designations are not used: %1").arg(names.designationProblem);
    QFile taps(FolderOfPath(path) + QStringLiteral("NokraUser.tap"));
    if (IsRegularFile(taps.fileName()) && taps.open(QIODevice::ReadOnly))
        sky.userTaps = ReadRecordFile(taps, [](const CSkyObject&) { return true; }).records;
    // Without it the main catalogue alone serves, and the command says why.
    const QString deepProblem = LoadDeepCatalogueBeside(path, sky.deep);
    if (!deepProblem.isEmpty())
        sky.warnings << QStringLiteral("the deep catalogue is not used: %1").arg(deepProblem);
    if (MinorBodyList orbits = LoadOrbitsOf(FolderOfPath(path)); !orbits.empty())
        sky.orbits = std::make_shared<const MinorBodyList>(std::move(orbits));
    return sky;
}

} // namespace nokra
