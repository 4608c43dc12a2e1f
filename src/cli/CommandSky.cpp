/*
 * Loads the catalogue and its names for a command, and hands the loader over only when the file
 * was opened and read whole; otherwise the result is null and error says why.
 */
#include "cli/CommandSky.h"

#include "document/DataFolder.h"
#include "platform/UiLanguage.h"

namespace nokra {

std::unique_ptr<SkyLoader> LoadCommandSky(const QString& cataloguePath, QString& error)
{
    const QString path = cataloguePath.isEmpty() ? DefaultCataloguePath() : cataloguePath;
    auto sky = std::make_unique<SkyLoader>();
    // Names in the shown language, as the window has them.
    const SkyLoader::CatalogueRead read = sky->Load(path, CurrentUiLanguage() == UiLanguage::English);
    if (!read.opened) {
        error = QStringLiteral("no catalogue found: looked for %1").arg(path);
        return nullptr;
    }
    // Stricter than the catalogue command, which still counts a broken-off file's records.
    if (!read.complete) {
        error = QStringLiteral("the catalogue %1 is not a whole catalogue file").arg(path);
        return nullptr;
    }
    return sky;
}

} // namespace nokra
