#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Appends the bundled catalogue to each call, so a test that needs another --data has to start the
// program itself.
ProcessRun Find(const QStringList& arguments)
{
    return RunProgram(NOKRA_CLI_BINARY,
                      QStringList{"find"} + arguments + QStringList{"--data", BundledSkyFile("nokra.dat")});
}

struct FoundCase {
    QStringList query;
    const char* name;
    const char* kind;
    // Null means that the program has to print a JSON null for the constellation.
    const char* constellation;
};

// The bundled sky, seen from Sagamihara at 21:00 local time on 14 December
// 2026 (+9 h).
TEST(FindCommand, PrintsTheBestMatchWithItsPlaceAndItsDay)
{
    const QStringList at{"--local", "2026-12-14T21:00:00", "--tz", "9"};
    for (const FoundCase& c : std::vector<FoundCase>{
             {{"alpha", "Ori"}, "ベテルギウス", "star", "Ori"}, // a star says its proper name
             {{"HR 2061"}, "ベテルギウス", "star", "Ori"},
             {{"M", "31"}, "M31", "deep-sky", "And"},
             {{"ngc7000"}, "NGC 7000", "deep-sky", "Cyg"},
             {{"Jupitor"}, "Jupitor", "planet", nullptr},
             {{"Orion"}, "Orion", "constellation", "Ori"},
             {{"NGC", "1999"}, "NGC 1999", "deep-sky", nullptr}, // from the deep catalogue
             {{"HIP", "1"}, "HIP 1", "star", nullptr},
             // A Messier object by its NGC number, a star by its HIP number.
             {{"NGC 224"}, "M31", "deep-sky", "And"},
             {{"NGC 1976"}, "M42", "deep-sky", "Ori"},
             {{"HIP 32349"}, "シリウス", "star", "CMa"},
             // Names users type: Jupiter's moons, a Bayer letter without the
             // superscript of its components (the brightest is found).
             {{"Io"}, "Io", "satellite", nullptr},
             {{"Callisto"}, "Callisto", "satellite", nullptr},
             {{"alpha", "Cen"}, "リギル・ケンタウルス", "star", "Cen"},
             {{"alpha", "Cru"}, "アクルックス", "star", "Cru"},
         }) {
        const ProcessRun run = Find(c.query + at);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err.toStdString();
        const QJsonObject found = QJsonDocument::fromJson(run.out).object();
        EXPECT_EQ(found["name"].toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(found["kind"].toString(), QString::fromUtf8(c.kind));
        if (c.constellation)
            EXPECT_EQ(found["constellation"].toString(), QString::fromUtf8(c.constellation));
        else
            EXPECT_TRUE(found["constellation"].isNull()) << c.name;
        for (const char* field : {"mag", "ra", "dec", "raDate", "decDate", "alt", "az", "rise", "transit", "set"})
            EXPECT_TRUE(found.contains(field)) << c.name << " " << field;
    }

    // Betelgeuse: J2000 88.79°, +7.41°; high in the east at 21:00, up since
    // dusk, culminating after midnight of this local day's start and
    // setting in the morning.
    const QJsonObject betelgeuse = QJsonDocument::fromJson(Find(QStringList{"58", "Ori"} + at).out).object();
    EXPECT_NEAR(betelgeuse["ra"].toDouble(), 88.79, 0.01);
    EXPECT_NEAR(betelgeuse["dec"].toDouble(), 7.41, 0.01);
    EXPECT_NEAR(betelgeuse["raDate"].toDouble(), 89.16, 0.02); // precessed by 27 years
    EXPECT_NEAR(betelgeuse["alt"].toDouble(), 39.0, 0.5);
    EXPECT_NEAR(betelgeuse["az"].toDouble(), 112.0, 0.5);
    // Rise and set by the almanac convention (-34'); the minute given is the
    // first at or after the event. PyEphem 4.1.4 (no refraction model,
    // horizon -0:34) gives transit 00:09:55, rise 17:42:51, set 06:33:02.
    EXPECT_EQ(betelgeuse["transit"].toString(), QStringLiteral("2026-12-14T00:10"));
    EXPECT_EQ(betelgeuse["rise"].toString(), QStringLiteral("2026-12-14T17:43"));
    EXPECT_EQ(betelgeuse["set"].toString(), QStringLiteral("2026-12-14T06:34"));

    // The same instant in New York's zone: the local day is another one.
    const QJsonObject inNewYork = QJsonDocument::fromJson(Find({"58", "Ori", "--local", "2026-12-14T21:00:00", "--zone",
                                                                "America/New_York", "--lon", "-74:0", "--lat", "40:43"})
                                                              .out)
                                      .object();
    EXPECT_TRUE(inNewYork["transit"].toString().startsWith("2026-12-14T00:"))
        << inNewYork["transit"].toString().toStdString();
}

// Io of date beside Jupiter: PyEphem 4.1.4, ephem.Io() computed at
// 2024/3/1 12:00:00 UT with epoch of date, g_ra 39.2324 deg, g_dec 14.3737
// deg (Jupiter 39.2598, 14.3828).
TEST(FindCommand, JupitersMoonsStandWhereTheyAre)
{
    const QJsonObject io =
        QJsonDocument::fromJson(Find({"Io", "--local", "2024-03-01T21:00:00", "--tz", "9"}).out).object();
    EXPECT_EQ(io["kind"].toString(), QStringLiteral("satellite"));
    EXPECT_NEAR(io["raDate"].toDouble(), 39.2324, 0.03);
    EXPECT_NEAR(io["decDate"].toDouble(), 14.3737, 0.02);
    EXPECT_EQ(
        io.keys(),
        QJsonDocument::fromJson(Find({"Jupiter", "--local", "2024-03-01T21:00:00", "--tz", "9"}).out).object().keys());
}

// A planet's magnitude is that of the instant (12:00 UT): PyEphem 4.1.4
// gives Mars -1.71 at its 2022 opposition and 1.50 in November 2023,
// Saturn 1.20 on the ring's edge-on day; Astronomy Engine 2.1.19 gives
// Mercury -0.30 at its 2024 March elongation (PyEphem -0.09).
TEST(FindCommand, APlanetsMagnitudeIsThatOfTheInstant)
{
    const struct {
        const char* body;
        const char* utc;
        double mag;
    } cases[] = {
        {"Mars", "2022-12-08T12:00:00", -1.71},
        {"Mars", "2023-11-18T12:00:00", 1.50},
        {"Saturn", "2025-03-23T12:00:00", 1.20},
        {"Mercury", "2024-03-24T12:00:00", -0.30},
    };
    for (const auto& c : cases) {
        const QJsonObject found = QJsonDocument::fromJson(Find({c.body, "--local", c.utc, "--tz", "0"}).out).object();
        EXPECT_NEAR(found["mag"].toDouble(), c.mag, 0.2) << c.body << " " << c.utc;
    }
}

// The sky turns with every second of the instant: 59 s later Sirius stands
// about 0.25 deg further west along its path.
TEST(FindCommand, TheInstantsSecondsTurnTheSky)
{
    const auto at = [](const char* local) {
        return QJsonDocument::fromJson(
                   Find({"Sirius", "--local", local, "--tz", "9", "--lon", "139:22", "--lat", "35:34"}).out)
            .object();
    };
    const QJsonObject whole = at("2024-03-01T21:00:00");
    const QJsonObject later = at("2024-03-01T21:00:59");
    const double turned =
        std::hypot(later["az"].toDouble() - whole["az"].toDouble(), later["alt"].toDouble() - whole["alt"].toDouble());
    EXPECT_GT(turned, 0.15) << whole["az"].toDouble() << " " << later["az"].toDouble();
    EXPECT_LT(turned, 0.35);
}

TEST(FindCommand, WithoutATimeItGivesThePlaceOfNowAndNoDay)
{
    const ProcessRun run = Find({"M42"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(run.out).object();
    // The values depend on the moment of the run, so only the presence of the fields can be
    // checked.
    EXPECT_TRUE(found.contains("raDate"));
    EXPECT_FALSE(found.contains("alt"));
    EXPECT_FALSE(found.contains("rise"));
}

TEST(FindCommand, NothingFoundIsStatusOneAndBadArgumentsStatusTwo)
{
    const ProcessRun nothing = Find({"Vulcan"});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_TRUE(nothing.err.contains("\"Vulcan\"")) << nothing.err.toStdString();
    EXPECT_TRUE(nothing.out.isEmpty());
    // A whole designation the data do not hold is nothing, never another
    // object whose number begins with it (HR 1 is fainter than the
    // catalogue's limit; HR 2491 is Sirius).
    for (const char* designation : {"HR 1", "HR 2", "HIP -1", "NGC 22"}) {
        const ProcessRun none = Find({designation});
        EXPECT_EQ(none.status, 1) << designation << ": " << none.out.toStdString();
        EXPECT_TRUE(none.out.isEmpty()) << designation;
    }
    EXPECT_EQ(Find({"Siri"}).status, 0); // a name still completes
    EXPECT_EQ(Find({}).status, 2);
    EXPECT_EQ(Find({"M31", "--local", "yesterday"}).status, 2);
    EXPECT_EQ(Find({"M31", "--zone", "Mars/Olympus"}).status, 2);
    EXPECT_EQ(RunProgram(NOKRA_CLI_BINARY, {"find", "M31", "--data", "/no/such/nokra.dat"}).status, 2);
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// The command line speaks as the window does: under an English desktop the
// sky's names are the English ones beside the catalogue, under C (and
// Japanese) the catalogue's own.
TEST(FindCommand, NamesFollowTheInterfaceLanguage)
{
    const auto findUnder = [](const char* lang, const QString& name) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", lang);
        env.insert("LC_ALL", lang);
        env.insert("LANGUAGE", "");
        process.setProcessEnvironment(env);
        process.start(NOKRA_CLI_BINARY, {"find", name, "--local", "2003-03-05T21:12:00", "--tz", "9", "--data",
                                         BundledSkyFile("nokra.dat")});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(
            process.exitCode(),
            QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("name").toString());
    };
    EXPECT_EQ(findUnder("en_US.UTF-8", QStringLiteral("Sirius")), std::make_pair(0, QStringLiteral("Sirius")));
    EXPECT_EQ(findUnder("C.UTF-8", QStringLiteral("シリウス")), std::make_pair(0, QStringLiteral("シリウス")));
    // The other language's names are found too, and the name said is the
    // star's in the interface's language.
    EXPECT_EQ(findUnder("ja_JP.UTF-8", QStringLiteral("Sirius")), std::make_pair(0, QStringLiteral("シリウス")));
    EXPECT_EQ(findUnder("C.UTF-8", QStringLiteral("sirius")), std::make_pair(0, QStringLiteral("シリウス")));
    EXPECT_EQ(findUnder("en_US.UTF-8", QStringLiteral("シリウス")), std::make_pair(0, QStringLiteral("Sirius")));
}

// A local time in a zone means one instant by the rule everywhere: the sky of
// a skipped, a repeated and an ordinary local time is that of the universal
// time the rule gives.
TEST(FindCommand, ALocalTimeInAZoneIsTheInstantTheRuleGives)
{
    const struct {
        const char* zone;
        const char* local;
        const char* universal;
    } cases[] = {
        {"Europe/Berlin", "2025-03-30T02:30:00", "2025-03-30T01:30:00"},
        {"Europe/Berlin", "2025-10-26T02:30:00", "2025-10-26T00:30:00"},
        {"Pacific/Apia", "2011-12-30T12:00:00", "2011-12-30T22:00:00"},
        {"Asia/Kathmandu", "1985-12-31T18:30:00", "1985-12-31T13:00:00"},
    };
    const auto sky = [](const QStringList& at) {
        const QJsonObject found = QJsonDocument::fromJson(Find(QStringList{"Jupitor"} + at).out).object();
        return std::make_pair(found["alt"].toDouble(-99), found["az"].toDouble(-99));
    };
    for (const auto& c : cases)
        EXPECT_EQ(sky({"--local", c.local, "--zone", c.zone}), sky({"--local", c.universal, "--tz", "0"}))
            << c.zone << " " << c.local;
}

// Rise, transit and set as an almanac gives them, in both hemispheres, in
// June at a high latitude and far south, against an independent ephemeris:
// PyEphem 4.1.4 (Debian python3-ephem), no refraction model, horizon -0:34,
// the Sun's and the Moon's upper limb, the Moon topocentric. The first
// event of each local day; within 2 minutes (the found minute is the first
// at or after the event).
TEST(FindCommand, RiseTransitAndSetAgreeWithAnIndependentEphemeris)
{
    const struct {
        const char *zone, *lon, *lat, *date, *body, *rise, *transit, *set;
    } cases[] = {
        {"Asia/Tokyo", "139:45", "35:41", "2025-12-21", "Sun", "2025-12-21T06:46:44", "2025-12-21T11:38:59",
         "2025-12-21T16:31:14"},
        {"Asia/Tokyo", "139:45", "35:41", "2025-12-21", "Moon", "2025-12-21T07:51:24", "2025-12-21T12:32:34",
         "2025-12-21T17:16:15"},
        {"Asia/Tokyo", "139:45", "35:41", "2025-12-21", "Jupitor", "2025-12-21T18:08:35", "2025-12-21T01:21:23",
         "2025-12-21T08:29:45"},
        {"Europe/Berlin", "13:24", "52:31", "2025-03-30", "Sun", "2025-03-30T06:45:10", "2025-03-30T13:10:46",
         "2025-03-30T19:37:27"},
        {"Europe/Berlin", "13:24", "52:31", "2025-03-30", "Moon", "2025-03-30T06:55:49", "2025-03-30T14:02:10",
         "2025-03-30T21:32:47"},
        {"Europe/Berlin", "13:24", "52:31", "2025-03-30", "Jupitor", "2025-03-30T09:18:11", "2025-03-30T17:31:38",
         "2025-03-30T00:48:20"},
        {"Australia/Sydney", "151:12", "-33:52", "2025-06-21", "Sun", "2025-06-21T07:00:03", "2025-06-21T11:56:57",
         "2025-06-21T16:53:52"},
        {"Australia/Sydney", "151:12", "-33:52", "2025-06-21", "Moon", "2025-06-21T01:56:43", "2025-06-21T07:35:19",
         "2025-06-21T13:05:33"},
        {"Australia/Sydney", "151:12", "-33:52", "2025-06-21", "Jupitor", "2025-06-21T07:12:47", "2025-06-21T12:08:11",
         "2025-06-21T17:03:34"},
        {"Atlantic/Reykjavik", "-21:56", "64:08", "2025-06-21", "Sun", "2025-06-21T02:55:38", "2025-06-21T13:29:36",
         "2025-06-21T00:03:20"},
        {"Atlantic/Reykjavik", "-21:56", "64:08", "2025-06-21", "Moon", "2025-06-21T01:11:24", "2025-06-21T09:33:06",
         "2025-06-21T18:44:48"},
        {"Atlantic/Reykjavik", "-21:56", "64:08", "2025-06-21", "Jupitor", "2025-06-21T03:17:41", "2025-06-21T13:39:18",
         "2025-06-21T00:03:51"},
        {"UTC", "0:00", "-72:00", "2025-03-20", "Sun", "2025-03-20T05:56:02", "2025-03-20T12:07:21",
         "2025-03-20T18:16:10"},
        {"UTC", "0:00", "-72:00", "2025-03-20", "Moon", nullptr, "2025-03-20T04:11:56", nullptr},
        {"UTC", "0:00", "-72:00", "2025-03-20", "Jupitor", nullptr, "2025-03-20T16:58:23", nullptr},
    };
    const auto near = [](const QJsonValue& ours, const char* reference) {
        if (reference == nullptr)
            return ours.isNull();
        const QDateTime found = QDateTime::fromString(ours.toString(), Qt::ISODate);
        const QDateTime expected = QDateTime::fromString(QString::fromLatin1(reference), Qt::ISODate);
        return found.isValid() && std::abs(expected.secsTo(found)) <= 120;
    };
    for (const auto& c : cases) {
        const ProcessRun run = Find({c.body, "--local", QStringLiteral("%1T12:00:00").arg(c.date), "--zone", c.zone,
                                     "--lon", c.lon, "--lat", c.lat});
        ASSERT_EQ(run.status, 0) << c.zone << " " << c.body << ": " << run.err.toStdString();
        const QJsonObject found = QJsonDocument::fromJson(run.out).object();
        const std::string what = std::string(c.zone) + " " + c.date + " " + c.body + ": " + run.out.toStdString();
        EXPECT_TRUE(near(found["rise"], c.rise)) << what;
        EXPECT_TRUE(near(found["transit"], c.transit)) << what;
        EXPECT_TRUE(near(found["set"], c.set)) << what;
    }
}

// A data file beside the catalogue that is refused is said, not dropped
// without a word: the command answers from what it has and says why.
TEST(FindCommand, ARefusedFileBesideTheCatalogueIsSaid)
{
    const auto findIn = [](const QString& folder, const QString& name, const QString& dataHome = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", "en_US.UTF-8");
        env.insert("LC_ALL", "en_US.UTF-8");
        env.insert("LANGUAGE", "");
        if (!dataHome.isEmpty())
            env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(NOKRA_CLI_BINARY, {"find", name, "--data", QDir(folder).filePath("nokra.dat")});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    const struct {
        const char* what;
        std::function<bool(const QDir&)> spoil;
        const char* query;
        int status;
        const char* said;
    } cases[] = {
        {"a names file with an index past the catalogue",
         [](const QDir& d) {
             QFile names(d.filePath("nokranames_en.txt"));
             return names.open(QIODevice::WriteOnly) && names.write("NOKRA-NAMES 1 en\n3\n7\tSirius\n") > 0;
         },
         "Sirius", 1, "the English names are not used"},
        {"a folder in the deep catalogue's place", [](const QDir& d) { return d.mkdir("nokradeep.dat"); }, "NGC 1999",
         1, "the deep catalogue is not used: "},
        {"a link to /dev/zero in the deep catalogue's place",
         [](const QDir& d) { return QFile::link("/dev/zero", d.filePath("nokradeep.dat")); }, "NGC 1999", 1,
         "not a regular file"},
        {"a deep catalogue over 64 MiB",
         [](const QDir& d) {
             QFile deep(d.filePath("nokradeep.dat"));
             return deep.open(QIODevice::WriteOnly) && deep.resize(64LL * 1024 * 1024 + 1);
         },
         "NGC 1999", 1, "larger than 64 MiB"},
        {"a damaged deep catalogue",
         [](const QDir& d) {
             QFile deep(d.filePath("nokradeep.dat"));
             return deep.open(QIODevice::WriteOnly) && deep.write("NOKRADEEP and nothing more") > 0;
         },
         "M42", 0, "the deep catalogue is not used: "},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const char* name : {"nokra.dat", "nokranames_en.txt"})
            ASSERT_TRUE(QFile::copy(BundledSkyFile(name), dir.filePath(name)));
        ASSERT_TRUE(c.spoil(QDir(dir.path()))) << c.what;
        const auto [status, said] = findIn(dir.path(), c.query);
        EXPECT_EQ(status, c.status) << c.what << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << c.what << ": " << said.toStdString();
        EXPECT_EQ(said.count(QStringLiteral(" not used: ")), 1) << c.what << ": " << said.toStdString();
    }

    // A translation of its 16-byte header alone is no translation.
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("nokra/translations"));
    QFile qm(home.filePath("nokra/translations/nokra_en.qm"));
    ASSERT_TRUE(qm.open(QIODevice::WriteOnly));
    qm.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    qm.close();
    const auto [status, said] = findIn(QFileInfo(BundledSkyFile("nokra.dat")).path(), "Sirius", home.path());
    EXPECT_TRUE(said.contains("holds no texts")) << said.toStdString();
}

} // namespace
} // namespace nokra
