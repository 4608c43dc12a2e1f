/*
 * Runs a document against real files in a temporary folder and checks what it loads, saves,
 * announces and tells the user. The catalogue path stored in the profile decides the folder in
 * which taps, orbits and history are sought, so most tests store it first, then load or change
 * something, and compare the bytes on disk. A prompt object records each question and supplies the
 * chosen path in place of a user. Where the next start matters, a second document is made on the
 * same profile. The binary files are put together record by record, whole or deliberately damaged.
 */
#include "document/NokraDoc.h"
#include "document/DataFolder.h"
#include "platform/Profile.h"
#include "support/ByteBuilder.h"
#include "support/FakePrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nokra {
namespace {

// A file that cannot be opened gives the same empty array as an empty file, so tests for a missing
// file ask QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders as needed and replaces an existing file. The assertion leaves only this
// helper: on failure the calling test is marked as failed but runs on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A catalogue of n bright stars with HR numbers 1..n.
QByteArray StarCatalogue(int n)
{
    // A file starts with 1000 and the number of records. In a record the declination comes first
    // and the right ascension third, so the stars stand at 0.01, 0.02 and so on in right
    // ascension, and the fourth value is the HR number.
    ByteBuilder bytes;
    bytes.Int32(1000).Int32(n);
    for (int i = 1; i <= n; ++i)
        bytes.Record1001(0.1, 2.0, 0.01 * i, static_cast<std::int16_t>(i), "Ori", "", "", 1, "B0");
    return bytes.Data();
}

// The order of the members counts: the profile needs the path of dir_, and the document is built
// on the profile and the prompts. They are destroyed in reverse, so the document goes first and
// the folder last.
class NokraDocTest : public ::testing::Test {
protected:
    NokraDocTest() : profile_(dir_.filePath("profile.ini")), document_(profile_, prompts_) {}

    // Only forms the path. The folder "data" does not exist until WriteAll or mkpath makes it.
    QString DataPath(const QString& name) const { return dir_.filePath("data/" + name); }
    // Works after document_ has been built too, because the document follows a path stored later.
    void StoreCataloguePath(const QString& path) { profile_.WriteProfileString("NOKRA", "NOKRA_DATA", path); }

    QTemporaryDir dir_;
    Profile profile_;
    // Notes each prompt in asked, starting with its kind ("stop", "open", "inform"), answers a
    // file choice with chosenPath and counts requests to exit.
    FakePrompts prompts_;
    CNokraDoc document_;
};

TEST_F(NokraDocTest, DataFolderIsTheFolderOfTheStoredCataloguePath)
{
    // Nothing is stored yet, so the folder comes from the default path.
    EXPECT_EQ(document_.GetDataFolder(), FolderOfPath(DefaultCataloguePath()));
    EXPECT_TRUE(document_.GetDataFolder().endsWith("/nokra/"));
    // The folder is given back with its closing slash, and file names are appended to it directly.
    const QString sky = dir_.filePath("card/sky") + "/";
    QDir().mkpath(sky);
    StoreCataloguePath(sky + "nokra.dat");
    EXPECT_EQ(document_.GetDataFolder(), sky);
    EXPECT_EQ(document_.HistoryPath(), sky + QStringLiteral("望遠鏡導入履歴.txt"));
    // The test does not create this folder; the folder and the history path follow from the stored
    // text.
    StoreCataloguePath("/media/card/sky/nokra.dat");
    EXPECT_EQ(document_.GetDataFolder(), QStringLiteral("/media/card/sky/"));
    EXPECT_EQ(document_.HistoryPath(), QStringLiteral("/media/card/sky/望遠鏡導入履歴.txt"));
}

TEST_F(NokraDocTest, StartLoadsTheCatalogueAndTapsOfTheStoredFolder)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(120));
    // One tap with the text "my tap"; the count in the header must agree with the records that
    // follow.
    WriteAll(DataPath("NokraUser.tap"),
             ByteBuilder().Int32(1000).Int32(1).Record1001(0.3, 0, 1.2, 0, "", "", "my tap", 2, "").Data());
    StoreCataloguePath(DataPath("nokra.dat"));

    ASSERT_TRUE(document_.OnNewDocument());
    EXPECT_TRUE(document_.IsDataLoaded());
    EXPECT_EQ(document_.Catalogue().size(), 120u);
    ASSERT_EQ(document_.UserTaps().size(), 1u);
    EXPECT_STREQ(document_.UserTaps()[0]->Text(), "my tap");
    EXPECT_EQ(profile_.GetProfileString("NOKRA", "NOKRA_DATA", {}), DataPath("nokra.dat"));
}

