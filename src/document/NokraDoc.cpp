/*
 * Loads a catalogue with its companion files into the sky loader, edits and saves the user's taps,
 * and buffers telescope history lines until they are written. The stored catalogue path decides
 * the folder, and the tap, orbit and history paths are derived from it on each call. Since others
 * hold plain pointers to records, RecordsLeaving is emitted before records are destroyed, and
 * RecordsChanging before taps are added or edited. A load runs the catalogue first, then names,
 * then taps, because LoadCatalogue empties the taps and sets the folder the other reads use.
 */
#include "document/NokraDoc.h"

#include "catalogue/ObjectSizes.h"
#include "catalogue/SkyKind.h"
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

CNokraDoc::CNokraDoc(Profile& profile, DocumentPrompts& prompts) : profile_(&profile), prompts_(prompts) {}

CNokraDoc::CNokraDoc(const QString& cataloguePath, DocumentPrompts& prompts)
    : profile_(nullptr), prompts_(prompts), givenCataloguePath_(cataloguePath)
{
}

CNokraDoc::~CNokraDoc() = default;

QString CNokraDoc::StoredCataloguePath() const
{
    // A null profile marks a document of a given catalogue; its path is returned as it stands,
    // without the installed-data rule below.
    if (profile_ == nullptr)
        return givenCataloguePath_;
    QString stored = profile_->GetProfileString(kSectionNokra, kKeyDataPath, DefaultCataloguePath());
    // The installed data stand in only until the user has a catalogue of
    // their own.
    QString user = SkyFiles(UserDataFolder()).Catalogue();
    const QString installed = InstalledDataFolder();
    // OnNewDocument writes the path it used back to the settings, so an installed path can be the
    // stored one. The folders compare as strings; both end in "/".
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
        // Stored only after the file has opened, so an unreadable path never replaces the setting.
        // A default path becomes a stored one here.
        if (profile_ != nullptr)
            profile_->WriteProfileString(kSectionNokra, kKeyDataPath, path);
        prompts_.BeginWait();
        LoadCatalogue(file);
        sky_.ReadNames(CurrentUiLanguage() == UiLanguage::English);
        sky_.ReadObjectSizes();
        m_dataLoaded = true;
        prompts_.EndWait();
        sky_.ReadDeepSkyAndMilkyWay();
        WarnLoadProblems();
        emit ViewsNeedUpdate();
        ReportIncompleteCatalogue(path);
    } else if (profile_ != nullptr) {
        profile_->WriteProfileInt(kSectionOption3, kKeyFullScreen, 0);
    }
    // Runs without a catalogue too: taps and orbits do not depend on one having been loaded.
    LoadUserTaps();
    sky_.ReadOrbits();
    return true;
}

void CNokraDoc::WarnLoadProblems() const
{
    for (const QString& problem : sky_.Problems())
        qWarning("nokra: %s", qPrintable(problem));
}

QString CNokraDoc::ImportOrbits(const QString& filePath)
{
    // The import works on the files alone. The sky is read again only when the store was
    // rewritten, so after a failed import the records in memory stay valid and no signal is
    // needed.
    OrbitImport import = ImportOrbitFile(filePath, OrbitsPath());
    QString summary = ImportSummary(import);
    if (import.stored) {
        emit RecordsLeaving(LeavingRecords::Every);
        sky_.ReadOrbits();
        emit ViewsNeedUpdate();
    }
    return summary;
}

bool CNokraDoc::ClearOrbits()
{
    if (!ClearStoredOrbits(OrbitsPath()))
        return false;
    emit RecordsLeaving(LeavingRecords::Every);
    sky_.ReadOrbits(); // a read-only folder's own stay
    emit ViewsNeedUpdate();
    return true;
}

