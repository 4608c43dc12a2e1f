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
    if (!catalogue.complete) {
        error = QStringLiteral("the catalogue %1 is not a whole catalogue file").arg(path);
        return std::nullopt;
    }
    CommandSky sky;
    sky.catalogue = std::move(catalogue.records);
    // Names in the shown language, as the window has them.
    // Without them the catalogue's own names serve, and the command says why.
    // The other language's names are found too.
    if (CurrentUiLanguage() == UiLanguage::English) {
        const QString problem = ApplyEnglishSkyNamesBeside(path, sky.catalogue, &sky.otherNames);
        if (!problem.isEmpty())
            sky.warnings << QStringLiteral("the English names are not used: %1").arg(problem);
    } else {
        sky.otherNames = EnglishSkyNamesBeside(path, sky.catalogue);
    }
    // And the records' other designations (M31 as NGC 224, Sirius as HIP 32349).
    QString designationError;
    const OtherNames designations = DesignationsBeside(path, sky.catalogue, designationError);
    sky.otherNames.insert(sky.otherNames.end(), designations.begin(), designations.end());
    if (!designationError.isEmpty())
        sky.warnings << QStringLiteral("the other designations are not used: %1").arg(designationError);
    QFile taps(FolderOfPath(path) + QStringLiteral("NokraUser.tap"));
    if (IsRegularFile(taps.fileName()) && taps.open(QIODevice::ReadOnly))
        sky.userTaps = ReadRecordFile(taps, [](const CSkyObject&) { return true; }).records;
    // Without it the main catalogue alone serves, and the command says why.
    const QString deepProblem = LoadDeepCatalogueBeside(path, sky.deep);
    if (!deepProblem.isEmpty())
        sky.warnings << QStringLiteral("the deep catalogue is not used: %1").arg(deepProblem);
    return sky;
}

} // namespace nokra