TEST_F(NokraDocTest, MissingCatalogueLeavesAnEmptySkyAndResetsFullScreen)
{
    // Set to 1 beforehand, and read below with 1 as the fallback, so the 0 found there must have
    // been written by the start itself.
    profile_.WriteProfileInt("OPTION3", "FULL_SCREEN", 1);
    // No stored path: the default folder, where only a tap file lies.
    WriteAll(FolderOfPath(DefaultCataloguePath()) + "NokraUser.tap",
             ByteBuilder().Int32(1000).Int32(1).Record1001(0.3, 0, 1.2, 0, "", "", "x", 0, "").Data());

    ASSERT_TRUE(document_.OnNewDocument());
    // A start without a catalogue still returns true; whether there are stars to show is told by
    // IsDataLoaded.
    EXPECT_FALSE(document_.IsDataLoaded());
    EXPECT_TRUE(document_.Catalogue().empty());
    EXPECT_EQ(document_.UserTaps().size(), 1u);
    EXPECT_EQ(profile_.GetProfileInt("OPTION3", "FULL_SCREEN", 1), 0);
    // Falling back on the default folder does not store it as if the user had chosen it.
    EXPECT_EQ(profile_.GetProfileString("NOKRA", "NOKRA_DATA", "none"), QStringLiteral("none"));
    // This file lies outside dir_, so the removal of the temporary folder does not take it away.
    QFile::remove(FolderOfPath(DefaultCataloguePath()) + "NokraUser.tap");
}

TEST_F(NokraDocTest, UserTapsAreSavedByteForByte)
{
    StoreCataloguePath(DataPath("nokra.dat"));
    QDir().mkpath(dir_.filePath("data"));
    auto tap = std::make_unique<CSkyObject>();
    tap->m_ra = 1.25;
    tap->m_dec = -0.5;
    tap->m_type = 3;
    // Shift-JIS bytes with two blanks at the end, which the saved record must not contain.
    tap->SetText("\x96\xd8\x90\xaf  ");
    document_.AddUserTap(std::move(tap));
    auto plain = std::make_unique<CSkyObject>();
    plain->m_ra = 2.5;
    plain->m_type = 0;
    document_.AddUserTap(std::move(plain));

    ASSERT_TRUE(document_.SaveUserTaps());
    // The first tap has right ascension 1.25 and declination -0.5, so its record begins with -0.5
    // and has 1.25 in third place. The second has no text and is written with an empty one.
    const QByteArray expected = ByteBuilder()
                                    .Int32(1000)
                                    .Int32(2)
                                    .Record1001(-0.5, 0, 1.25, 0, "", "", "\x96\xd8\x90\xaf", 3, "") // blanks trimmed
                                    .Record1001(0, 0, 2.5, 0, "", "", "", 0, "")
                                    .Data();
    EXPECT_EQ(ReadAll(DataPath("NokraUser.tap")), expected);

    FakePrompts otherPrompts;
    // Shares the profile and therefore the folder, so it reads what document_ has just saved.
    CNokraDoc reread(profile_, otherPrompts);
    reread.LoadUserTaps();
    ASSERT_EQ(reread.UserTaps().size(), 2u);
    // 1.25 has an exact binary form and is stored as a double, so plain equality is right here.
    EXPECT_EQ(reread.UserTaps()[0]->m_ra, 1.25);
    EXPECT_STREQ(reread.UserTaps()[0]->Text(), "\x96\xd8\x90\xaf");
    // An empty text in the file comes back as a null pointer, not as "", and users of Text() must
    // allow for it.
    EXPECT_EQ(reread.UserTaps()[1]->Text(), nullptr);
}

