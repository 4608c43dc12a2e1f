#pragma once

#include "catalogue/CatalogueFile.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/MilkyWayBand.h"
#include "catalogue/NameIndex.h"
#include "catalogue/SkyNames.h"
#include "catalogue/SkyObject.h"
#include "document/OrbitLibrary.h"
#include "document/SkyFiles.h"
#include "document/SkyLoader.h"
#include "render/SkyDocument.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QIODevice;

namespace nokra {

class DocumentPrompts;
class Profile;

// The records about to leave the document: the user's taps alone, or every
// record a view may point at (the catalogue's, the taps' and the orbits').
enum class LeavingRecords { UserTaps, Every };

// The document: everything read from the data folder, through the sky
// loader (SkyLoader). It owns the loaded sky (the object catalogue, followed
// at run time by the solar-system entries, the user's taps and the rest),
// five mark records and the buffered telescope go-to history, and it decides
// where the data folder is: the folder of the stored catalogue path.
class CNokraDoc : public QObject, public SkyDocument {
    Q_OBJECT
public:
    static constexpr int kMarkCount = 5;
    static constexpr int kSpecialCount = 10;
    // Below this many catalogue records GetSpecialObject hands out the dummy.
    static constexpr int kMinCatalogueForSpecial = 100;
    // At this many buffered lines the history is written at once.
    static constexpr int kHistoryFlushLines = 100;
    // Longest history line on file, in Shift-JIS bytes.
    static constexpr int kHistoryLineBytes = 70;

    CNokraDoc(Profile& profile, DocumentPrompts& prompts);
    // A document of the catalogue at cataloguePath whatever the settings say,
    // which never writes them (the command line's).
    CNokraDoc(const QString& cataloguePath, DocumentPrompts& prompts);
    ~CNokraDoc() override;

    // Loads the catalogue from the stored path (or the default one) and the
    // user taps. A missing catalogue leaves the sky empty and resets
    // OPTION3/FULL_SCREEN; the view asks for the file later.
    bool OnNewDocument();
    // Replaces the catalogue (and empties the user taps) with the records of
    // a catalogue file, keeping those that pass the load filter, then tells
    // the views to update.
    void LoadCatalogue(QIODevice& device);
    // Lets the user choose nokra.dat, loads it, stores its path and ends the
    // program so that the next start takes every file from the new folder.
    void SelectDataFile();

    // The folder of the stored catalogue path, with a trailing "/".
    QString GetDataFolder() override;
    // The files of the data folder.
    SkyFiles Files() { return SkyFiles(GetDataFolder()); }
    // The loaded sky, as the loader holds it.
    const SkyLoader& Sky() const { return sky_; }

    // Appends the records of a tap file (empty path: NokraUser.tap in the
    // data folder), or with replace puts them in the place of the taps in
    // memory. A missing or unreadable file changes nothing and gives false.
    // A file that could not be read to its end (cut short, records of an
    // unknown version or not finite) keeps what was read and is reported to
    // the user; for NokraUser.tap the next save first copies it aside.
    bool LoadUserTaps(const QString& path = {}, bool replace = false);
    // Rewrites NokraUser.tap whole. The old file is replaced only once the
    // new one is completely written; false when that failed. After a load
    // that could not read the whole file, the old file is first copied to
    // NokraUser.tap.bak (or .bak2, .bak3, ... beside an existing backup);
    // no save happens when that copy fails.
    bool SaveUserTaps();
    // The same into another file (an exchange file), replaced only once
    // complete; an empty path is NokraUser.tap.
    bool SaveUserTaps(const QString& path);
    // Destroys every user tap.
    void ClearUserTaps();
    // The document's own record of a tap found on the chart, to change it.
    CSkyObject* MutableUserTap(const CSkyObject* record);
    void AddUserTap(std::unique_ptr<CSkyObject> record);
    // Destroys the tap if it is one of the document's; otherwise nothing.
    void RemoveUserTap(const CSkyObject* record);
    // Whether a record goes with those a RecordsLeaving names (asked while
    // the signal runs, before they go).
    bool Leaves(const CSkyObject* record, LeavingRecords which) const;

