// nokra-cli list and plan on a copy of the bundled sky: the Messier samples
// imported with every name found, the night's plan with its picture, the
// log exported as OAL and read back, and damaged input that changes nothing.
#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The folder is joined at run time, but the macro itself must expand to a string literal, because
// QStringLiteral builds its data while compiling.
QString ListSample(const char* name)
{
    return QDir(QStringLiteral(NOKRA_LIST_SAMPLES)).filePath(QString::fromLatin1(name));
}

// Googletest builds a new fixture for each test, so each one has its own folder and its own copy
// of the data file. Inside a test, one run of the program hands its lists to the next through the
// files in that folder alone.
class ListCommand : public ::testing::Test {
protected:
    // A failed copy is fatal here, so the test's body is then not run at all.
    void SetUp() override { ASSERT_TRUE(QFile::copy(BundledSkyFile("nokra.dat"), Path("nokra.dat"))); }
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    // The data option goes last, after the caller's own arguments, and points each run at the
    // copy. The lists are then kept in "lists" beside it, which is where Stored looks.
    ProcessRun Run(const QStringList& arguments) const
    {
        return RunProgram(NOKRA_CLI_BINARY, arguments + QStringList{"--data", Path("nokra.dat")});
    }
    // Output that is not a JSON object gives an empty object, in which a missing array reads as
    // empty and a missing number as 0. An emptiness check therefore needs a status or a count
    // beside it.
    static QJsonObject Json(const ProcessRun& run) { return QJsonDocument::fromJson(run.out).object(); }
    // Returns the list's raw bytes, so that comparing two calls shows even a rewrite that changed
    // only the layout. A file that cannot be opened gives an empty array.
    QByteArray Stored(const QString& list) const
    {
        QFile file(Path("lists/" + list + ".json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Deletes the folder with all its lists when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(ListCommand, ImportsPlansAndPlots)
{
    // Both samples go into the one list, which the first import creates. "entries" is the size of
    // the list afterwards, not the number added, so it is 30 both times.
    for (const char* sample : {"messier30.skylist", "messier30.csv"}) {
        const ProcessRun run = Run({"list", "import", "Messier", ListSample(sample)});
        ASSERT_EQ(run.status, 0) << sample << ": " << run.err.toStdString();
        EXPECT_TRUE(Json(run)["notFound"].toArray().isEmpty()) << sample;
        EXPECT_EQ(Json(run)["entries"].toInt(), 30) << sample; // the second adds nothing new
    }
    // Date, zone and place are all given, so the expected times do not depend on the clock or
    // settings of the machine. The angles are degrees and minutes: 52:31 is 52 + 31/60, about
    // 52.52.
    const ProcessRun plan = Run({"plan", "Messier", "--date", "2026-12-14", "--zone", "Europe/Berlin", "--lat", "52:31",
                                 "--lon", "13:24", "--plot", Path("plan.png")});
    ASSERT_EQ(plan.status, 0) << plan.err.toStdString();
    const QJsonObject json = Json(plan);
    EXPECT_EQ(json["dusk"].toString(), "2026-12-14T18:00");
    EXPECT_EQ(json["dawn"].toString(), "2026-12-15T06:04");
    // The two arrays together account for the whole list: 25 objects to observe and 5 never high
    // enough make the 30 imported.
    EXPECT_EQ(json["objects"].toArray().size(), 25);
    EXPECT_EQ(json["neverAbove"].toArray().size(), 5);
    const QJsonObject first = json["objects"].toArray().first().toObject();
    for (const char* field : {"name", "best", "altitude", "minutesAbove", "mag"})
        EXPECT_TRUE(first.contains(field)) << field;
    // A missing or undecodable picture loads as a null QImage of size 0 x 0, so this one check
    // also proves that the file was written.
    EXPECT_EQ(QImage(Path("plan.png")).size(), QSize(960, 600));
    // A higher altitude leaves more out.
    const QJsonObject high = Json(Run({"plan", "Messier", "--date", "2026-12-14", "--zone", "Europe/Berlin", "--lat",
                                       "52:31", "--lon", "13:24", "--min-alt", "60"}));
    EXPECT_LT(high["objects"].toArray().size(), 25);
    // An altitude beyond 90 is a bad argument and ends with 2, while a list that does not exist
    // ends with 1.
    EXPECT_EQ(Run({"plan", "Messier", "--min-alt", "95"}).status, 2);
    EXPECT_EQ(Run({"plan", "Nothing"}).status, 1);
}

TEST_F(ListCommand, SeenExportsAsOalAndReadsBack)
{
    ASSERT_EQ(Run({"list", "create", "Tonight"}).status, 0);
    EXPECT_EQ(Run({"list", "create", "Tonight"}).status, 1);
    // The object's name may come as two arguments: "M" "42" is stored as the same entry that "M42"
    // finds below.
    ASSERT_EQ(Run({"list", "add", "Tonight", "M", "42", "--note", "sword"}).status, 0);
    ASSERT_EQ(Run({"list", "add", "Tonight", "Jupiter"}).status, 0);
    // An unknown name adds nothing, which the count of 2 entries further down relies on.
    EXPECT_EQ(Run({"list", "add", "Tonight", "Vulcan"}).status, 1);
    const ProcessRun seen = Run({"list", "seen", "Tonight", "M42", "--note", "the Trapezium", "--local",
                                 "2026-12-14T21:05:00", "--zone", "Europe/Berlin", "--lat", "52:31", "--lon", "13:24"});
    ASSERT_EQ(seen.status, 0) << seen.err.toStdString();
    const QJsonObject m42 = Json(seen)["entries"].toArray().first().toObject();
    // The local time gets the offset the zone has on that date: Berlin in December is one hour
    // ahead of UTC, hence +01:00.
    EXPECT_EQ(m42["seen"]["time"].toString(), "2026-12-14T21:05:00+01:00");
    // An entry's own note and the note of its sighting are separate, so marking it seen leaves
    // "sword" in place.
    EXPECT_EQ(m42["note"].toString(), "sword");

    ASSERT_EQ(Run({"list", "export", "Tonight", Path("log.xml"), "--observer", "Caroline Herschel"}).status, 0);
    QFile log(Path("log.xml"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray oal = log.readAll();
    EXPECT_TRUE(oal.contains("<name>Caroline</name>")) << oal.toStdString();
    EXPECT_TRUE(oal.contains("<surname>Herschel</surname>"));
    log.close();
    // By default the observer is the account's full name, never the program.
    ASSERT_EQ(Run({"list", "export", "Tonight", Path("mine.xml")}).status, 0);
    QFile mine(Path("mine.xml"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_FALSE(mine.readAll().contains("<name>Nokra</name>"));
    ASSERT_EQ(Run({"list", "import", "Again", Path("log.xml")}).status, 0);
    const QJsonArray again = Json(Run({"list", "show", "Again"}))["entries"].toArray();
    // Tonight holds two entries, but only M42 was marked seen. Jupiter has no observation and so
    // does not come back through the log.
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0]["name"].toString(), "M42");
    EXPECT_EQ(again[0]["seen"]["time"].toString(), "2026-12-14T21:05:00+01:00");
    EXPECT_EQ(again[0]["seen"]["note"].toString(), "the Trapezium");
    // Unlike the log, these two formats carry the unseen entry too, so both entries return. No
    // format option is given; only the file name differs between the rounds.
    for (const char* file : {"list.csv", "list.skylist"}) {
        ASSERT_EQ(Run({"list", "export", "Tonight", Path(file)}).status, 0);
        const ProcessRun back = Run({"list", "import", QString("From") + file, Path(file)});
        ASSERT_EQ(back.status, 0) << back.err.toStdString();
        EXPECT_EQ(Json(back)["entries"].toInt(), 2) << file;
    }
    // Tonight, Again, Fromlist.csv and Fromlist.skylist.
    EXPECT_EQ(Json(Run({"list", "names"}))["lists"].toArray().size(), 4);
}

TEST_F(ListCommand, DamagedInputSaysWhyAndLosesNothing)
{
    // Adding to a list that does not exist creates it, so no "create" is needed first.
    ASSERT_EQ(Run({"list", "add", "Kept", "M31"}).status, 0);
    const QByteArray before = Stored("Kept");
    // One has no column that names or places an object, one holds bytes that are not UTF-8, and
    // one breaks off inside a tag. The second literal is split because a hex escape takes in all
    // hex digits after it, and "\xfe31" would be read as a single character.
    const struct {
        const char* file;
        QByteArray bytes;
    } bad[] = {{"a.csv", "colour,size\nred,3\n"},
               {"b.csv", "name\nM\xff\xfe"
                         "31\n"},
               {"c.xml", "<oal:observations xmlns:oal=\"http://groups.google.com/group/openastronomylog\"><oops"}};
    for (const auto& b : bad) {
        QFile file(Path(b.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b.bytes);
        // Closing flushes the buffer; without it the program could read a file that is still
        // short.
        file.close();
        const ProcessRun run = Run({"list", "import", "Kept", Path(b.file)});
        EXPECT_EQ(run.status, 1) << b.file;
        EXPECT_TRUE(run.err.contains("unchanged")) << run.err.toStdString();
        EXPECT_EQ(Stored("Kept"), before) << b.file;
    }
    QFile huge(Path("huge.txt"));
    // 100 << 20 is 104,857,600 bytes. Resizing sets the length without writing the data, which
    // keeps the test quick.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(100 << 20)); // sparse
    huge.close();
    EXPECT_EQ(Run({"list", "import", "Kept", Path("huge.txt")}).status, 1);
    EXPECT_EQ(Stored("Kept"), before);
    // A damaged list file is named, and neither adding nor planning
    // touches it.
    QFile list(Path("lists/Kept.json"));
    // Opening for writing empties the file first, so what remains is the first half of the JSON,
    // cut off in the middle.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(before.left(before.size() / 2));
    list.close();
    const ProcessRun show = Run({"list", "show", "Kept"});
    EXPECT_EQ(show.status, 1);
    EXPECT_TRUE(show.err.contains("Kept.json")) << show.err.toStdString();
    EXPECT_EQ(Run({"list", "add", "Kept", "M45"}).status, 1);
    // The damaged half must survive byte for byte: a failed add may not replace it with a fresh
    // list.
    EXPECT_EQ(Stored("Kept"), before.left(before.size() / 2));
    EXPECT_EQ(Run({"list", "show"}).status, 2);
    EXPECT_EQ(Run({"list", "export", "Kept", Path("x.csv"), "--format", "pdf"}).status, 1);
}

// An OAL log's sites are checked by the rule the list's reader holds to: a
// longitude 0-360° east (or in radians) is brought to -180..180, a latitude
// outside ±90° is refused with the file and the line, and the list stays
// readable whatever was imported.
TEST_F(ListCommand, AnImportedLogIsStoredOnlyAsTheListCanReadItBack)
{
    const auto log = [](const QByteArray& lat, const QByteArray& lon) {
        return QByteArray("<?xml version=\"1.0\"?>\n"
                          "<oal:observations xmlns:oal=\"http://groups.google.com/group/openastronomylog\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"2.0\">\n"
                          "<sites><site id=\"s1\"><name>Mauna Kea</name>\n"
                          "<longitude unit=\"")
               + lon + "</longitude>\n<latitude unit=\"" + lat
               + "</latitude></site></sites>\n"
                 "<targets><target id=\"t1\"><name>M42</name></target></targets>\n"
                 "<observation id=\"o1\"><site>s1</site><target>t1</target>"
                 "<begin>2026-12-14T21:05:00-10:00</begin></observation>\n"
                 "</oal:observations>\n";
    };
    // 204.53 - 360 is -155.47, and 3.5697 radians is about 204.53 degrees, so the first three
    // cases name the same place. 400 is refused, not wrapped to 40. In the last case both values
    // are bad, and the line reported is the latitude's.
    const struct {
        const char* what;
        QByteArray bytes;
        bool stored;
        double lon;
        const char* line; // of the value refused
    } cases[] = {
        {"0-360 east", log("deg\">19.82", "deg\">204.53"), true, -155.47, ""},
        {"radians", log("rad\">0.3459", "rad\">3.5697"), true, -155.47, ""},
        {"west negative", log("deg\">19.82", "deg\">-155.47"), true, -155.47, ""},
        {"latitude past the pole", log("deg\">95", "deg\">204.53"), false, 0, "5"},
        {"longitude past a turn", log("deg\">19.82", "deg\">400"), false, 0, "4"},
        {"not finite", log("deg\">nan", "deg\">inf"), false, 0, "5"},
    };
    for (const auto& c : cases) {
        const QString file = Path(QStringLiteral("log %1.xml").arg(QString::fromLatin1(c.what)));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        // Each case has a list of its own, so a refused import can be shown to have created none.
        const QString list = QStringLiteral("Log %1").arg(QString::fromLatin1(c.what));
        const ProcessRun run = Run({"list", "import", list, file});
        EXPECT_EQ(run.status, c.stored ? 0 : 1) << c.what << ": " << run.err.toStdString();
        if (!c.stored) {
            EXPECT_TRUE(run.err.contains(file + ": " + c.line)) << run.err.toStdString();
            EXPECT_EQ(Run({"list", "show", list}).status, 1) << c.what; // nothing made
            continue;
        }
        const ProcessRun show = Run({"list", "show", list});
        ASSERT_EQ(show.status, 0) << c.what << ": " << show.err.toStdString();
        const QJsonObject seen = Json(show)["entries"].toArray().first()["seen"].toObject();
        // The tolerance absorbs the rounding of the radians, which land about 0.001 degrees away.
        EXPECT_NEAR(seen["lon"].toDouble(), c.lon, 0.01) << c.what;
        EXPECT_NEAR(seen["lat"].toDouble(), 19.82, 0.01) << c.what;
        EXPECT_TRUE(Json(Run({"list", "names"}))["lists"].toArray().contains(list)) << c.what;
        // Adding has to read the stored list again, so this fails if the import saved a site that
        // the reader rejects.
        EXPECT_EQ(Run({"list", "add", list, "M45"}).status, 0) << c.what;
    }
}

// A note with line breaks, quotes and separators goes out as CSV and comes
// back whole, with what was seen; a huge import is refused before the list
// grows past what its reader takes, and a note past 4,000 characters too.
TEST_F(ListCommand, ExportedCsvImportsBackEveryFieldAndSizesAreBounded)
{
    // The two notes hold what CSV must quote: line breaks, a semicolon, a comma, doubled quotes
    // and a break at the very start.
    ASSERT_EQ(Run({"list", "add", "Notes", "M42", "--note", "first line\nsecond; \"quoted\", line"}).status, 0);
    ASSERT_EQ(Run({"list", "add", "Notes", "Jupiter", "--note", "\r\nbands"}).status, 0);
    ASSERT_EQ(Run({"list", "seen", "Notes", "M42", "--note", "seen\nat last", "--local", "2026-12-14T21:05:00",
                   "--zone", "Europe/Berlin", "--lat", "52:31", "--lon", "13:24"})
                  .status,
              0);
    ASSERT_EQ(Run({"list", "export", "Notes", Path("notes.csv")}).status, 0);
    const ProcessRun back = Run({"list", "import", "Back", Path("notes.csv")});
    ASSERT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_TRUE(Json(back)["notFound"].toArray().isEmpty()) << back.out.toStdString();
    const QJsonArray was = Json(Run({"list", "show", "Notes"}))["entries"].toArray();
    const QJsonArray is = Json(Run({"list", "show", "Back"}))["entries"].toArray();
    // Fatal, because the loop indexes both arrays together.
    ASSERT_EQ(is.size(), was.size());
    for (qsizetype i = 0; i < is.size(); ++i) {
        QJsonObject a = is[i].toObject(), b = was[i].toObject();
        // The sighting is taken out so that the remaining fields can be compared exactly. Its
        // coordinates follow with a small tolerance, since 52:31 has no finite decimal form and
        // may be rounded in the text. Jupiter has no sighting; both sides then give empty objects
        // and zeros, which agree.
        QJsonObject aSeen = a.take("seen").toObject(), bSeen = b.take("seen").toObject();
        EXPECT_EQ(a, b);
        EXPECT_NEAR(aSeen.take("lat").toDouble(), bSeen.take("lat").toDouble(), 1e-6);
        EXPECT_NEAR(aSeen.take("lon").toDouble(), bSeen.take("lon").toDouble(), 1e-6);
        EXPECT_EQ(aSeen, bSeen);
    }
    EXPECT_EQ(is[0]["seen"]["note"].toString(), "seen\nat last");

    // Semicolons still separate.
    QFile semi(Path("semi.csv"));
    ASSERT_TRUE(semi.open(QIODevice::WriteOnly));
    // Four lines of text but two records after the header's: the break and the semicolon inside
    // the quotes belong to the note.
    semi.write("name;note\r\nM31;\"two\r\nlines; one field\"\r\nM33;plain\r\n");
    semi.close();
    const ProcessRun semis = Run({"list", "import", "Semi", Path("semi.csv")});
    ASSERT_EQ(semis.status, 0) << semis.err.toStdString();
    const QJsonArray semiEntries = Json(Run({"list", "show", "Semi"}))["entries"].toArray();
    ASSERT_EQ(semiEntries.size(), 2);
    EXPECT_EQ(semiEntries[0]["note"].toString(), "two\r\nlines; one field");

    // Some 3 MiB of control characters cost six bytes each in the list.
    QByteArray big = "ra,dec,note\n";
    for (int i = 0; i < 800; ++i)
        big += QByteArray::number(i * 0.4) + ",10,\"" + QByteArray(4000, '\x01') + "\"\n";
    QFile huge(Path("huge.csv"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(big);
    huge.close();
    const QByteArray before = Stored("Notes");
    const ProcessRun refused = Run({"list", "import", "Notes", Path("huge.csv")});
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("16 MB")) << refused.err.toStdString();
    EXPECT_EQ(Stored("Notes"), before);
    // One character over the limit.
    EXPECT_EQ(Run({"list", "add", "Notes", "M45", "--note", QString(4001, 'x')}).status, 2);
    EXPECT_EQ(Run({"list", "show", "Notes"}).status, 0);
}

// A data folder that cannot be written (here a read-only bind mount of a
// copy): its lists are read where they are and listed, a change to one is
// refused with the reason, and a new list goes to the user's own folder,
// which is said.
TEST_F(ListCommand, AReadOnlyDataFolderShowsItsListsAndNewOnesGoToTheUsersFolder)
{
    // The list and the orbits have to be made now, while the folder can still be written.
    ASSERT_EQ(Run({"list", "add", "Winter", "M42"}).status, 0);
    ASSERT_EQ(Run({"orbits", "import", QStringLiteral(NOKRA_ORBIT_SAMPLES "/comets-sample.txt")}).status, 0);
    const int comets = Json(Run({"orbits", "list"}))["orbits"].toArray().size();
    // With no comets, the comparison at the end would hold even if nothing were read.
    ASSERT_GT(comets, 0);
    QTemporaryDir home;
    // The folder is bound onto itself so that it can be remounted read-only by itself, and the
    // touch proves that it took effect. The function prints the program's output and then its
    // status; as echo comes last, a refused change does not make the script fail.
    const QString script = QString(R"(
set -u
mount --bind '%1' '%1' && mount -o remount,bind,ro '%1' || { echo "no mount"; exit 0; }
touch '%1/probe' 2>/dev/null && { echo "still writable"; exit 0; }
export XDG_DATA_HOME='%2'
cli() { "$NOKRA_CLI" "$@" --data '%1/nokra.dat'; echo "status $?"; }
cli list names
cli list show Winter
cli list add Winter M45
cli list add Spring M44
cli list show Spring
cli list names
cli orbits list
)")
                               .arg(folder_.path(), home.path());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NOKRA_CLI", NOKRA_CLI_BINARY);
    env.insert("LANG", "C.UTF-8");
    env.insert("TZ", "UTC");
    process.setProcessEnvironment(env);
    // The mount is made in a private mount namespace and disappears with it, so the folder stays
    // writable outside and can be deleted afterwards.
    process.start("unshare", {"-m", "bash", "-c", script});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A system that does not permit the namespace or the mount skips the test, as nothing can be
    // learned there.
    if (process.exitCode() != 0 || out.startsWith("no mount") || out.startsWith("still writable"))
        GTEST_SKIP() << "no read-only bind mount here: " << out.toStdString() << err.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // Seven calls print seven status lines, and the six that succeed print one line of JSON before
    // theirs: 13 in all. The refused add prints only its status, so the lines after it shift by
    // one.
    ASSERT_EQ(lines.size(), 13) << out.toStdString() << err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(lines[0].toUtf8())["lists"].toArray(), QJsonArray{"Winter"});
    EXPECT_EQ(lines[3], "status 0");
    EXPECT_EQ(lines[4], "status 1"); // the change refused
    EXPECT_TRUE(err.contains(folder_.filePath("lists"))) << err.toStdString();
    EXPECT_EQ(lines[6], "status 0");
    EXPECT_EQ(QJsonDocument::fromJson(lines[7].toUtf8())["path"].toString(), home.filePath("nokra/lists/Spring.json"));
    // Of the seven runs, only the one that creates Spring may say this.
    EXPECT_EQ(err.count("new lists go to"), 1) << err.toStdString();
    // The names from both folders come as one sorted list. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(QJsonDocument::fromJson(lines[9].toUtf8())["lists"].toArray(), (QJsonArray{"Spring", "Winter"}));
    // Winter still holds M42 alone; M45 would have made the count 2.
    EXPECT_EQ(Stored("Winter").count("\"name\": \"M"), 1);
    // The folder's orbits are read where they are too.
    EXPECT_EQ(QJsonDocument::fromJson(lines[11].toUtf8())["orbits"].toArray().size(), comets)
        << lines[11].toStdString();
}

} // namespace
} // namespace nokra