TEST_F(NokraDocTest, TapSaveIntoAnUnusableFolderReportsFailure)
{
    // The "folder" is a plain file, so nothing can be created in it.
    WriteAll(dir_.filePath("plain"), "not a folder");
    StoreCataloguePath(dir_.filePath("plain/nokra.dat"));
    document_.AddUserTap(std::make_unique<CSkyObject>());
    EXPECT_FALSE(document_.SaveUserTaps());
    // The failed save has not replaced the file that stands where the folder should be.
    EXPECT_EQ(ReadAll(dir_.filePath("plain")), QByteArray("not a folder"));
}

// Two readable taps, a record of an unknown version, and a third tap cut
// short by the end of the file.
QByteArray DamagedTapFile()
{
    // The header promises four records, the unknown one included. The 77 stands where a record
    // would begin and has no body, so "second" is found only if the reader picks up again after
    // it.
    const QByteArray whole = ByteBuilder()
                                 .Int32(1000)
                                 .Int32(4)
                                 .Record1001(0.3, 0, 1.2, 0, "", "", "first", 2, "")
                                 .Int32(77)
                                 .Record1001(0.4, 0, 1.3, 0, "", "", "second", 2, "")
                                 .Record1001(0.5, 0, 1.4, 0, "", "", "third", 2, "")
                                 .Data();
    // Five bytes less leave the last record incomplete, so two of the four can be read.
    return whole.left(whole.size() - 5);
}

TEST_F(NokraDocTest, ATapFileNotReadWholeIsToldAndKeptAsABackupBeforeTheFirstSave)
{
    StoreCataloguePath(DataPath("nokra.dat"));
    const QByteArray damaged = DamagedTapFile();
    WriteAll(DataPath("NokraUser.tap"), damaged);
    // True although the file is damaged: the return value does not say that everything was read,
    // the prompt does.
    ASSERT_TRUE(document_.LoadUserTaps());
    ASSERT_EQ(document_.UserTaps().size(), 2u);
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("stop ")) << prompts_.asked[0].toStdString();
    // The message says that 2 of 4 records were read.
    EXPECT_TRUE(prompts_.asked[0].contains("4 件のうち 2 件を読みました"));
    EXPECT_TRUE(prompts_.asked[0].contains("NokraUser.tap.bak"));

    // A backup from an earlier time is never overwritten.
    WriteAll(DataPath("NokraUser.tap.bak"), "older");
    document_.AddUserTap(std::make_unique<CSkyObject>());
    // Saving writes only the records in memory, so what could not be read would be lost without
    // the copy. ".bak" is taken, hence the copy goes to ".bak2".
    ASSERT_TRUE(document_.SaveUserTaps());
    EXPECT_EQ(ReadAll(DataPath("NokraUser.tap.bak")), QByteArray("older"));
    EXPECT_EQ(ReadAll(DataPath("NokraUser.tap.bak2")), damaged);

    // Saved again: the file is whole now, and no further copy is made.
    ASSERT_TRUE(document_.SaveUserTaps());
    // The first save ended the need for a backup; otherwise each save would leave another copy.
    EXPECT_FALSE(QFile::exists(DataPath("NokraUser.tap.bak3")));
    FakePrompts otherPrompts;
    CNokraDoc reread(profile_, otherPrompts);
    ASSERT_TRUE(reread.LoadUserTaps());
    // The two taps that could be read and the one added before saving.
    EXPECT_EQ(reread.UserTaps().size(), 3u);
    EXPECT_TRUE(otherPrompts.asked.isEmpty());
}

TEST_F(NokraDocTest, AnImportNotReadWholeIsToldAndLeavesTheUsersFileAlone)
{
    StoreCataloguePath(DataPath("nokra.dat"));
    QDir().mkpath(dir_.filePath("data"));
    const QString exchange = dir_.filePath("friend.ptx");
    WriteAll(exchange, DamagedTapFile());
    // With false the taps are added to those present; with true they replace them.
    ASSERT_TRUE(document_.LoadUserTaps(exchange, false));
    EXPECT_EQ(document_.UserTaps().size(), 2u);
    ASSERT_EQ(prompts_.asked.size(), 1);
    // The damaged file is the imported one, which a save does not overwrite, so no backup is
    // promised.
    EXPECT_FALSE(prompts_.asked[0].contains(".bak"));
    ASSERT_TRUE(document_.SaveUserTaps());
    // Damage in an import must not be taken for damage in the user's own file.
    EXPECT_FALSE(QFile::exists(DataPath("NokraUser.tap.bak")));
}

