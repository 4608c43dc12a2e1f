// nokra-cli orbits, and what the stored orbits give find and the
// telescope's go-to: the real program on a copy of the bundled sky.
#include "support/BundledData.h"
#include "support/ProcessRun.h"
#include "telescope/ScopeSimulator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Gives each test a temporary folder of its own with a copy of the bundled catalogue. The program
// keeps its orbits in orbits.txt beside the catalogue named by --data, so imports build up within
// one test and never reach another.
class OrbitsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its catalogue.
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(BundledSkyFile("nokra.dat"), Path("nokra.dat")));
    }
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    // Puts --data after the caller's arguments, so that successive runs work on the same store. An
    // import without a file name thus still carries the option.
    ProcessRun Run(const QStringList& arguments) const
    {
        return RunProgram(NOKRA_CLI_BINARY, arguments + QStringList{"--data", Path("nokra.dat")});
    }
    // Output that is no JSON object becomes an empty object, whose keys read as 0, false or empty
    // text. A check for a non-zero value therefore also shows that the output was parsed.
    QJsonObject Json(const ProcessRun& run) const { return QJsonDocument::fromJson(run.out).object(); }
    // Gives the bytes of the store, or nothing when the file is absent. An absent and an empty
    // store look alike here, so a caller that compares two states first asserts that the earlier
    // one is not empty.
    QByteArray Stored() const
    {
        QFile file(Path("orbits.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder_;
};

TEST_F(OrbitsCommand, ImportsListsReplacesAndClears)
{
    ProcessRun run = Run({"orbits", "import", OrbitSampleFile("comets-sample.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonObject json = Json(run);
    EXPECT_TRUE(json["stored"].toBool());
    EXPECT_EQ(json["comets"].toInt(), 4);
    EXPECT_EQ(json["skipped"].toInt(), 0);
    EXPECT_EQ(json["path"].toString(), Path("orbits.txt"));

    run = Run({"orbits", "import", OrbitSampleFile("mpcorb-sample.txt")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    json = Json(run);
    EXPECT_EQ(json["asteroids"].toInt(), 2);
    // The second import adds to the store: the four comets of the first stay beside the two
    // asteroids, while "asteroids" counts this import alone.
    EXPECT_EQ(json["storedComets"].toInt(), 4);
    EXPECT_EQ(json["storedAsteroids"].toInt(), 2);
    // The same file again replaces the same designations: nothing doubles.
    json = Json(Run({"orbits", "import", OrbitSampleFile("mpcorb-sample.txt")}));
    EXPECT_EQ(json["storedAsteroids"].toInt(), 2);

    const QJsonArray list = Json(Run({"orbits", "list"}))["orbits"].toArray();
    ASSERT_EQ(list.size(), 6);
    QJsonObject vesta;
    // When Vesta is not in the list the object stays empty, and the checks below fail on its empty
    // fields.
    for (const QJsonValue& v : list)
        if (v["fullName"].toString() == "(4) Vesta")
            vesta = v.toObject();
    EXPECT_EQ(vesta["kind"].toString(), "asteroid");
    EXPECT_EQ(vesta["designation"].toString(), "4");
    EXPECT_EQ(vesta["name"].toString(), "Vesta");
    EXPECT_DOUBLE_EQ(vesta["H"].toDouble(), 3.25);
    // The perihelion distance is worked out from the semi-major axis and the eccentricity, q = a(1
    // - e): 2.3614580 * 0.9098230 is about 2.148509 AU.
    EXPECT_NEAR(vesta["q"].toDouble(), 2.3614580 * (1 - 0.0901770), 1e-6);

    run = Run({"orbits", "clear"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Json(run)["removed"].toInt(), 6);
    EXPECT_TRUE(Json(Run({"orbits", "list"}))["orbits"].toArray().isEmpty());
    // Clearing takes the file itself away and does not leave an empty one.
    EXPECT_FALSE(QFile::exists(Path("orbits.txt")));
}

TEST_F(OrbitsCommand, ADamagedFileSaysWhatItSkippedAndChangesNothing)
{
    ASSERT_EQ(Run({"orbits", "import", OrbitSampleFile("mpcorb-sample.txt")}).status, 0);
    const QByteArray before = Stored();
    // Without this, a store that was never written would pass the comparisons below as unchanged.
    ASSERT_FALSE(before.isEmpty());
    QFile damaged(Path("damaged.txt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no file of elements\n");
    // The length is given because the bytes hold zeros, at the first of which a plain C string
    // would end: 3 + 6 + 2 = 11. The literal is split after \x13 since the b of "binary" is a hex
    // digit and would be drawn into the escape.
    damaged.write(QByteArray("\x00\xff\x13"
                             "binary\x00\x01",
                             11)
                  + "\n");
    // The columns are in their right places, so this line has to be refused for its value and not
    // for its layout.
    damaged.write("    CJ95O010  1997 03 29.6333 -0.916241  0.994928  130.8004  282.4743   89.3003  20250221  -2.0  "
                  "4.0  C/1995 O1 (Hale-Bopp)\n"); // a negative q
    // Closing flushes the lines to the disk before the program reads them.
    damaged.close();
    const ProcessRun run = Run({"orbits", "import", Path("damaged.txt")});
    EXPECT_EQ(run.status, 1);
    const QJsonObject json = Json(run);
    EXPECT_FALSE(json["stored"].toBool());
    // One each for the text, the binary bytes and the comet.
    EXPECT_EQ(json["skipped"].toInt(), 3);
    EXPECT_FALSE(json["error"].toString().isEmpty());
    EXPECT_TRUE(run.err.contains("lines skipped: 3")) << run.err.toStdString();
    EXPECT_EQ(Stored(), before);

    // Status 1 above means a file that was read but gave no orbit. A file that cannot be opened,
    // an absent file name and an unknown subcommand are status 2, and they too leave the store
    // alone.
    EXPECT_EQ(Run({"orbits", "import", Path("no-such-file.txt")}).status, 2);
    EXPECT_EQ(Run({"orbits", "import"}).status, 2);
    EXPECT_EQ(Run({"orbits", "forget"}).status, 2);
    EXPECT_EQ(Stored(), before);
}

TEST_F(OrbitsCommand, FindKnowsCometsAndAsteroidsByDesignationAndName)
{
    ASSERT_EQ(Run({"orbits", "import", OrbitSampleFile("comets-sample.txt")}).status, 0);
    ASSERT_EQ(Run({"orbits", "import", OrbitSampleFile("mpcorb-sample.txt")}).status, 0);
    const QStringList at{"--local", "2027-01-03T21:00:00", "--tz", "9", "--lon", "139:22", "--lat", "35:34"};
    const struct {
        const char* query;
        const char* kind;
    } cases[] = {{"C/2023 A3", "comet"}, {"Tsuchinshan-ATLAS", "comet"}, {"4 Vesta", "asteroid"}, {"Vesta", "asteroid"},
                 {"2P", "comet"},        {"(1) Ceres", "asteroid"}};
    for (const auto& c : cases) {
        const ProcessRun run = Run(QStringList{"find", c.query} + at);
        ASSERT_EQ(run.status, 0) << c.query << ": " << run.err.toStdString();
        const QJsonObject found = Json(run);
        EXPECT_EQ(found["kind"].toString(), c.kind) << c.query;
        // Only the presence of the fields is checked for every object; Vesta's values are checked
        // below.
        for (const char* field :
             {"mag", "ra", "dec", "alt", "az", "rise", "transit", "set", "sunDistance", "earthDistance"})
            EXPECT_TRUE(found.contains(field)) << c.query << " " << field;
    }
    // Vesta near opposition in Taurus: bright, high at 21:52, up all night.
    const QJsonObject vesta = Json(Run(QStringList{"find", "Vesta"} + at));
    EXPECT_NEAR(vesta["ra"].toDouble(), 74.6, 0.5);
    EXPECT_NEAR(vesta["dec"].toDouble(), 19.2, 0.5);
    EXPECT_NEAR(vesta["mag"].toDouble(), 7.0, 0.3);
    // Thirteen characters keep the date and the hour, so any minute from 21:00 to 21:59 passes.
    EXPECT_EQ(vesta["transit"].toString().left(13), "2027-01-03T21");
}

// An element set without physical sense (q = 1e-300 AU, a = 1e-120 AU)
// is refused by the import and by the stored file alike, so that no
// command finds, draws or sends a place that is no number.
TEST_F(OrbitsCommand, ElementsWithoutPhysicalSenseAreNeverFoundDrawnOrSent)
{
    QFile sample(OrbitSampleFile("comets-sample.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray poison = sample.readLine().trimmed();
    // Each replacement is exactly as wide as the field it overwrites, here nine characters, so the
    // columns after it do not shift.
    poison.replace(30, 9, "   1e-300");
    poison.replace(102, 8, "Poison  ");
    QFile asteroids(OrbitSampleFile("mpcorb-sample.txt"));
    ASSERT_TRUE(asteroids.open(QIODevice::ReadOnly));
    QByteArray tiny;
    // Stops with the Vesta line in tiny, its line end included; that is why only the comet line
    // gets a "\n" when the two are written.
    while (!asteroids.atEnd() && !tiny.contains("Vesta"))
        tiny = asteroids.readLine();
    tiny.replace(92, 11, "     1e-120");
    QFile file(Path("poison.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(poison + "\n" + tiny);
    file.close();
    const ProcessRun import = Run({"orbits", "import", Path("poison.txt")});
    EXPECT_EQ(import.status, 1) << import.out.toStdString();
    EXPECT_EQ(Json(import)["skipped"].toInt(), 2);
    EXPECT_FALSE(QFile::exists(Path("orbits.txt")));

    // The same lines written into the store by hand are left out on reading.
    ASSERT_TRUE(QFile::copy(Path("poison.txt"), Path("orbits.txt")));
    EXPECT_TRUE(Json(Run({"orbits", "list"}))["orbits"].toArray().isEmpty());
    for (const char* name : {"Poison", "Vesta"}) {
        const ProcessRun find = Run({"find", name, "--local", "2027-01-03T21:00:00", "--tz", "9"});
        EXPECT_EQ(find.status, 1) << name << find.out.toStdString();
        // Qt writes a number that is NaN or infinite as null in JSON, so the word would betray a
        // place that is no number.
        EXPECT_FALSE(find.out.contains("null")) << find.out.toStdString();
        const ProcessRun render = Run({"render", "--out", Path("chart.png"), "--size", "320x240", "--local",
                                       "2027-01-03T21:00:00", "--mode", "22", "--object", name});
        EXPECT_NE(render.status, 0) << name;
        EXPECT_FALSE(QFile::exists(Path("chart.png")));
    }
    ScopeSimulator simulator(ScopeSimulator::Options{});
    QString error;
    ASSERT_TRUE(simulator.OpenPseudoTerminal({}, error)) << error.toStdString();
    simulator.Start();
    const ProcessRun go = Run({"scope", "--port", simulator.PortName(), "goto", "--object", "Poison"});
    const QByteArray received = simulator.Log();
    simulator.Stop();
    EXPECT_EQ(go.status, 1) << go.err.toStdString();
    // In the LX200 protocol :Sr sets the target's right ascension. Its absence from the log shows
    // that the go-to ended before a target was sent.
    EXPECT_FALSE(received.contains(":Sr")) << received.toStdString();
}

TEST_F(OrbitsCommand, TheTelescopeSlewsToVesta)
{
    ASSERT_EQ(Run({"orbits", "import", OrbitSampleFile("mpcorb-sample.txt")}).status, 0);
    ScopeSimulator::Options options;
    // Fast enough that the slew hardly counts: 90 degrees take 0.3 s.
    options.slewDegPerSecond = 300.0;
    options.dateLinesDelayMs = 100;
    ScopeSimulator simulator(options);
    QString error;
    ASSERT_TRUE(simulator.OpenPseudoTerminal({}, error)) << error.toStdString();
    simulator.Start();
    const QString port = simulator.PortName();
    const ProcessRun go = Run({"scope", "--port", port, "goto", "--object", "Vesta"});
    ASSERT_EQ(go.status, 0) << go.err.toStdString();
    // The ISO text of a UTC time ends in Z. The first 19 characters are the date and time without
    // it, and --tz 0 says the same to find.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).left(19);
    const QJsonObject place =
        QJsonDocument::fromJson(RunProgram(NOKRA_CLI_BINARY, {"scope", "--port", port, "position"}).out).object();
    // Worked out moments after the go-to. Vesta moves far less than the 0.05 degrees allowed below
    // in that time.
    const QJsonObject found = Json(Run({"find", "Vesta", "--local", now, "--tz", "0"}));
    simulator.Stop();
    EXPECT_NEAR(place["ra"].toDouble(), found["ra"].toDouble(), 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), found["dec"].toDouble(), 0.05);
}

} // namespace
} // namespace nokra