    CSkyObject& GetMark(int i) override { return m_marks.at(static_cast<std::size_t>(i)); }
    // Solar-system entry k (0..9), created on first use and appended to the
    // catalogue; the dummy record while fewer than 100 records are loaded.
    CSkyObject& GetSpecialObject(int k) override;
    // Creates every solar-system entry not created yet, so that a frame drawn
    // on another thread only reads and updates them and never grows the
    // catalogue while the user-interface thread may read it.
    void CreateSpecialObjects();
    // Catalogue index of solar-system entry k, 0 while it is not created.
    int SpecialIndex(int k) const
    {
        return k >= 0 && k < kSpecialCount ? m_specialIndex[static_cast<std::size_t>(k)] : 0;
    }

    void AddHistoryLine(const QString& line);
    // Appends the buffered lines to the history file in Shift-JIS, each cut
    // to 70 bytes and ended by "\r\n". If the file cannot be written the
    // lines stay buffered and the file keeps its old length; returns false
    // then.
    bool WriteHistory();
    // Called when the document closes: writes the history; false when it
    // could not be written.
    bool SaveModified();

    bool IsModified() const { return m_modified; }
    bool IsDataLoaded() const { return m_dataLoaded; }
    // False when the catalogue file ended before the records its header
    // announces were complete (an empty, cut or foreign file); the records
    // read up to there are kept.
    bool IsCatalogueComplete() const { return m_catalogueComplete; }
    int AnnouncedRecords() const { return m_announcedRecords; }
    const SkyObjectList& Catalogue() const override { return sky_.Catalogue(); }
    const SkyObjectList& UserTaps() const override { return sky_.UserTaps(); }
    // The catalogue's names in the language it does not show, by record.
    const OtherNames& OtherLanguageNames() const { return sky_.OtherLanguageNames(); }
    DeepSkyRecords* DeepSky() override { return sky_.DeepSky(); }
    const MilkyWayBand* MilkyWayLevels() const override { return sky_.MilkyWayLevels(); }
    const QStringList& PendingHistory() const { return m_history; }

    MinorBodies Orbits() const override { return sky_.Orbits(); }
    // The name index over the catalogue, the user taps, the deep catalogue,
    // the other language's names and the orbits, as Find and the observing
    // lists look names up: built at the first look-up after the data change
    // and kept until they change again; one held past a change stays whole.
    // For the user-interface thread.
    std::shared_ptr<const NameIndex> Names() { return sky_.Names(); }
    // How many times the name index has been built.
    int NameIndexBuilds() const { return sky_.NameIndexBuilds(); }
    // Imports a file of orbital elements into the stored ones (see
    // ImportOrbitFile) and, when stored, shows them; the summary to tell.
    QString ImportOrbits(const QString& filePath);
    // Removes every stored comet and asteroid; false when the file stays.
    bool ClearOrbits();
    QString OrbitsPath() { return OrbitStorePath(GetDataFolder()); }

    QString UserTapPath() { return Files().UserTaps(); }
    // In the data folder, or in the user's own when the data folder is one
    // that cannot be written to (the installed data).
    QString HistoryPath();

signals:
    // The catalogue changed: every view redraws.
    void ViewsNeedUpdate();
    // Records are about to be removed or replaced: whoever keeps a pointer
    // to one lets it go now, while the record is still there to look at.
    void RecordsLeaving(LeavingRecords which);
    // Records are about to be added or changed in place (a tap added or
    // edited, the taps read, the solar-system entries made): a frame drawn
    // from them on another thread finishes first.
    void RecordsChanging();

private:
    QString StoredCataloguePath() const;
    // Tells the user when the catalogue just loaded from path was not whole.
    void ReportIncompleteCatalogue(const QString& path);
    // The first of path.bak, path.bak2, ... that does not exist.
    static QString FreeBackupPath(const QString& path);

    // Null for a document of a given catalogue, which never writes settings.
    Profile* profile_;
    DocumentPrompts& prompts_;
    // The catalogue of a document that does not take it from the settings.
    QString givenCataloguePath_;

    SkyLoader sky_;
    // Says on standard error what the loader refused beside the catalogue.
    void WarnLoadProblems() const;
    std::array<int, kSpecialCount> m_specialIndex{};
    std::array<CSkyObject, kMarkCount> m_marks;
    CSkyObject m_dummy;
    QString m_dataFolder;
    QStringList m_history;
    bool m_dataLoaded = false;
    bool m_catalogueComplete = true;
    int m_announcedRecords = 0;
    bool m_modified = false;
    // NokraUser.tap was not read whole: keep it before overwriting it.
    bool m_userTapsNeedBackup = false;
};

} // namespace nokra