TEST_F(NokraDocTest, ACatalogueCutShortAtStartIsToldAndWhatWasReadIsShown)
{
    const QByteArray whole = StarCatalogue(150);
    WriteAll(DataPath("nokra.dat"), whole.left(whole.size() / 2));
    StoreCataloguePath(DataPath("nokra.dat"));
    ASSERT_TRUE(document_.OnNewDocument());
    EXPECT_FALSE(document_.IsCatalogueComplete());
    // The cut falls in the middle of the file, so about 75 of the 150 stars lie before it; 50
    // leaves room for the exact place.
    EXPECT_GT(document_.Catalogue().size(), 50u);
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("stop ")) << prompts_.asked[0].toStdString();
    EXPECT_TRUE(prompts_.asked[0].contains("150 件のうち"));
}

TEST_F(NokraDocTest, RemoveUserTapDestroysOnlyThatRecord)
{
    document_.AddUserTap(std::make_unique<CSkyObject>());
    document_.AddUserTap(std::make_unique<CSkyObject>());
    // Kept for comparison only: after the removal it points at a destroyed record and must not be
    // followed.
    const CSkyObject* second = document_.UserTaps()[1].get();
    CSkyObject stranger;
    // A record the document does not own is ignored, even though a pointer to it was handed in.
    document_.RemoveUserTap(&stranger);
    EXPECT_EQ(document_.UserTaps().size(), 2u);
    document_.RemoveUserTap(second);
    ASSERT_EQ(document_.UserTaps().size(), 1u);
    EXPECT_NE(document_.UserTaps()[0].get(), second);
}

// Whoever points at a record hears before it goes, and can still tell
// whether it is one that goes: the user's taps alone, or with a catalogue
// every record. Adding taps takes none away.
TEST_F(NokraDocTest, RecordsAboutToLeaveAreAnnouncedWhileTheyAreStillThere)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(120));
    StoreCataloguePath(DataPath("nokra.dat"));
    ASSERT_TRUE(document_.OnNewDocument());
    document_.AddUserTap(std::make_unique<CSkyObject>());
    const QString exchange = dir_.filePath("taps.ptx");
    // Holds one tap, and the cases below load it both as an addition and as a replacement.
    ASSERT_TRUE(document_.SaveUserTaps(exchange));

    // What Leaves() answered at the moment of the signal. It has to be noted then, since
    // afterwards the records may be destroyed.
    struct Heard {
        LeavingRecords which;
        bool tapLeaves;
        bool starLeaves;
    };
    std::vector<Heard> heard;
    const CSkyObject* tap = nullptr;
    const CSkyObject* star = nullptr;
    // The handler runs inside the emitting call, while the records still exist. It captures tap
    // and star by reference and so sees the ones set for the current case.
    QObject::connect(&document_, &CNokraDoc::RecordsLeaving, [&](LeavingRecords which) {
        heard.push_back({which, document_.Leaves(tap, which), document_.Leaves(star, which)});
    });
    struct Case {
        const char* change;
        std::function<void()> run;
        std::vector<LeavingRecords> expected;
    };
    // The cases run in this order on one document, each starting from what the last one left. An
    // empty expected list means that no signal may come.
    const std::vector<Case> cases = {
        {"a tap added", [&] { document_.AddUserTap(std::make_unique<CSkyObject>()); }, {}},
        {"taps appended from a file", [&] { document_.LoadUserTaps(exchange, false); }, {}},
        {"one tap removed", [&] { document_.RemoveUserTap(tap); }, {LeavingRecords::UserTaps}},
        {"a stranger removed",
         [&] {
             CSkyObject other;
             document_.RemoveUserTap(&other);
         },
         {}},
        {"taps replaced from a file", [&] { document_.LoadUserTaps(exchange, true); }, {LeavingRecords::UserTaps}},
        {"taps cleared", [&] { document_.ClearUserTaps(); }, {LeavingRecords::UserTaps}},
        {"orbits cleared", [&] { document_.ClearOrbits(); }, {LeavingRecords::Every}},
        {"a catalogue loaded",
         [&] {
             QFile file(DataPath("nokra.dat"));
             // Leaves only the lambda on failure; the missing signal then fails the count in the
             // loop.
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             document_.LoadCatalogue(file);
         },
         {LeavingRecords::Every}},
    };
    for (const Case& c : cases) {
        // A removing case can leave no taps, and front() of an empty list is undefined.
        if (document_.UserTaps().empty())
            document_.AddUserTap(std::make_unique<CSkyObject>());
        // Fetched anew for each case, because the one before may have destroyed the records
        // pointed at.
        tap = document_.UserTaps().front().get();
        star = document_.Catalogue().front().get();
        // Comes after the refill above, so only signals of the case itself are counted.
        heard.clear();
        c.run();
        // Must stop the test on a difference, as the loop below uses the same index for both
        // lists.
        ASSERT_EQ(heard.size(), c.expected.size()) << c.change;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].which, c.expected[i]) << c.change;
            EXPECT_TRUE(heard[i].tapLeaves) << c.change;
            // A star leaves only when every record does; for the user's taps alone it stays.
            EXPECT_EQ(heard[i].starLeaves, c.expected[i] == LeavingRecords::Every) << c.change;
        }
    }
}

