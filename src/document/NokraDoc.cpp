#include "document/NokraDoc.h"

#include "catalogue/ObjectSizes.h"
#include "catalogue/SkyNames.h"
#include "document/DataFolder.h"
#include "document/DocumentPrompts.h"
#include "platform/OemText.h"
#include "platform/Profile.h"
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace nokra {
namespace {

const QString kSectionNokra = QStringLiteral("NOKRA");
const QString kKeyDataPath = QStringLiteral("NOKRA_DATA");
const QString kSectionOption3 = QStringLiteral("OPTION3");
const QString kKeyFullScreen = QStringLiteral("FULL_SCREEN");
constexpr std::int32_t kTapFileHeader = 1000;

} // namespace

CNokraDoc::CNokraDoc(Profile& profile, DocumentPrompts& prompts) : profile_(profile), prompts_(prompts) {}

CNokraDoc::~CNokraDoc() = default;

QString CNokraDoc::StoredCataloguePath() const
{
    QString stored = profile_.GetProfileString(kSectionNokra, kKeyDataPath, DefaultCataloguePath());
    // The installed data stand in only until the user has a catalogue of
    // their own.
    QString user = UserDataFolder() + QStringLiteral("nokra.dat");
    const QString installed = InstalledDataFolder();
    if (!installed.isEmpty() && FolderOfPath(stored) == installed && QFileInfo::exists(user))
        return user;
    return stored;
}

QString CNokraDoc::GetDataFolder()
{
    m_dataFolder = FolderOfPath(StoredCataloguePath());
    return m_dataFolder;
}

bool CNokraDoc::OnNewDocument()
{
    const QString path = StoredCataloguePath();
    QFile file(path);
    if (IsRegularFile(path) && file.open(QIODevice::ReadOnly)) {
        profile_.WriteProfileString(kSectionNokra, kKeyDataPath, path);
        prompts_.BeginWait();
        LoadCatalogue(file);
        LoadSkyNames(path);
        if (const QString problem = ApplyObjectSizesBeside(path, m_catalogue); !problem.isEmpty())
            qWarning("nokra: %s", qPrintable(problem)); // the objects keep their symbols' size
        m_dataLoaded = true;
        prompts_.EndWait();
        LoadDeepSky(path);
        m_milkyWayBand = LoadMilkyWayBandBeside(path);
        emit ViewsNeedUpdate();
        ReportIncompleteCatalogue(path);
    } else {
        profile_.WriteProfileInt(kSectionOption3, kKeyFullScreen, 0);
    }
    LoadUserTaps();
    SetOrbits(LoadOrbitsOf(GetDataFolder()));
    return true;
}

MinorBodies CNokraDoc::Orbits() const
{
    const std::lock_guard lock(m_orbitsLock);
    return m_orbits;
}

void CNokraDoc::SetOrbits(MinorBodyList bodies)
{
    auto list = bodies.empty() ? MinorBodies() : std::make_shared<const MinorBodyList>(std::move(bodies));
    {
        const std::lock_guard lock(m_orbitsLock);
        m_orbits = std::move(list);
    }
    NamesChanged();
}

std::shared_ptr<const NameIndex> CNokraDoc::Names()
{
    if (m_namesStale || !m_names) {
        const DeepSkyRecords* deep = DeepSky();
        auto index = std::make_shared<NameIndex>();
        index->Build(m_catalogue, m_userTaps, deep ? &deep->Catalogue() : nullptr, &m_otherNames, Orbits());
        m_names = std::move(index);
        m_namesStale = false;
        ++m_nameIndexBuilds;
    }
    return m_names;
}

QString CNokraDoc::ImportOrbits(const QString& filePath)
{
    OrbitImport import = ImportOrbitFile(filePath, OrbitsPath());
    QString summary = ImportSummary(import);
    if (import.stored) {
        emit RecordsLeaving(LeavingRecords::Every);
        SetOrbits(LoadOrbitsOf(GetDataFolder()));
        emit ViewsNeedUpdate();
    }
    return summary;
}

bool CNokraDoc::ClearOrbits()
{
    if (!ClearStoredOrbits(OrbitsPath()))
        return false;
    emit RecordsLeaving(LeavingRecords::Every);
    SetOrbits(LoadOrbitsOf(GetDataFolder())); // a read-only folder's own stay
    emit ViewsNeedUpdate();
    return true;
}

void CNokraDoc::LoadCatalogue(QIODevice& device)
{
    emit RecordsLeaving(LeavingRecords::Every);
    m_userTaps.clear();
    m_catalogue.clear();
    // The solar-system entries of an earlier catalogue are gone with it.
    m_specialIndex.fill(0);
    RecordFileResult result = ReadCatalogue(device);
    m_catalogueComplete = result.complete;
    m_announcedRecords = result.announced;
    m_catalogue = std::move(result.records);
    // Room for the solar-system entries, so that appending them while a frame
    // is drawn never moves the array.
    m_catalogue.reserve(m_catalogue.size() + kSpecialCount);
    NamesChanged();
    emit ViewsNeedUpdate();
}

void CNokraDoc::LoadSkyNames(const QString& cataloguePath)
{
    // The English names beside the catalogue serve an English window; a
    // catalogue without them (one built by the user with its own names)
    // keeps its own.
    // Either way the other language's names are found by Find, and so are
    // the records' other designations (M31 as NGC 224).
    NamesBeside names = LoadNamesBeside(cataloguePath, m_catalogue, CurrentUiLanguage() == UiLanguage::English);
    m_otherNames = std::move(names.otherNames);
    if (!names.englishProblem.isEmpty())
        qWarning("nokra: %s", qPrintable(names.englishProblem));
    if (!names.designationProblem.isEmpty())
        qWarning("nokra: the other designations are not used: %s", qPrintable(names.designationProblem));
    NamesChanged();
}

void CNokraDoc::LoadDeepSky(const QString& cataloguePath)
{
    // The deep catalogue is an addition: without it, or with a damaged one,
    // the sky is the main catalogue's.
    const QString problem = m_deepSky.LoadBeside(cataloguePath);
    if (!problem.isEmpty())
        qWarning("nokra: the deep catalogue is not used: %s", qPrintable(problem));
    NamesChanged();
}

void CNokraDoc::ReportIncompleteCatalogue(const QString& path)
{
    // The sky of what could be read is shown; the user learns why it is thin.
    if (!m_catalogueComplete)
        prompts_.Stop(QCoreApplication::translate(
                          "NokraDoc", "%1 を最後まで読めませんでした（壊れているか、データファイルではありません）。\n"
                                      "%2 件のうち、読めた %3 件で表示します。")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(m_announcedRecords)
                          .arg(m_catalogue.size()));
}

void CNokraDoc::SelectDataFile()
{
    const QString path = prompts_.ChooseFileToOpen(QStringLiteral("nokra.dat"),
                                                   QCoreApplication::translate("NokraDoc", "データ(*.dat)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return;
    m_dataLoaded = true;
    prompts_.BeginWait();
    LoadCatalogue(file);
    LoadSkyNames(path);
    prompts_.EndWait();
    ReportIncompleteCatalogue(path);
    emit ViewsNeedUpdate();
    profile_.WriteProfileString(kSectionNokra, kKeyDataPath, path);
    LoadUserTaps();
    prompts_.Inform(QCoreApplication::translate("NokraDoc", "Will exit the program, you will re-invoke this program."));
    prompts_.RequestExit();
}

bool CNokraDoc::LoadUserTaps(const QString& path, bool replace)
{
    const bool ownFile = path.isEmpty() || path == UserTapPath();
    QFile file(ownFile ? UserTapPath() : path);
    if (!IsRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return false;
    RecordFileResult result = ReadRecordFile(file, [](const CSkyObject&) { return true; });
    if (replace) {
        emit RecordsLeaving(LeavingRecords::UserTaps);
        m_userTaps.clear();
    }
    const int read = static_cast<int>(result.records.size());
    for (auto& record : result.records)
        m_userTaps.push_back(std::move(record));
    NamesChanged();
    if (!result.Whole()) {
        // The taps that could be read are kept; the user's file is kept
        // beside the next save, so nothing of it is lost.
        QString text =
            QCoreApplication::translate("NokraDoc", "%1 を最後まで読めませんでした。%2 件のうち %3 件を読みました。")
                .arg(QDir::toNativeSeparators(file.fileName()))
                .arg(result.announced)
                .arg(read);
        if (ownFile) {
            m_userTapsNeedBackup = true;
            text += QCoreApplication::translate("NokraDoc", "\n次に保存する前に元のファイルを %1 として残します。")
                        .arg(QFileInfo(FreeBackupPath(UserTapPath())).fileName());
        }
        prompts_.Stop(text);
    }
    return true;
}

QString CNokraDoc::FreeBackupPath(const QString& path)
{
    // An existing backup is never overwritten: the next free number is taken.
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".bak%1").arg(n);
    return backup;
}

bool CNokraDoc::SaveUserTaps() { return SaveUserTaps(QString()); }

bool CNokraDoc::SaveUserTaps(const QString& path)
{
    const QString target = path.isEmpty() ? UserTapPath() : path;
    if (m_userTapsNeedBackup && target == UserTapPath() && QFileInfo::exists(target)) {
        if (!QFile::copy(target, FreeBackupPath(target)))
            return false;
        m_userTapsNeedBackup = false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed and checked before the commit, so that a full disk leaves the
    // old file in place instead of a truncated one.
    if (!WriteRecordFile(file, kTapFileHeader, m_userTaps) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CNokraDoc::ClearUserTaps()
{
    emit RecordsLeaving(LeavingRecords::UserTaps);
    m_userTaps.clear();
    NamesChanged();
}

CSkyObject* CNokraDoc::MutableUserTap(const CSkyObject* record)
{
    for (auto& tap : m_userTaps)
        if (tap.get() == record) {
            NamesChanged(); // its name may change
            return tap.get();
        }
    return nullptr;
}

void CNokraDoc::AddUserTap(std::unique_ptr<CSkyObject> record)
{
    if (record) {
        m_userTaps.push_back(std::move(record));
        NamesChanged();
    }
}

void CNokraDoc::RemoveUserTap(const CSkyObject* record)
{
    const auto found =
        std::find_if(m_userTaps.begin(), m_userTaps.end(), [record](const auto& tap) { return tap.get() == record; });
    if (found != m_userTaps.end()) {
        emit RecordsLeaving(LeavingRecords::UserTaps);
        m_userTaps.erase(found);
        NamesChanged();
    }
}

bool CNokraDoc::Leaves(const CSkyObject* record, LeavingRecords which) const
{
    if (record == nullptr)
        return false;
    return which == LeavingRecords::Every
           || std::any_of(m_userTaps.begin(), m_userTaps.end(),
                          [record](const auto& tap) { return tap.get() == record; });
}

CSkyObject& CNokraDoc::GetSpecialObject(int k)
{
    if (static_cast<int>(m_catalogue.size()) < kMinCatalogueForSpecial || k < 0 || k >= kSpecialCount)
        return m_dummy;
    const std::size_t slot = static_cast<std::size_t>(k);
    if (m_specialIndex[slot] != 0)
        return *m_catalogue[static_cast<std::size_t>(m_specialIndex[slot])];

    auto record = std::make_unique<CSkyObject>();
    record->m_type = SkyType::SolarSystem(k);
    const int index = static_cast<int>(m_catalogue.size());
    record->m_number = static_cast<std::int16_t>(index);
    record->m_constellation[0] = '#';
    m_catalogue.push_back(std::move(record));
    m_specialIndex[slot] = index;
    NamesChanged();
    return *m_catalogue.back();
}

void CNokraDoc::CreateSpecialObjects()
{
    for (int k = 0; k < kSpecialCount; ++k)
        GetSpecialObject(k);
}

void CNokraDoc::AddHistoryLine(const QString& line)
{
    m_history.append(line);
    if (m_history.size() < kHistoryFlushLines)
        m_modified = true;
    else
        WriteHistory();
}

QString CNokraDoc::HistoryPath() { return WritableDataFolder(GetDataFolder()) + QStringLiteral("望遠鏡導入履歴.txt"); }

bool CNokraDoc::WriteHistory()
{
    // The history file comes into being with its first line, not before.
    if (m_history.isEmpty())
        return true;
    QFile file(HistoryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 before = file.size();
    QByteArray block;
    for (const QString& line : m_history) {
        QByteArray oem = WideToOem(line, kHistoryLineBytes);
        const qsizetype zero = oem.indexOf('\0');
        if (zero >= 0)
            oem.truncate(zero);
        block += oem;
        block += "\r\n";
    }
    if (file.write(block) != block.size() || !file.flush()) {
        // No half line stays behind: the lines are written whole next time.
        file.resize(before);
        return false;
    }
    file.close();
    m_history.clear();
    m_modified = false;
    return true;
}

bool CNokraDoc::SaveModified() { return WriteHistory(); }

} // namespace nokra
