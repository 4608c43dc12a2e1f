/*
 * Keeps the user's comets and asteroids in one text file per store and merges new imports into it.
 * An import reads the given file, merges it with what is stored, trims the result to the brightest
 * and rewrites the store whole; ImportSummary then turns the returned counts and error into one
 * message. Failures are reported in the result's error text, and the stored flag is set only after
 * the write has succeeded.
 */
#include "document/OrbitLibrary.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/OrbitFile.h"
#include "catalogue/OrbitStore.h"
#include "document/DataFolder.h"
#include "document/SkyFiles.h"
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace nokra {

// Asking for the path can create the user's data folder, through WritableDataFolder.
QString OrbitStorePath(const QString& dataFolder) { return SkyFiles(WritableDataFolder(dataFolder)).Orbits(); }

MinorBodyList LoadStoredOrbits(const QString& storePath)
{
    QFile file(storePath);
    if (!IsRegularFile(storePath) || !file.open(QIODevice::ReadOnly))
        return {};
    return ReadOrbitFile(file).bodies;
}

MinorBodyList LoadOrbitsOf(const QString& dataFolder)
{
    const QString store = OrbitStorePath(dataFolder);
    const QString own = SkyFiles(dataFolder).Orbits();
    MinorBodyList stored = LoadStoredOrbits(store);
    // In a writable folder both paths name the same file, which is then read only once.
    if (QFileInfo(own).absoluteFilePath() == QFileInfo(store).absoluteFilePath() || !QFileInfo::exists(own))
        return stored;
    // The order matters: the second list wins where both hold an object.
    return MergedBodies(LoadStoredOrbits(own), stored);
}

OrbitImport ImportOrbitFile(const QString& filePath, const QString& storePath)
{
    OrbitImport import;
    QFile file(filePath);
    if (!IsRegularFile(filePath) || !file.open(QIODevice::ReadOnly)) {
        import.error = QCoreApplication::translate("Orbits", "ファイルを開けません: %1").arg(filePath);
        return import;
    }
    // The counts are copied before the checks below, so that the summary of a failed import can
    // show them too.
    OrbitFileResult read = ReadOrbitFile(file);
    import.comets = read.comets;
    import.asteroids = read.asteroids;
    import.skipped = read.skipped;
    import.tooFaint = read.tooFaint;
    import.overLimit = read.overLimit;
    if (!read.error.isEmpty()) {
        import.error = read.error;
        return import;
    }
    if (read.bodies.empty()) {
        import.error = QCoreApplication::translate("Orbits", "描ける彗星や小惑星の軌道要素がありません");
        return import;
    }
    // The imported bodies go second and so replace stored ones. KeepBrightest shortens the merged
    // list and returns how many it dropped: 3 over the limit in the file and 2 here give 5.
    MinorBodyList all = MergedBodies(LoadStoredOrbits(storePath), read.bodies);
    import.overLimit = read.overLimit + static_cast<int>(KeepBrightest(all));
    if (!WriteWholeFile(storePath, StoredElementsText(all))) {
        import.error = QCoreApplication::translate("Orbits", "保存できません: %1").arg(storePath);
        return import;
    }
    import.stored = true;
    import.all = std::move(all);
    return import;
}

// An absent file counts as cleared.
bool ClearStoredOrbits(const QString& storePath) { return !QFileInfo::exists(storePath) || QFile::remove(storePath); }

int CountOf(const MinorBodyList& bodies, MinorKind kind)
{
    return static_cast<int>(
        std::count_if(bodies.begin(), bodies.end(), [kind](const MinorBody& body) { return body.kind == kind; }));
}

QString ImportSummary(const OrbitImport& import)
{
    QString counts = QCoreApplication::translate("Orbits", "読めなかった行: %1、暗すぎて描かれない天体: %2")
                         .arg(import.skipped)
                         .arg(import.tooFaint);
    if (import.overLimit > 0)
        counts += QCoreApplication::translate("Orbits", "、明るい %1 天体までしか保存しないため外した天体: %2")
                      .arg(kMostMinorBodies)
                      .arg(import.overLimit);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the error text, such
    // as from a file name, is not taken for a place marker.
    if (!import.stored)
        return QCoreApplication::translate(
                   "Orbits", "軌道要素を読み込めませんでした: %1 (%2)。保存済みの軌道要素は変わりません。")
            .arg(import.error, counts);
    return QCoreApplication::translate(
               "Orbits",
               "彗星 %1、小惑星 %2 の軌道要素を読み込みました (%3)。保存しているのは彗星 %4、小惑星 %5 です。")
        .arg(import.comets)
        .arg(import.asteroids)
        .arg(counts)
        .arg(CountOf(import.all, MinorKind::Comet))
        .arg(CountOf(import.all, MinorKind::Asteroid));
}

} // namespace nokra