TEST_F(NokraDocTest, SpecialObjectsAreTheDummyUntilACatalogueIsLoaded)
{
    // Without a catalogue, indices 0 and 9 give the same object, and asking for it adds nothing to
    // the catalogue.
    CSkyObject& first = document_.GetSpecialObject(0);
    EXPECT_EQ(&document_.GetSpecialObject(9), &first);
    EXPECT_EQ(first.m_type, SkyType::Star);
    EXPECT_TRUE(document_.Catalogue().empty());
}

TEST_F(NokraDocTest, SpecialObjectsAreCreatedOnceAndAppendedToTheCatalogue)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(100));
    StoreCataloguePath(DataPath("nokra.dat"));
    ASSERT_TRUE(document_.OnNewDocument());

    // The index shows in the type: 0x2001 + 0x10 * 1 = 0x2011, and for index 6 it is 0x2001 + 0x60
    // = 0x2061. The number is the place in the catalogue: after 100 stars at 0 to 99 the first
    // object gets 100 and the next 101.
    CSkyObject& jupiter = document_.GetSpecialObject(1);
    EXPECT_EQ(jupiter.m_type, 0x2011);
    EXPECT_EQ(jupiter.m_number, 100);
    EXPECT_EQ(jupiter.m_constellation[0], '#');
    EXPECT_EQ(document_.Catalogue().size(), 101u);
    // Asking again finds the object already made. The reference stays good while the catalogue
    // grows, since the catalogue holds pointers and not the objects themselves.
    EXPECT_EQ(&document_.GetSpecialObject(1), &jupiter);
    CSkyObject& moon = document_.GetSpecialObject(6);
    EXPECT_EQ(moon.m_number, 101);
    EXPECT_EQ(moon.m_type, 0x2061);
    EXPECT_EQ(document_.Catalogue().size(), 102u);
    EXPECT_EQ(document_.Catalogue()[100].get(), &jupiter);
}

TEST_F(NokraDocTest, HistoryIsBufferedUntilTheHundredthLine)
{
    StoreCataloguePath(DataPath("nokra.dat"));
    QDir().mkpath(dir_.filePath("data"));
    for (int i = 1; i <= 99; ++i)
        document_.AddHistoryLine(QString("line %1").arg(i));
    EXPECT_TRUE(document_.IsModified());
    // Ninety-nine lines are held in memory only, and IsModified is what tells that they still have
    // to be written.
    EXPECT_FALSE(QFile::exists(document_.HistoryPath()));

    // The hundredth line sets off the write, which empties the buffer and clears the modified
    // state.
    document_.AddHistoryLine(QStringLiteral("line 100"));
    EXPECT_FALSE(document_.IsModified());
    EXPECT_TRUE(document_.PendingHistory().isEmpty());
    const QList<QByteArray> lines = ReadAll(document_.HistoryPath()).split('\n');
    ASSERT_EQ(lines.size(), 101); // 100 lines and the empty rest after the last "\r\n"
    // The split is at "\n" only, so the "\r" of each line ending stays on the line.
    EXPECT_EQ(lines[0], QByteArray("line 1\r"));
    EXPECT_EQ(lines[99], QByteArray("line 100\r"));
}

