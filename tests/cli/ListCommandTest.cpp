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
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

QString ListSample(const char* name)
{
    return QDir(QStringLiteral(NOKRA_LIST_SAMPLES)).filePath(QString::fromLatin1(name));
}

class ListCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::copy(BundledSkyFile("nokra.dat"), Path("nokra.dat"))); }
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    ProcessRun Run(const QStringList& arguments) const
    {
        return RunProgram(NOKRA_CLI_BINARY, arguments + QStringList{"--data", Path("nokra.dat")});
    }
    static QJsonObject Json(const ProcessRun& run) { return QJsonDocument::fromJson(run.out).object(); }
    QByteArray Stored(const QString& list) const
    {
        QFile file(Path("lists/" + list + ".json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder_;
};

TEST_F(ListCommand, ImportsPlansAndPlots)
{
    for (const char* sample : {"messier30.skylist", "messier30.csv"}) {
        const ProcessRun run = Run({"list", "import", "Messier", ListSample(sample)});
        ASSERT_EQ(run.status, 0) << sample << ": " << run.err.toStdString();
        EXPECT_TRUE(Json(run)["notFound"].toArray().isEmpty()) << sample;
        EXPECT_EQ(Json(run)["entries"].toInt(), 30) << sample; // the second adds nothing new
    }
    const ProcessRun plan = Run({"plan", "Messier", "--date", "2026-12-14", "--zone", "Europe/Berlin", "--lat", "52:31",
                                 "--lon", "13:24", "--plot", Path("plan.png")});
    ASSERT_EQ(plan.status, 0) << plan.err.toStdString();
    const QJsonObject json = Json(plan);
    EXPECT_EQ(json["dusk"].toString(), "2026-12-14T18:00");
    EXPECT_EQ(json["dawn"].toString(), "2026-12-15T06:04");
    EXPECT_EQ(json["objects"].toArray().size(), 25);
    EXPECT_EQ(json["neverAbove"].toArray().size(), 5);
    const QJsonObject first = json["objects"].toArray().first().toObject();
    for (const char* field : {"name", "best", "altitude", "minutesAbove"})
        EXPECT_TRUE(first.contains(field)) << field;
    EXPECT_EQ(QImage(Path("plan.png")).size(), QSize(960, 600));
    // A higher altitude leaves more out.
    const QJsonObject high = Json(Run({"plan", "Messier", "--date", "2026-12-14", "--zone", "Europe/Berlin", "--lat",
                                       "52:31", "--lon", "13:24", "--min-alt", "60"}));
    EXPECT_LT(high["objects"].toArray().size(), 25);
    EXPECT_EQ(Run({"plan", "Messier", "--min-alt", "95"}).status, 2);
    EXPECT_EQ(Run({"plan", "Nothing"}).status, 1);
}

TEST_F(ListCommand, SeenExportsAsOalAndReadsBack)
{
    ASSERT_EQ(Run({"list", "create", "Tonight"}).status, 0);
    EXPECT_EQ(Run({"list", "create", "Tonight"}).status, 1);
    ASSERT_EQ(Run({"list", "add", "Tonight", "M", "42", "--note", "sword"}).status, 0);
    ASSERT_EQ(Run({"list", "add", "Tonight", "Jupiter"}).status, 0);
    EXPECT_EQ(Run({"list", "add", "Tonight", "Vulcan"}).status, 1);
    const ProcessRun seen = Run({"list", "seen", "Tonight", "M42", "--note", "the Trapezium", "--local",
                                 "2026-12-14T21:05:00", "--zone", "Europe/Berlin", "--lat", "52:31", "--lon", "13:24"});
    ASSERT_EQ(seen.status, 0) << seen.err.toStdString();
    const QJsonObject m42 = Json(seen)["entries"].toArray().first().toObject();
    EXPECT_EQ(m42["seen"]["time"].toString(), "2026-12-14T21:05:00+01:00");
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
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0]["name"].toString(), "M42");
    EXPECT_EQ(again[0]["seen"]["time"].toString(), "2026-12-14T21:05:00+01:00");
    EXPECT_EQ(again[0]["seen"]["note"].toString(), "the Trapezium");
    for (const char* file : {"list.csv", "list.skylist"}) {
        ASSERT_EQ(Run({"list", "export", "Tonight", Path(file)}).status, 0);
        const ProcessRun back = Run({"list", "import", QString("From") + file, Path(file)});
        ASSERT_EQ(back.status, 0) << back.err.toStdString();
        EXPECT_EQ(Json(back)["entries"].toInt(), 2) << file;
    }
    EXPECT_EQ(Json(Run({"list", "names"}))["lists"].toArray().size(), 4);
}

TEST_F(ListCommand, DamagedInputSaysWhyAndLosesNothing)
{
    ASSERT_EQ(Run({"list", "add", "Kept", "M31"}).status, 0);
    const QByteArray before = Stored("Kept");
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
        file.close();
        const ProcessRun run = Run({"list", "import", "Kept", Path(b.file)});
        EXPECT_EQ(run.status, 1) << b.file;
        EXPECT_TRUE(run.err.contains("unchanged")) << run.err.toStdString();
        EXPECT_EQ(Stored("Kept"), before) << b.file;
    }
    QFile huge(Path("huge.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(100 << 20)); // sparse
    huge.close();
    EXPECT_EQ(Run({"list", "import", "Kept", Path("huge.txt")}).status, 1);
    EXPECT_EQ(Stored("Kept"), before);
    // A damaged list file is named, and neither adding nor planning
    // touches it.
    QFile list(Path("lists/Kept.json"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(before.left(before.size() / 2));
    list.close();
    const ProcessRun show = Run({"list", "show", "Kept"});
    EXPECT_EQ(show.status, 1);
    EXPECT_TRUE(show.err.contains("Kept.json")) << show.err.toStdString();
    EXPECT_EQ(Run({"list", "add", "Kept", "M45"}).status, 1);
    EXPECT_EQ(Stored("Kept"), before.left(before.size() / 2));
    EXPECT_EQ(Run({"list", "show"}).status, 2);
    EXPECT_EQ(Run({"list", "export", "Kept", Path("x.csv"), "--format", "pdf"}).status, 1);
}

} // namespace
} // namespace nokra
