// Observing lists: their files, imports from the formats observers
// exchange with every name looked up, exports, the log as OAL 2.0 read back
// into the same log, and damaged files that lose nothing.
#include "BundledIndex.h"
#include "observing/ListEditing.h"
#include "observing/ListExport.h"
#include "observing/ListImport.h"
#include "observing/ListStore.h"
#include "observing/OalLog.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The folder comes from a macro that must be a string literal, since it is joined to "/%1" at
// compile time. A file that cannot be opened fails the test but does not stop it: the caller goes
// on with empty bytes.
QByteArray Sample(const char* name)
{
    QFile file(QStringLiteral(NOKRA_LIST_SAMPLES "/%1").arg(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// GoogleTest makes a new fixture object for each test, so each starts with an empty temporary
// folder of its own, while the name index of the base class is shared by the suite.
class ObservingListTest : public BundledIndexTest {
protected:
    // The closing slash matters: tests append file names to this string directly. The folder
    // itself is not created here, so a test that writes a file by hand must make it first.
    QString Folder() const { return dir_.filePath("lists/"); }
    // The raw bytes on disk, read without the list parser, so that a test can show a refused
    // change left the file identical. A missing file also gives empty bytes; a test that compares
    // them should first check that they are not empty.
    QByteArray Stored(const QString& name) const
    {
        QFile file(ListFilePath(Folder(), name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(ObservingListTest, ThirtyMessierObjectsImportWithEveryNameResolved)
{
    // The same thirty objects in two formats. The format is guessed from file name and contents,
    // so the guess is tested along with the reader.
    for (const char* file : {"messier30.csv", "messier30.skylist"}) {
        const QByteArray bytes = Sample(file);
        const ImportedObjects read = ReadListImport(bytes, GuessListFormat(QString::fromLatin1(file), bytes));
        ASSERT_TRUE(read.error.isEmpty()) << file << ": " << read.error.toStdString();
        ASSERT_EQ(read.entries.size(), 30u) << file;
        const ResolvedList resolved = ResolveEntries(*index_, read.entries);
        EXPECT_TRUE(resolved.notFound.isEmpty()) << file << ": " << resolved.notFound.join(", ").toStdString();
        ASSERT_EQ(resolved.entries.size(), 30u);
        // Position 5 holds M31 in both samples, so this also checks that reading and resolving
        // keep the file's order.
        EXPECT_EQ(resolved.entries[5].name, QStringLiteral("M31")) << file; // "M 31" in the .skylist
        EXPECT_EQ(resolved.entries[5].kind, QStringLiteral("deep-sky"));
        ASSERT_TRUE(resolved.entries[5].raDeg.has_value());
        // Right ascension is held in degrees, not hours: 0h 42.7m is 42.7 / 60 × 15 = 10.68.
        EXPECT_NEAR(*resolved.entries[5].raDeg, 10.68, 0.05);
        EXPECT_NEAR(*resolved.entries[5].decDeg, 41.27, 0.05);
    }
}

TEST_F(ObservingListTest, ImportsReadEachFormatAndNameWhatIsNotFound)
{
    // The count covers the objects read, including those the index does not know; these are still
    // entries and are listed in notFound as well.
    struct Case {
        const char* file;
        QByteArray bytes;
        int entries;
        QStringList notFound;
    };
    // What the cases stress: a semicolon as separator and also inside a quoted field; rows with a
    // place but no name, in sexagesimal and in decimal form, which must not count as not found; a
    // text file whose comment and blank line are skipped, leaving three names; and a SkySafari
    // object known only by its common name.
    const Case cases[] = {
        {"a.csv", "Object;Note\n\"M 42\";\"Orion; the sword\"\nVulcan;none\n", 2, {"Vulcan"}},
        {"b.csv", "ra,dec,comment\n05:35:17,-05:23:28,the nebula\n83.8,-5.4,\n", 2, {}},
        {"c.txt", "# winter\nBetelgeuse\nSirius\n\nPlanet X\n", 3, {"Planet X"}},
        {"d.skylist",
         "SkySafariObservingListVersion=3.0\nSkyObject=BeginObject\n\tCommonName=Jupiter\nEndObject=SkyObject\n",
         1,
         {}},
    };
    for (const Case& c : cases) {
        const ImportedObjects read = ReadListImport(c.bytes, GuessListFormat(QString::fromLatin1(c.file), c.bytes));
        ASSERT_TRUE(read.error.isEmpty()) << c.file << ": " << read.error.toStdString();
        ASSERT_EQ(static_cast<int>(read.entries.size()), c.entries) << c.file;
        const ResolvedList resolved = ResolveEntries(*index_, read.entries);
        EXPECT_EQ(resolved.notFound, c.notFound) << c.file;
    }
    // RA in hours and degrees both: the Orion Nebula's place.
    const QByteArray places = "ra,dec\n05:35:17,-05:23:28\n";
    // Worked through: 5h 35m 17s is 5.588 hours, times 15 gives 83.82 degrees; 5° 23' 28" is
    // 5.391, and the minus sign has to apply to the minutes and seconds too.
    const ImportedObjects read = ReadListImport(places, ListFormat::Csv);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_NEAR(*read.entries[0].raDeg, 83.82, 0.01);
    EXPECT_NEAR(*read.entries[0].decDeg, -5.391, 0.01);
}

TEST_F(ObservingListTest, DamagedImportsAndListFilesSayWhyAndLoseNothing)
{
    QString error;
    // A valid list is saved first: its bytes are the source of the truncated file below.
    ASSERT_TRUE(AddToList(Folder(), "Winter", *index_, "M42", "", error)) << error.toStdString();
    const QByteArray before = Stored("Winter");
    ASSERT_FALSE(before.isEmpty());

    // Two literals need care. "\xfe" is split from "31" because a hex escape would otherwise
    // swallow the digits that follow, and the binary case gives its length, 4 + 4 = 8, because the
    // leading zero byte would end a C string.
    const struct {
        const char* what;
        QByteArray bytes;
        ListFormat format;
    } imports[] = {
        {"unknown columns", "colour,size\nred,3\n", ListFormat::Csv},
        {"invalid UTF-8",
         "name\nM\xff\xfe"
         "31\n",
         ListFormat::Csv},
        {"binary", QByteArray("\x00\x01\x02\x03name", 8), ListFormat::Text},
        {"not SkySafari", "hello\nworld\n", ListFormat::SkySafari},
        {"not OAL", "<?xml version=\"1.0\"?><observations/>", ListFormat::Oal},
        {"broken OAL", "<oal:observations xmlns:oal=\"http://groups.google.com/group/openastronomylog\"><targets>",
         ListFormat::Oal},
        {"100 MB", QByteArray(100 << 20, 'M'), ListFormat::Text},
    };
    // The format is given, not guessed, so each reader meets its own damaged input. A failed
    // import must return no entries at all, not the part read before the error.
    for (const auto& i : imports) {
        const ImportedObjects read = ReadListImport(i.bytes, i.format);
        EXPECT_FALSE(read.error.isEmpty()) << i.what;
        EXPECT_TRUE(read.entries.empty()) << i.what;
    }
    // A list file cut short, or not a list, is refused with its path and
    // stays as it is; the others are unharmed.
    const QByteArray damaged[] = {before.left(before.size() / 2), QByteArray("\x89PNG\r\n\x1a\n", 8),
                                  R"({"format":"nokra-observing-list","name":"Winter","entries":[{"ra":400}]})"};
    // Three kinds of damage: JSON cut in half, bytes that are not JSON, and well-formed JSON whose
    // right ascension of 400 lies outside the circle. WriteOnly truncates the file, so each round
    // replaces the one before.
    for (const QByteArray& bytes : damaged) {
        QFile file(ListFilePath(Folder(), "Winter"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(LoadList(Folder(), "Winter", error).has_value());
        EXPECT_TRUE(error.contains("Winter")) << error.toStdString();
        // Adding must not treat an unreadable list as an empty one: it would then save a list with
        // M45 alone over data the user might still recover by hand.
        EXPECT_FALSE(AddToList(Folder(), "Winter", *index_, "M45", "", error));
        EXPECT_EQ(Stored("Winter"), bytes);
    }
}

TEST_F(ObservingListTest, AListsNameNeverLeavesTheListsFolder)
{
    // Parent steps, an absolute path, backslash and colon, the bare parent folder, and a name
    // outside ASCII.
    for (const QString& name : {QStringLiteral("../../evil"), QStringLiteral("/etc/passwd"), QStringLiteral("a\\b:c"),
                                QStringLiteral(".."), QStringLiteral("冬の星座")}) {
        const QString path = ListFilePath(Folder(), name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        // The file's folder has to be the lists folder itself, not merely one below it, so a slash
        // in the name must not act as a separator.
        EXPECT_EQ(QFileInfo(path).absolutePath() + "/", QDir(Folder()).absolutePath() + "/") << path.toStdString();
        QString error;
        // An empty list can be saved too. The name must come back exactly as given, although its
        // file name may be spelled differently.
        ASSERT_TRUE(SaveList(Folder(), {name, {}}, error)) << error.toStdString();
        const auto list = LoadList(Folder(), name, error);
        ASSERT_TRUE(list.has_value()) << error.toStdString();
        EXPECT_EQ(list->name, name);
    }
    // An empty path is how ListFilePath reports a name it does not accept; here the empty name and
    // one a character too long.
    EXPECT_TRUE(ListFilePath(Folder(), "").isEmpty());
    EXPECT_TRUE(ListFilePath(Folder(), QString(kLongestListName + 1, 'x')).isEmpty());
    // Five names, five files: none of them fell together with another.
    EXPECT_EQ(ListNames(Folder()).size(), 5);
}

TEST_F(ObservingListTest, TheLogExportsAsOalAndReadsBackIntoTheSameLog)
{
    // The list order here is M42, Betelgeuse, Jupiter, M31; only the first and third are marked
    // seen, and the indexes further down depend on that.
    QString error;
    for (const char* name : {"M42", "Betelgeuse", "Jupiter", "M31"})
        ASSERT_TRUE(AddToList(Folder(), "Log", *index_, name, "", error)) << error.toStdString();
    ViewSettings berlin = DefaultViewSettings();
    berlin.m_latDeg = 52;
    berlin.m_latMin = 31;
    berlin.m_longDeg = 13;
    berlin.m_longMin = 24;
    berlin.m_zone = QStringLiteral("Europe/Berlin");
    berlin.m_locationName = QStringLiteral("Berlin");
    astro::DateTime utc;
    // 20:05 UTC in December is 21:05 in Berlin, one hour ahead, which is the local time with
    // offset expected below.
    astro::SetDateTime(utc, 2026, 12, 14, 20, 5, 0);
    // The ampersand and angle brackets in the note are markup in XML, so they test the escaping on
    // export and its reversal on import.
    ASSERT_TRUE(MarkSeen(Folder(), "Log", "M42", SightingAt(berlin, utc, "the Trapezium & the bat <wings>"), error));
    astro::SetDateTime(utc, 2026, 12, 14, 21, 30, 0);
    // Lower case on purpose: the entry was added as "Jupiter" and must still be found.
    ASSERT_TRUE(MarkSeen(Folder(), "Log", "jupiter", SightingAt(berlin, utc, ""), error));
    // M45 is not on this list. MarkSeen marks an existing entry and does not add one.
    EXPECT_FALSE(MarkSeen(Folder(), "Log", "M45", SightingAt(berlin, utc, ""), error));
    const ObservingList list = *LoadList(Folder(), "Log", error);
    ASSERT_TRUE(list.entries[0].seen.has_value());
    EXPECT_EQ(list.entries[0].seen->localTime, QStringLiteral("2026-12-14T21:05:00+01:00"));

    const QByteArray oal = OalDocument(list, QStringLiteral("Caroline"));
    EXPECT_TRUE(oal.contains("<name>Caroline</name>")) << oal.toStdString();
    // With a single name given, the surname element is present but empty; either XML spelling of
    // an empty element will do.
    EXPECT_TRUE(oal.contains("<surname></surname>") || oal.contains("<surname/>"));
    // Checked with a namespace-aware reader, so that the root counts by its namespace and local
    // name, whatever prefix it carries.
    QXmlStreamReader xml(oal);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("observations"));
    EXPECT_EQ(xml.namespaceUri(), QString::fromLatin1(kOalNamespace));
    EXPECT_EQ(xml.attributes().value("version"), QStringLiteral("2.0"));
    // Four entries but two sightings. The text searched for includes " id=" so that the root
    // element "observations" is not counted.
    EXPECT_EQ(oal.count("<observation id="), 2) << oal.toStdString();
    EXPECT_TRUE(oal.contains("<begin>2026-12-14T21:05:00+01:00</begin>"));
    EXPECT_TRUE(oal.contains("<target>target_1</target>"));
    EXPECT_TRUE(oal.contains("<site>site_1</site>"));
    EXPECT_TRUE(oal.contains("xsi:type=\"oal:PlanetTargetType\""));
    EXPECT_TRUE(oal.contains("&amp; the bat &lt;wings&gt;"));

    const ImportedObjects back = ReadOalLog(oal);
    ASSERT_TRUE(back.error.isEmpty()) << back.error.toStdString();
    // Entries without a sighting do not come back from the log: only M42 and Jupiter return.
    ASSERT_EQ(back.entries.size(), 2u);
    const ResolvedList resolved = ResolveEntries(*index_, back.entries);
    ASSERT_EQ(resolved.entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Maps the two returned entries to their places in the original list: 0 to 0 (M42), 1 to 2
        // (Jupiter).
        const ListEntry& was = list.entries[i == 0 ? 0 : 2];
        const ListEntry& is = resolved.entries[i];
        EXPECT_EQ(is.name, was.name);
        EXPECT_EQ(is.kind, was.kind);
        ASSERT_TRUE(is.seen.has_value());
        EXPECT_EQ(is.seen->localTime, was.seen->localTime);
        EXPECT_EQ(is.seen->site, QStringLiteral("Berlin"));
        // The coordinates pass through decimal text, so they are compared within a millionth of a
        // degree rather than for equality.
        EXPECT_NEAR(is.seen->latDeg, was.seen->latDeg, 1e-6);
        EXPECT_NEAR(is.seen->lonDeg, was.seen->lonDeg, 1e-6);
        EXPECT_EQ(is.seen->note, was.seen->note);
    }
}

TEST_F(ObservingListTest, CsvAndSkySafariExportsReadBack)
{
    QString error;
    // The comma in the note would shift the CSV columns if the export did not quote it.
    for (const char* name : {"M42", "Sirius", "NGC 7000"})
        ASSERT_TRUE(AddToList(Folder(), "Out", *index_, name, "with, a comma", error)) << error.toStdString();
    const ObservingList list = *LoadList(Folder(), "Out", error);
    // Each export is read with its own format and resolved again; names are compared by position,
    // so a change of order would fail as well.
    for (const auto& [bytes, format] :
         {std::pair{ListCsv(list), ListFormat::Csv}, std::pair{ListSkySafari(list), ListFormat::SkySafari}}) {
        const ResolvedList back = ResolveEntries(*index_, ReadListImport(bytes, format).entries);
        EXPECT_TRUE(back.notFound.isEmpty());
        ASSERT_EQ(back.entries.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(back.entries[i].name, list.entries[i].name);
    }
}

// A hand-made copy of a list is the list of its own file's name: a change
// to it is written there, never over the list its inner name gives.
TEST_F(ObservingListTest, AListIsWrittenToTheFileItWasReadFrom)
{
    QString error;
    ASSERT_TRUE(AddToList(Folder(), "Winter", *index_, "M45", "", error)) << error.toStdString();
    // The copy changes the file's name only; the text inside still says "Winter", which sets the
    // two names against each other.
    ASSERT_TRUE(QFile::copy(ListFilePath(Folder(), "Winter"), Folder() + "Winter backup.json"));
    ASSERT_TRUE(AddToList(Folder(), "Winter backup", *index_, "M42", "", error)) << error.toStdString();
    // The backup held M45 from the copy and gained M42; removing M45 leaves M42 alone. Had either
    // change followed the inner name, the original list checked next would no longer hold just
    // M45.
    ASSERT_TRUE(RemoveEntry(Folder(), "Winter backup", "M45", error)) << error.toStdString();
    const std::optional<ObservingList> winter = LoadList(Folder(), "Winter", error);
    ASSERT_TRUE(winter.has_value());
    ASSERT_EQ(winter->entries.size(), 1u);
    EXPECT_EQ(winter->entries[0].name, "M45");
    const std::optional<ObservingList> backup = LoadList(Folder(), "Winter backup", error);
    ASSERT_TRUE(backup.has_value());
    ASSERT_EQ(backup->entries.size(), 1u);
    EXPECT_EQ(backup->entries[0].name, "M42");
    EXPECT_EQ(backup->name, "Winter"); // the inner name, only shown
    // Going by the inner names would list "Winter" twice.
    EXPECT_EQ(ListNames(Folder()), (QStringList{"Winter", "Winter backup"}));
}

// Characters beyond the Basic Multilingual Plane are encoded by code point:
// two such names are two files. A file of the older encoding (each UTF-16
// unit on its own, "%3F%3F") is still found and renamed at its next save,
// and a name whose file would be that older file is refused.
TEST_F(ObservingListTest, NamesBeyondTheBasicPlaneAreTwoFilesAndOldFilesAreFound)
{
    const QString moon = QStringLiteral("Winter 🌙"), star = QStringLiteral("Winter 🌟");
    // The moon, U+1F319, is F0 9F 8C 99 in UTF-8, and each byte is percent-encoded. The star
    // differs from it in the last byte only.
    EXPECT_EQ(ListFilePath(Folder(), moon), Folder() + "Winter %F0%9F%8C%99.json");
    // This first character also lies beyond the basic plane, but it is a letter and so stays as it
    // is.
    EXPECT_EQ(ListFilePath(Folder(), QStringLiteral("𠮷野家")), Folder() + QStringLiteral("𠮷野家.json"));
    EXPECT_NE(ListFilePath(Folder(), moon), ListFilePath(Folder(), star));
    QString error;
    // Written as earlier versions wrote it.
    QDir().mkpath(Folder());
    {
        // The older encoding turned both halves of the surrogate pair into "?", so the moon and
        // the star would have shared this file name. The inner block closes the file, and so
        // flushes it, before it is read.
        QFile old(Folder() + "Winter %3F%3F.json");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(ListFileText({moon, {ListEntry{"M42", "deep-sky", 83.8, -5.4, {}, {}}}}));
    }
    EXPECT_EQ(ListNames(Folder()), QStringList{moon});
    const std::optional<ObservingList> found = LoadList(Folder(), moon, error);
    ASSERT_TRUE(found.has_value()) << error.toStdString();
    EXPECT_EQ(found->entries.size(), 1u);
    // Another name beyond the plane is a list of its own.
    ASSERT_TRUE(AddToList(Folder(), star, *index_, "M31", "", error)) << error.toStdString();
    // One entry each: M31 went into a new file and not into the old one, whose name would match
    // the star just as well.
    EXPECT_EQ(LoadList(Folder(), moon, error)->entries.size(), 1u);
    EXPECT_EQ(LoadList(Folder(), star, error)->entries.size(), 1u);
    // The old file's name as a name of its own is refused.
    EXPECT_FALSE(AddToList(Folder(), "Winter ??", *index_, "M13", "", error));
    // The message names the list that already holds the file, so the user can tell what is in the
    // way.
    EXPECT_TRUE(error.contains(moon)) << error.toStdString();
    // Its next save renames it.
    ASSERT_TRUE(AddToList(Folder(), moon, *index_, "M45", "", error)) << error.toStdString();
    // The old file must go once the new one is saved, or the moon's list would exist twice. The
    // two entries below are M42 from the old file and the added M45.
    EXPECT_FALSE(QFile::exists(Folder() + "Winter %3F%3F.json"));
    EXPECT_EQ(LoadList(Folder(), moon, error)->entries.size(), 2u);
    EXPECT_EQ(ListNames(Folder()), (QStringList{moon, star}));
}

// The name's limit is its file name's: within 100 characters, a name whose
// encoded file name would pass the limit is refused where names are checked
// and by the reader, with the limit said.
TEST_F(ObservingListTest, ANamesLimitIsItsFileNamesBytes)
{
    // None has more than 100 characters, so only the bytes decide. With five for ".json", 86 × 3 +
    // 5 = 263 and 29 × 9 + 5 = 266 are too long, while 77 × 3 + 5 = 236 and 26 × 9 + 5 = 239 fit.
    const struct {
        QString name;
        bool fits;
    } cases[] = {
        {QString(100, 'x'), true},           {QString(77, QChar(0x661F)), true}, // 77 × 3 bytes + ".json"
        {QString(86, QChar(0x661F)), false}, {QString(29, QChar(0x2605)), false}, // "★" is no letter: %E2%98%85
        {QString(26, QChar(0x2605)), true},
    };
    QString error;
    for (const auto& c : cases) {
        // An empty string means the name is accepted. The check on its own and the actual save
        // have to agree for each case.
        const QString why = ListNameError(c.name);
        EXPECT_EQ(why.isEmpty(), c.fits) << c.name.toStdString();
        EXPECT_EQ(AddToList(Folder(), c.name, *index_, "M42", "", error), c.fits) << error.toStdString();
        if (!c.fits) {
            EXPECT_TRUE(error.contains(QString::number(kLongestListFileName))) << error.toStdString();
            // The text goes straight to the parser, with no file or path involved, so the refusal
            // must come from the reader's own check of the name.
            const std::optional<ObservingList> read = ParseListFile(ListFileText({c.name, {}}), error);
            EXPECT_FALSE(read.has_value());
        } else {
            EXPECT_TRUE(LoadList(Folder(), c.name, error).has_value()) << error.toStdString();
        }
    }
}

// A change that would make the file larger than the reader takes, or a note
// longer than 4,000 characters, is refused before anything is written.
TEST_F(ObservingListTest, AListIsNeverSavedLargerThanItsReadLimit)
{
    QString error;
    ASSERT_TRUE(AddToList(Folder(), "Big", *index_, "M42", "", error)) << error.toStdString();
    const QByteArray before = Stored("Big");
    // One character over the limit for a note. The same length is tried as a sighting's note and
    // as an entry's note, since these arrive by different calls.
    Sighting seen{"2026-12-14T21:05:00+01:00", 52.5, 13.4, "Berlin", QString(kLongestNote + 1, 'x')};
    EXPECT_FALSE(MarkSeen(Folder(), "Big", "M42", seen, error));
    EXPECT_TRUE(error.contains("4000")) << error.toStdString();
    EXPECT_FALSE(AddToList(Folder(), "Big", *index_, "M45", QString(kLongestNote + 1, 'x'), error));
    // Control characters cost six bytes each in the file.
    std::vector<ListEntry> many;
    // Each note is exactly at its own limit, so only the total can be refused: 800 × 4,000 × 6
    // bytes is 19.2 million, above 16 MB.
    for (int i = 0; i < 800; ++i) // 800 × 24 kB
        many.push_back({QStringLiteral("RA %1").arg(i), "place", 10, 10, QString(kLongestNote, QChar(1)), {}});
    EXPECT_FALSE(ImportIntoList(Folder(), "Big", many, error).has_value());
    EXPECT_TRUE(error.contains("16 MB")) << error.toStdString();
    // After three refused changes the file is still the same byte for byte.
    EXPECT_EQ(Stored("Big"), before);
    // A note of exactly the limit is accepted, so the limit is inclusive.
    seen.note = QString(kLongestNote, 'x');
    EXPECT_TRUE(MarkSeen(Folder(), "Big", "M42", seen, error)) << error.toStdString();
}

} // namespace
} // namespace nokra