TEST_F(NokraDocTest, HistoryIsAppendedInShiftJisAndCutToSeventyBytes)
{
    StoreCataloguePath(DataPath("nokra.dat"));
    WriteAll(document_.HistoryPath(), "old\r\n");
    document_.AddHistoryLine(QStringLiteral("ベガ 18h36m"));
    document_.AddHistoryLine(QString(75, 'x'));
    // 69 single bytes and a two-byte character make 71. A cut at 70 would halve the character, so
    // it is dropped whole and 69 bytes remain.
    document_.AddHistoryLine(QString(69, 'y') + QStringLiteral("星"));
    ASSERT_TRUE(document_.WriteHistory());
    // A hex escape runs on over following hex digits; here the blank after \x4b ends it before the
    // 18.
    const QByteArray expected = QByteArray("old\r\n") + "\x83\x78\x83\x4b 18h36m\r\n" + QByteArray(70, 'x') + "\r\n"
                                + QByteArray(69, 'y') + "\r\n";
    EXPECT_EQ(ReadAll(document_.HistoryPath()), expected);
}

// Runs a step as a user without rights over root's files: as root every
// folder is writable, so the step runs in a child process that gives them up.
int AsUnprivilegedUser(const std::function<bool()>& step)
{
    // An ordinary user has no such rights to give up, so the step runs in this process.
    if (::geteuid() != 0)
        return step() ? 0 : 1;
    // The child works on a copy of the memory: what the step changes in the document is lost to
    // the parent, and only the exit status comes back.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 0 means the step returned true, 1 false, 3 that the rights could not be given up, and 4 that
    // the child did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

TEST_F(NokraDocTest, HistoryOfReadOnlyInstalledDataGoesToTheUsersFolder)
{
    const QString installed = dir_.filePath("usr/share/nokra") + "/";
    QDir().mkpath(installed);
    // For a folder the execute right is what lets a user pass through it, so others get it along
    // with reading.
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes its folder for the owner alone. Without these rights the child could not
    // reach the installed folder, and the test would not be about its missing write right.
    for (const QString& folder : {dir_.path(), dir_.filePath("usr"), dir_.filePath("usr/share")})
        QFile::setPermissions(folder, readable | QFile::WriteOwner);
    QFile::setPermissions(installed, readable);
    StoreCataloguePath(installed + "nokra.dat");
    const QString expected = UserDataFolder() + QStringLiteral("望遠鏡導入履歴.txt");
    // The comparison is made inside the step, because a path found in the child could not be
    // handed back.
    EXPECT_EQ(AsUnprivilegedUser([&] { return document_.HistoryPath() == expected; }), 0);
    // The folder must be writable again for the temporary folder to be removed.
    QFile::setPermissions(installed, readable | QFile::WriteOwner);
}

TEST_F(NokraDocTest, AFailedTapSaveKeepsTheOldFileAndSaysSo)
{
    const QString folder = dir_.filePath("readonly");
    QDir().mkpath(folder);
    const QString exchange = folder + "/taps.ptx";
    WriteAll(exchange, "old taps");
    // Taken away only after the old file is in place, since creating it needs the write right.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir_.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    document_.AddUserTap(std::make_unique<CSkyObject>());
    // Exit status 1: the save reported its failure.
    EXPECT_EQ(AsUnprivilegedUser([&] { return document_.SaveUserTaps(exchange); }), 1);
    // The failed save must leave the earlier file whole, neither emptied nor partly written.
    EXPECT_EQ(ReadAll(exchange), QByteArray("old taps"));
    // The same user can save where it may write: the folder made the failure.
    const QString open = dir_.filePath("open");
    QDir().mkpath(open);
    // Each hex digit holds the read, write and execute rights of one class of users, so this opens
    // the folder to all of them.
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    EXPECT_EQ(AsUnprivilegedUser([&] { return document_.SaveUserTaps(open + "/taps.ptx"); }), 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(NokraDocTest, HistoryStaysBufferedWhenTheFileCannotBeWritten)
{
    // These folders are never made, and writing the history does not create them.
    StoreCataloguePath(dir_.filePath("no/such/folder/nokra.dat"));
    document_.AddHistoryLine(QStringLiteral("M42"));
    EXPECT_FALSE(document_.WriteHistory());
    // The line stays in the buffer, so a later write can still bring it to the file.
    EXPECT_EQ(document_.PendingHistory(), QStringList{QStringLiteral("M42")});
    EXPECT_FALSE(document_.SaveModified()); // the exit tells the user, as for the settings
    EXPECT_TRUE(document_.IsModified());
}

TEST_F(NokraDocTest, SelectDataFileLoadsStoresThePathAndAsksForARestart)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(130));
    // The answer the fake gives when the document asks for a file.
    prompts_.chosenPath = DataPath("nokra.dat");
    document_.SelectDataFile();
    EXPECT_TRUE(document_.IsDataLoaded());
    EXPECT_EQ(document_.Catalogue().size(), 130u);
    EXPECT_EQ(profile_.GetProfileString("NOKRA", "NOKRA_DATA", {}), DataPath("nokra.dat"));
    // The list fixes the order as well: the file is asked for first, and the restart is announced
    // after it.
    EXPECT_EQ(prompts_.asked, (QStringList{"open nokra.dat データ(*.dat)",
                                           "inform Will exit the program, you will re-invoke this program."}));
    EXPECT_EQ(prompts_.exitRequests, 1);
}

TEST_F(NokraDocTest, SelectDataFileDoesNothingWhenCancelledOrUnopenable)
{
    // An empty path is what a cancelled choice gives; the second path is chosen but has no file
    // behind it. Neither may store a path or ask for an exit.
    for (const QString& chosen : {QString(), DataPath("missing.dat")}) {
        prompts_.chosenPath = chosen;
        document_.SelectDataFile();
        EXPECT_FALSE(document_.IsDataLoaded());
        EXPECT_EQ(prompts_.exitRequests, 0);
        EXPECT_EQ(profile_.GetProfileString("NOKRA", "NOKRA_DATA", "none"), QStringLiteral("none"));
    }
}

// The user's orbits: imported beside the catalogue, shown at once, read
// again at the next start; a file with nothing usable, or one that cannot
// be stored, changes neither the file nor what is shown, and says so.
TEST_F(NokraDocTest, ImportedOrbitsAreStoredShownAndKeptWhenAnImportFails)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(120));
    StoreCataloguePath(DataPath("nokra.dat"));
    ASSERT_TRUE(document_.OnNewDocument());
    EXPECT_EQ(document_.Orbits(), nullptr);
    int updates = 0;
    QObject::connect(&document_, &CNokraDoc::ViewsNeedUpdate, [&] { ++updates; });

    // The samples' folder is a macro holding a string literal, which the compiler joins with the
    // file name. The summary counts two asteroids.
    const QString summary = document_.ImportOrbits(QStringLiteral(NOKRA_ORBIT_SAMPLES "/mpcorb-sample.txt"));
    EXPECT_TRUE(summary.contains(QStringLiteral("小惑星 2"))) << summary.toStdString();
    ASSERT_NE(document_.Orbits(), nullptr);
    EXPECT_EQ(document_.Orbits()->size(), 2u);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(document_.OrbitsPath(), DataPath("orbits.txt"));
    const QByteArray stored = ReadAll(DataPath("orbits.txt"));

    WriteAll(DataPath("notes.txt"), "clear skies\nbring the red torch\n");
    // Compared like a pointer below, so a refused import must leave the very same orbits in place,
    // not an equal set read again.
    const MinorBodies before = document_.Orbits();
    const QString refused = document_.ImportOrbits(DataPath("notes.txt"));
    // Both lines of the notes are counted as unreadable.
    EXPECT_TRUE(refused.contains(QStringLiteral("読めなかった行: 2"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("変わりません"))) << refused.toStdString();
    EXPECT_EQ(document_.Orbits(), before);
    EXPECT_EQ(ReadAll(DataPath("orbits.txt")), stored);
    // A refused import does not ask the views to redraw.
    EXPECT_EQ(updates, 1);

    // Stored where it cannot be written: a folder stands in the file's place.
    QFile::remove(DataPath("orbits.txt"));
    // The stored file has to be removed first, as a folder cannot be made under a name in use.
    QDir().mkpath(DataPath("orbits.txt"));
    const QString unstored = document_.ImportOrbits(QStringLiteral(NOKRA_ORBIT_SAMPLES "/comets-sample.txt"));
    EXPECT_TRUE(unstored.contains(QStringLiteral("保存できません"))) << unstored.toStdString();
    EXPECT_EQ(document_.Orbits(), before);
    QDir(DataPath("orbits.txt")).removeRecursively();
    // Put back so that the next document finds the orbits of the first import.
    WriteAll(DataPath("orbits.txt"), stored);

    // The next start reads them again.
    FakePrompts otherPrompts;
    CNokraDoc again(profile_, otherPrompts);
    ASSERT_TRUE(again.OnNewDocument());
    ASSERT_NE(again.Orbits(), nullptr);
    EXPECT_EQ(again.Orbits()->size(), 2u);
    // Clearing removes the stored file as well as the orbits in memory; otherwise they would
    // return at the next start.
    EXPECT_TRUE(again.ClearOrbits());
    EXPECT_EQ(again.Orbits(), nullptr);
    EXPECT_FALSE(QFile::exists(DataPath("orbits.txt")));
}