void CNokraDoc::LoadCatalogue(QIODevice& device)
{
    emit RecordsLeaving(LeavingRecords::Every);
    // The solar-system entries of an earlier catalogue are gone with it.
    m_specialIndex.fill(0);
    // Room for the solar-system entries, so that appending them while a frame
    // is drawn never moves the array.
    const SkyLoader::CatalogueRead read = sky_.ReadCatalogue(device, kSpecialCount);
    // This is the folder of the stored path, which need not be the folder of the device being
    // read; SelectDataFile sets its own right after this call.
    sky_.SetDataFolder(GetDataFolder());
    m_catalogueComplete = read.complete;
    m_announcedRecords = read.announced;
    emit ViewsNeedUpdate();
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
                          .arg(sky_.Catalogue().size()));
}

void CNokraDoc::SelectDataFile()
{
    const QString path = prompts_.ChooseFileToOpen(QString::fromUtf8(skyfile::kCatalogue),
                                                   QCoreApplication::translate("NokraDoc", "データ(*.dat)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Nothing has been changed up to here, so a cancelled dialog or an unreadable file leaves the
    // present sky as it was.
    if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return;
    m_dataLoaded = true;
    prompts_.BeginWait();
    LoadCatalogue(file);
    // Must stand between LoadCatalogue, which has just set the stored path's folder, and
    // ReadNames, so that the names come from beside the chosen file.
    sky_.SetDataFolder(FolderOfPath(path));
    sky_.ReadNames(CurrentUiLanguage() == UiLanguage::English);
    WarnLoadProblems();
    prompts_.EndWait();
    ReportIncompleteCatalogue(path);
    emit ViewsNeedUpdate();
    // Has to precede LoadUserTaps, which finds its file through the stored path; the other way
    // round, the taps of the previous folder would be read.
    if (profile_ != nullptr)
        profile_->WriteProfileString(kSectionNokra, kKeyDataPath, path);
    LoadUserTaps();
    prompts_.Inform(QCoreApplication::translate("NokraDoc", "Will exit the program, you will re-invoke this program."));
    prompts_.RequestExit();
}

bool CNokraDoc::LoadUserTaps(const QString& path, bool replace)
{
    // The own file is recognised by an exact string match, so the same file spelled differently
    // counts as an exchange file and gets no backup mark.
    const bool ownFile = path.isEmpty() || path == UserTapPath();
    const QString file = ownFile ? UserTapPath() : path;
    // Emitted before the file is opened, hence also when the load then fails. The loader gets
    // RecordsLeaving as a callback, to announce the loss of the old taps from inside the read.
    emit RecordsChanging();
    const SkyLoader::TapsRead read =
        sky_.ReadUserTaps(file, replace, [this] { emit RecordsLeaving(LeavingRecords::UserTaps); });
    if (!read.opened)
        return false;
    if (!read.whole) {
        // The taps that could be read are kept; the user's file is kept
        // beside the next save, so nothing of it is lost.
        QString text =
            QCoreApplication::translate("NokraDoc", "%1 を最後まで読めませんでした。%2 件のうち %3 件を読みました。")
                .arg(QDir::toNativeSeparators(file))
                .arg(read.announced)
                .arg(read.read);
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
    // With .bak and .bak2 present, n = 2 gives .bak2, which exists, then n = 3 gives .bak3, which
    // is free and is returned.
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".bak%1").arg(n);
    return backup;
}

bool CNokraDoc::SaveUserTaps() { return SaveUserTaps(QString()); }

bool CNokraDoc::SaveUserTaps(const QString& path)
{
    const QString target = path.isEmpty() ? UserTapPath() : path;
    // Saving to an exchange file skips this and leaves the mark set, so the next save of the own
    // file still makes the copy.
    if (m_userTapsNeedBackup && target == UserTapPath() && QFileInfo::exists(target)) {
        // The mark is cleared only after a successful copy; a failed one ends the save here, and
        // the next save tries again.
        if (!QFile::copy(target, FreeBackupPath(target)))
            return false;
        m_userTapsNeedBackup = false;
    }
    // QSaveFile writes to a temporary file and puts it in the target's place at commit().
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed and checked before the commit, so that a full disk leaves the
    // old file in place instead of a truncated one.
    if (!WriteRecordFile(file, kTapFileHeader, sky_.UserTaps()) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CNokraDoc::ClearUserTaps()
{
    emit RecordsLeaving(LeavingRecords::UserTaps);
    sky_.ChangeUserTaps().clear();
}

CSkyObject* CNokraDoc::MutableUserTap(const CSkyObject* record)
{
    // The signal goes out before the search, so it is emitted even when the record turns out not
    // to be a tap and null is returned. The caller edits through the returned pointer afterwards.
    emit RecordsChanging();
    // The names are built anew: its name may change.
    for (const auto& tap : sky_.ChangeUserTaps())
        if (tap.get() == record)
            return tap.get();
    return nullptr;
}

void CNokraDoc::AddUserTap(std::unique_ptr<CSkyObject> record)
{
    if (!record)
        return;
    emit RecordsChanging();
    sky_.ChangeUserTaps().push_back(std::move(record));
}

void CNokraDoc::RemoveUserTap(const CSkyObject* record)
{
    // Looked up in the read-only list first, so that an unknown record causes neither a signal nor
    // a call of ChangeUserTaps(). Records are matched by address, not by content.
    const SkyObjectList& taps = sky_.UserTaps();
    if (std::any_of(taps.begin(), taps.end(), [record](const auto& tap) { return tap.get() == record; })) {
        emit RecordsLeaving(LeavingRecords::UserTaps);
        SkyObjectList& changed = sky_.ChangeUserTaps();
        changed.erase(
            std::find_if(changed.begin(), changed.end(), [record](const auto& tap) { return tap.get() == record; }));
    }
}

bool CNokraDoc::Leaves(const CSkyObject* record, LeavingRecords which) const
{
    if (record == nullptr)
        return false;
    // For Every, any non-null record counts as leaving, without a search.
    const SkyObjectList& taps = sky_.UserTaps();
    return which == LeavingRecords::Every
           || std::any_of(taps.begin(), taps.end(), [record](const auto& tap) { return tap.get() == record; });
}

// An index of 0 can mean "not created" because entries are appended behind at least 100 records.
// With 5000 records loaded, the first call for k = 3 appends at 5000 and stores that in slot 3;
// later calls return the same record.
CSkyObject& CNokraDoc::GetSpecialObject(int k)
{
    const SkyObjectList& catalogue = sky_.Catalogue();
    if (static_cast<int>(catalogue.size()) < kMinCatalogueForSpecial || k < 0 || k >= kSpecialCount)
        return m_dummy;
    const std::size_t slot = static_cast<std::size_t>(k);
    if (m_specialIndex[slot] != 0)
        return *catalogue[static_cast<std::size_t>(m_specialIndex[slot])];

    auto record = std::make_unique<CSkyObject>();
    const int index = static_cast<int>(catalogue.size());
    MakeSolarSystemEntry(*record, k, index);
    SkyObjectList& changed = sky_.ChangeCatalogue();
    changed.push_back(std::move(record));
    m_specialIndex[slot] = index;
    return *changed.back();
}

void CNokraDoc::CreateSpecialObjects()
{
    // GetSpecialObject emits nothing itself, so the signal is sent here once for the whole batch,
    // and only if an entry is missing and the catalogue is large enough to create it.
    if (static_cast<int>(sky_.Catalogue().size()) >= kMinCatalogueForSpecial
        && std::find(m_specialIndex.begin(), m_specialIndex.end(), 0) != m_specialIndex.end())
        emit RecordsChanging();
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

QString CNokraDoc::HistoryPath() { return SkyFiles(WritableDataFolder(GetDataFolder())).History(); }

bool CNokraDoc::WriteHistory()
{
    // The history file comes into being with its first line, not before.
    if (m_history.isEmpty())
        return true;
    QFile file(HistoryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // The length before the append is what a failed write is cut back to.
    const qint64 before = file.size();
    QByteArray block;
    for (const QString& line : m_history) {
        QByteArray oem = WideToOem(line, kHistoryLineBytes);
        // The text ends at the first zero byte, so none reaches the file; indexOf gives -1 when
        // there is none.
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
    // The buffer is emptied only after the whole block was written and flushed, so a failure loses
    // no line and a success writes none twice.
    m_history.clear();
    m_modified = false;
    return true;
}

bool CNokraDoc::SaveModified() { return WriteHistory(); }

} // namespace nokra