// More bright asteroids than the store keeps: the brightest stay, both in
// the file and in what is shown, and the summary says how many were left
// out and why; a later import of brighter ones pushes the faintest out.
TEST_F(NokraDocTest, TheStoreKeepsTheBrightestAndTheSummarySaysSo)
{
    WriteAll(DataPath("nokra.dat"), StarCatalogue(120));
    StoreCataloguePath(DataPath("nokra.dat"));
    ASSERT_TRUE(document_.OnNewDocument());
    QFile sample(QStringLiteral(NOKRA_ORBIT_SAMPLES "/mpcorb-sample.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray vesta;
    while (!sample.atEnd() && !vesta.contains("Vesta"))
        vesta = sample.readLine();
    // Trimming takes off the line end, and the padding to 202 columns makes sure that the fixed
    // columns replaced below, the last ending at 194, exist.
    vesta = vesta.trimmed().leftJustified(202, ' ');
    QByteArray text;
    // Three more than are kept, so with a limit of 20000 the text has 20003 lines.
    const int total = static_cast<int>(kMostMinorBodies) + 3;
    for (int i = 1; i <= total; ++i) {
        QByteArray line = vesta;
        // Numbers from 101 on, different for each line and clear of those of Ceres and Vesta. Each
        // replacement has the width it replaces, so the later columns do not move.
        line.replace(0, 7, QByteArray::number(100 + i).rightJustified(7, ' '));
        line.replace(8, 5, " 9.00"); // fainter than Vesta and Ceres, bright enough to keep
        line.replace(166, 28, QStringLiteral("(%1) Bench%1").arg(100 + i).toLatin1().leftJustified(28, ' '));
        text += line + "\n";
    }
    WriteAll(DataPath("many.txt"), text);
    const QString summary = document_.ImportOrbits(DataPath("many.txt"));
    EXPECT_TRUE(summary.contains(QStringLiteral("明るい 20000 天体までしか保存しないため外した天体: 3")))
        << summary.toStdString();
    ASSERT_NE(document_.Orbits(), nullptr);
    EXPECT_EQ(document_.Orbits()->size(), kMostMinorBodies);
    // One line for each body kept: those left out are not in the file either.
    EXPECT_EQ(ReadAll(DataPath("orbits.txt")).count('\n'), static_cast<qsizetype>(kMostMinorBodies));

    const QString brighter = document_.ImportOrbits(QStringLiteral(NOKRA_ORBIT_SAMPLES "/mpcorb-sample.txt"));
    // The store is full, so the sample's two bodies make 20002 and the two faintest have to go.
    EXPECT_TRUE(brighter.contains(QStringLiteral("外した天体: 2"))) << brighter.toStdString();
    EXPECT_TRUE(brighter.contains(QStringLiteral("小惑星 20000 です"))) << brighter.toStdString();
    EXPECT_EQ(document_.Orbits()->size(), kMostMinorBodies);
    // Vesta, just imported, stands last, so it was kept at the cost of a fainter one.
    EXPECT_EQ(FullName(document_.Orbits()->back()), QStringLiteral("(4) Vesta"));
}

} // namespace
} // namespace nokra
