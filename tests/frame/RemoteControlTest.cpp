// The remote control end to end: the real window program on a private
// session bus, driven by gdbus as a user's script would.
#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// Runs script under dbus-run-session with $NOKRA set to the window program,
// started in the background and waited for on the bus; extra holds
// variables of the program's environment of the test's own (TZ, folders).
ProcessRun RunOnPrivateBus(const QString& script, const QList<QPair<QString, QString>>& extra = {})
{
    const QString prologue = R"(
set -u
"$NOKRA" & pid=$!
call() { gdbus call --session --dest org.kov.Nokra --object-path /Nokra --method "org.kov.Nokra.$@"; }
for i in $(seq 100); do call State >/dev/null 2>&1 && break; sleep 0.1; done
)";
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NOKRA", NOKRA_BINARY);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : extra)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.start("dbus-run-session",
                  {"--", "bash", "-c", prologue + script + "\nkill $pid; wait $pid 2>/dev/null; exit 0\n"});
    ProcessRun run;
    if (process.waitForFinished(60000)) {
        run.status = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
    }
    return run;
}

// The lines a script printed: gdbus's replies and the script's own. The hint
// on the signature gdbus adds after each error is not a reply.
QStringList Replies(const ProcessRun& run)
{
    QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith("(According to introspection data"); });
    return lines;
}

QJsonObject StateFrom(const QString& line)
{
    // gdbus prints ('{...}',), or ("{...}",) with its quotes escaped when
    // the text holds a single quote.
    const int open = line.indexOf('{');
    const int close = line.lastIndexOf('}');
    QString json = line.mid(open, close - open + 1);
    if (line.startsWith(QLatin1String("(\"")))
        json.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The State() replies among a script's lines.
QList<QJsonObject> StatesOf(const ProcessRun& run)
{
    QList<QJsonObject> states;
    for (const QString& line : Replies(run))
        if (line.contains("\"mode\""))
            states << StateFrom(line);
    return states;
}

// "Name(in-types)->(out-types)" for every method of org.kov.Nokra.
QStringList Methods(const QByteArray& xml)
{
    QStringList methods;
    QXmlStreamReader reader(xml);
    bool inInterface = false;
    QString name, in, out;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"interface")
            inInterface = reader.attributes().value("name") == u"org.kov.Nokra";
        if (!inInterface)
            continue;
        if (reader.isStartElement() && reader.name() == u"method") {
            name = reader.attributes().value("name").toString();
            in.clear();
            out.clear();
        } else if (reader.isStartElement() && reader.name() == u"arg") {
            (reader.attributes().value("direction") == u"out" ? out : in) += reader.attributes().value("type");
        } else if (reader.isEndElement() && reader.name() == u"method") {
            methods << name + "(" + in + ")->(" + out + ")";
        }
    }
    methods.sort();
    return methods;
}

TEST(RemoteControlTest, CommandSwitchesTheRunningWindowAndStateReportsIt)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call State
call Command 32806
for i in $(seq 300); do call State | grep -q '"mode":1,' && break; sleep 0.1; done
call State
call Command 99999
call Command 32908
call SetLocalTime 2003-02-30T00:00:00 || echo "refused"
call SetLocalTime 2003-03-21T21:00:00
call SetPlace 135:00 95:00 9 || echo "refused"
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 8) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(StateFrom(lines[0])["mode"].toInt(), 0);
    EXPECT_EQ(lines[1], "(true,)");
    const QJsonObject polar = StateFrom(lines[2]);
    EXPECT_EQ(polar["mode"].toInt(), 1);
    EXPECT_TRUE(polar["checked"].toArray().contains(32806));
    EXPECT_EQ(lines[3], "(false,)"); // unknown number
    EXPECT_EQ(lines[4], "(false,)"); // no handler anywhere
    EXPECT_EQ(lines[5], "refused");
    EXPECT_TRUE(run.err.contains("no such date")) << run.err.toStdString();
    EXPECT_EQ(lines[6], "()");
    EXPECT_EQ(lines[7], "refused");
    EXPECT_TRUE(run.err.contains("latitude")) << run.err.toStdString();
}

// "Now" is the system clock's UTC plus the place's time difference, whatever
// zone the system runs in: the default place (+9 h) shows the same local time
// at start and after "Set Now" under UTC, New York's zone and Tokyo's.
TEST(RemoteControlTest, TheStartingInstantIsThePlacesTimeWhateverTheSystemZone)
{
    // A settings file of earlier starts: no first start takes the zone's city.
    QTemporaryDir config;
    QDir().mkpath(config.filePath("KOV"));
    QFile settings(config.filePath("KOV/Nokra.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[SETTING]\nJISA=9\n");
    settings.close();
    for (const QString zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
        const ProcessRun run = RunOnPrivateBus("call State\ncall Command 32777\ncall State\n",
                                               {{"TZ", zone}, {"XDG_CONFIG_HOME", config.path()}});
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
        // Compared as wall-clock readings: the program shows seconds.
        const QDateTime low = QDateTime(before.date(), before.time()).addSecs(-1);
        const QDateTime high = QDateTime(after.date(), after.time()).addSecs(1);
        for (const QString& line : {lines[0], lines[2]}) { // at start, after "Set Now"
            const QJsonObject state = StateFrom(line);
            const QDateTime shown = QDateTime::fromString(state["local"].toString(), Qt::ISODate);
            ASSERT_TRUE(shown.isValid()) << run.out.toStdString();
            const QDateTime reading(shown.date(), shown.time());
            EXPECT_GE(reading, low) << zone.toStdString() << " " << line.toStdString();
            EXPECT_LE(reading, high) << zone.toStdString() << " " << line.toStdString();
            EXPECT_EQ(state["tz"].toInt(), 9);
        }
    }
}

// A first start (no settings file) takes the place from the system's zone.
TEST(RemoteControlTest, AFirstStartObservesFromTheSystemsZone)
{
    struct Case {
        const char* zone;
        const char* place;
        const char* placeZone;
        const char* lon;
        const char* lat;
    };
    const Case cases[] = {
        {"Europe/Berlin", "Berlin", "Europe/Berlin", "13:25", "52:31"},
        {"UTC", "神奈川県相模原市", "", "139:22", "35:34"},
        {"Asia/Tokyo", "神奈川県相模原市", "", "139:22", "35:34"},
    };
    for (const Case& c : cases) {
        QTemporaryDir config;
        const ProcessRun run = RunOnPrivateBus("call State\n", {{"TZ", c.zone}, {"XDG_CONFIG_HOME", config.path()}});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject state = StateFrom(QString::fromUtf8(run.out));
        EXPECT_EQ(state["place"].toString(), QString::fromUtf8(c.place)) << c.zone;
        EXPECT_EQ(state["zone"].toString(), c.placeZone) << c.zone;
        EXPECT_EQ(state["lon"].toString(), c.lon) << c.zone;
        EXPECT_EQ(state["lat"].toString(), c.lat) << c.zone;
        EXPECT_EQ(run.err.contains("taken from the system's time zone"), std::string_view(c.placeZone) != "")
            << run.err.toStdString();
    }
}

TEST(RemoteControlTest, AZoneIsSetKeepingTheShownTimeAndAPlaceByItsDifferenceClearsIt)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetLocalTime 2026-07-01T12:00:00
call SetZone Europe/Berlin
call State
call SetZone Mars/Olympus_Mons 2>&1 || echo refused
call SetLocalTime 2026-12-01T12:00:00
call State
call SetPlace 13:24 52:31 1
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_GE(lines.size(), 9) << run.out.toStdString();
    const QJsonObject summer = StateFrom(lines[2]);
    EXPECT_EQ(summer["zone"].toString(), "Europe/Berlin");
    EXPECT_EQ(summer["local"].toString(), "2026-07-01T12:00:00"); // the shown time stays
    EXPECT_EQ(summer["utcOffsetMinutes"].toInt(), 120);
    // The whole hours of the zone's offset now, for the readers of JISA.
    EXPECT_EQ(summer["tz"].toInt(), QTimeZone("Europe/Berlin").offsetFromUtc(QDateTime::currentDateTimeUtc()) / 3600);
    EXPECT_TRUE(lines[3].contains("InvalidArgs: unknown time zone: Mars/Olympus_Mons")) << lines[3].toStdString();
    EXPECT_EQ(lines[4], "refused");
    const QJsonObject winter = StateFrom(lines[6]);
    EXPECT_EQ(winter["zone"].toString(), "Europe/Berlin"); // the refusal changed nothing
    EXPECT_EQ(winter["utcOffsetMinutes"].toInt(), 60);
    const QJsonObject placed = StateFrom(lines[8]);
    EXPECT_EQ(placed["zone"].toString(), "");
    EXPECT_EQ(placed["utcOffsetMinutes"].toInt(), 60);
}

TEST(RemoteControlTest, RefusalsAnswerAsTheInterfaceStates)
{
    QTemporaryDir other;
    const ProcessRun run = RunOnPrivateBus(QString(R"(
call Command 65536
call Command 4294967295
call SaveFrame ''
call SaveFrame /nonexistent/folder/frame.png
call SaveFrame /dev/full
call SetLocalTime 2003-13-01T00:00:00 2>&1 || echo refused
call SetPlace 190:00 35:00 9 2>&1 || echo refused
call SetPlace 139:22 35:34 13 2>&1 || echo refused
call Command 32778
for i in $(seq 300); do call State | grep -q '"autoUpdate":true' && break; sleep 0.1; done
call SetLocalTime 2003-03-21T21:00:00 2>&1 || echo refused
# A second window, with folders of its own, finds the name taken.
HOME='%1' XDG_CONFIG_HOME='%1/config' XDG_DATA_HOME='%1/data' XDG_RUNTIME_DIR='%1' NOKRA_TRACE=1 "$NOKRA" 2>'%1/err.txt' & second=$!
for i in $(seq 300); do grep -q 'first frame' '%1/err.txt' && break; sleep 0.1; done
kill $second; wait $second 2>/dev/null
cat '%1/err.txt'
)")
                                               .arg(other.path()));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList lines = Replies(run);
    ASSERT_GE(lines.size(), 14) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(lines[0], "(false,)"); // above 65535
    EXPECT_EQ(lines[1], "(false,)");
    EXPECT_EQ(lines[2], "(false,)"); // no path
    EXPECT_EQ(lines[3], "(false,)"); // a folder that is not there
    ASSERT_EQ(lines.takeAt(4), "(false,)"); // a device that takes nothing
    const QString invalid = "GDBus.Error:org.freedesktop.DBus.Error.InvalidArgs: ";
    EXPECT_TRUE(lines[4].contains(invalid)) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "refused");
    EXPECT_TRUE(lines[6].contains(invalid + "longitude")) << lines[6].toStdString();
    EXPECT_EQ(lines[7], "refused");
    EXPECT_TRUE(lines[8].contains(invalid + "time difference 13 is outside -12..12 hours")) << lines[8].toStdString();
    EXPECT_EQ(lines[9], "refused");
    EXPECT_EQ(lines[10], "(true,)"); // automatic update on
    EXPECT_TRUE(lines[11].contains(invalid + "the time follows the clock while \"Auto update\" is on"))
        << lines[11].toStdString();
    EXPECT_EQ(lines[12], "refused");
    EXPECT_TRUE(run.out.contains("cannot own org.kov.Nokra on the session bus")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("running without the remote control"));
}

TEST(RemoteControlTest, AnExitThatCannotSaveTheSettingsSaysSoAndLeavesNoEmptyHistory)
{
    // A folder takes the settings file's place while the window runs (a
    // read-only folder would not stop a test run as root); "exit program"
    // then cannot write the settings file.
    QTemporaryDir home;
    const QString script = QString(R"(
kill $pid; wait $pid 2>/dev/null
export XDG_CONFIG_HOME='%1/config' XDG_DATA_HOME='%1/data' HOME='%1'
mkdir -p "$XDG_CONFIG_HOME/KOV" "$XDG_DATA_HOME/nokra"
"$NOKRA" 2>'%1/err.txt' & pid=$!
for i in $(seq 100); do call State >/dev/null 2>&1 && break; sleep 0.1; done
rm -f "$XDG_CONFIG_HOME/KOV/Nokra.ini"; mkdir "$XDG_CONFIG_HOME/KOV/Nokra.ini"
call Command 32806 >/dev/null
call Command 57665 >/dev/null
for i in $(seq 50); do grep -q 'could not be saved' '%1/err.txt' && break; sleep 0.1; done
kill $pid
ls "$XDG_DATA_HOME/nokra"
)")
                               .arg(home.path());
    const ProcessRun run = RunOnPrivateBus(script);
    QFile err(home.filePath("err.txt"));
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    const QString printed = QString::fromUtf8(err.readAll());
    EXPECT_TRUE(printed.contains("could not be saved")) << printed.toStdString();
    EXPECT_FALSE(QString::fromUtf8(run.out).contains(QStringLiteral("望遠鏡導入履歴.txt"))) << run.out.toStdString();
}

// A local time given over the bus follows the place's rule: one the spring
// change skips is the instant the offset before the change gives, shown as
// its existing local time; one the autumn change repeats is its first pass.
TEST(RemoteControlTest, ALocalTimeAClockChangeSkipsOrRepeatsFollowsTheRule)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetZone Europe/Berlin
call SetLocalTime 2025-03-30T02:30:00
call State
call SetLocalTime 2025-10-26T02:30:00
call State
call SetLocalTime 2025-10-26T03:30:00
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QJsonObject> states = StatesOf(run);
    ASSERT_EQ(states.size(), 3) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(states[0]["local"].toString(), "2025-03-30T03:30:00");
    EXPECT_EQ(states[0]["utcOffsetMinutes"].toInt(), 120);
    EXPECT_EQ(states[1]["local"].toString(), "2025-10-26T02:30:00");
    EXPECT_EQ(states[1]["utcOffsetMinutes"].toInt(), 120); // CEST, the first pass
    EXPECT_EQ(states[2]["utcOffsetMinutes"].toInt(), 60);
}

// A step ("rotate", three minutes) across the autumn change moves on in
// universal time: from 02:57 CEST the next instant is 02:00 CET, and the one
// after 02:03 CET, never an hour back.
TEST(RemoteControlTest, StepsThroughTheRepeatedHourMoveOnInUniversalTime)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetZone Europe/Berlin
call SetLocalTime 2025-10-26T02:57:00
call State
call Command 32839
call State
call Command 32839
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QJsonObject> states = StatesOf(run);
    ASSERT_EQ(states.size(), 3) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(states[0]["utcOffsetMinutes"].toInt(), 120);
    EXPECT_EQ(states[1]["local"].toString(), "2025-10-26T02:00:00");
    EXPECT_EQ(states[1]["utcOffsetMinutes"].toInt(), 60);
    EXPECT_EQ(states[2]["local"].toString(), "2025-10-26T02:03:00");
    EXPECT_EQ(states[2]["utcOffsetMinutes"].toInt(), 60);
}

// Find over the bus does what choosing the name in "Find..." does: on the
// evening of 2003-03-21 Jupiter stands high, and the zoom view turns to it.
TEST(RemoteControlTest, FindTurnsTheZoomViewToAnObjectByName)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetLocalTime 2003-03-21T21:00:00
call Find Vulcan
pad=$(printf %100000s)
call Find "Jupitor$pad" 2>&1 || echo refused
call Find Jupitor
for i in $(seq 300); do call State | grep -q '"mode":22,' && break; sleep 0.1; done
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_GE(lines.size(), 6) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(lines[1], "(false,)"); // nothing has that name
    // No name is that long, though spaces are ignored in names: refused.
    EXPECT_TRUE(lines[2].contains("InvalidArgs: name must be 0 to 256 characters long")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "refused");
    EXPECT_EQ(lines[4], "(true,)");
    EXPECT_EQ(StateFrom(lines.last())["mode"].toInt(), 22);
}

// The window speaks the desktop's language: English under an English
// locale, the system's own texts byte for byte under Japanese and C, and the
// remote control says which and hands out the texts as shown.
TEST(RemoteControlTest, StateAndCommandTextsFollowTheInterfaceLanguage)
{
    const struct {
        const char* lang;
        const char* language;
        const char* setNowLabel;
        const char* colourText;
        const char* slewText;
    } cases[] = {
        {"en_US.UTF-8", "en", "Current time", "Colour selection", "Slew"},
        {"ja_JP.UTF-8", "ja", "現在時刻", "coloer selection", "Srew"},
        {"C.UTF-8", "C", "現在時刻", "coloer selection", "Srew"},
    };
    for (const auto& c : cases) {
        const ProcessRun run = RunOnPrivateBus(R"(
call State
call CommandTexts
)",
                                               {{"LANG", c.lang}, {"LC_ALL", c.lang}, {"LANGUAGE", ""}});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QStringList lines = Replies(run);
        ASSERT_GE(lines.size(), 2) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(StateFrom(lines[0])["language"].toString(), QString::fromLatin1(c.language)) << c.lang;
        const QJsonObject texts = StateFrom(lines[1]);
        EXPECT_EQ(texts["32777"].toObject()["label"].toString(), QString::fromUtf8(c.setNowLabel)) << c.lang;
        EXPECT_EQ(texts["32823"].toObject()["text"].toString(), QString::fromUtf8(c.colourText)) << c.lang;
        EXPECT_EQ(texts["32870"].toObject()["text"].toString(), QString::fromUtf8(c.slewText)) << c.lang;
    }
}

// The eyepiece tools from outside: a field of the equipment, the zoom view
// turned half round, and the view pointed at a place; values the window
// cannot take are answered false and change nothing.
TEST(RemoteControlTest, SetsTheFieldTheOrientationAndWhereTheZoomViewPoints)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetField Telrad
call SetField "No such eyepiece"
call SetOrientation inverted
call SetOrientation upside-down
call PointAt 68.34 71.86 200
call PointAt 400 71.86 200
call PointAt 68.34 71.86 901
call State
call SetField ""
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_EQ(lines.size(), 10) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(lines.mid(0, 7),
              (QStringList{"(true,)", "(false,)", "(true,)", "(false,)", "(true,)", "(false,)", "(false,)"}));
    const QJsonObject state = StateFrom(lines[7]);
    EXPECT_EQ(state["mode"].toInt(), 22);
    EXPECT_EQ(state["field"].toString(), "Telrad");
    EXPECT_EQ(state["orientation"].toString(), "inverted");
    EXPECT_EQ(StateFrom(lines[9])["field"].toString(), "");
}

// The zoom view's width in degrees from outside: past the navigator's 900 on
// the window's chart, which is larger than the handheld's; a width that is
// no number or beyond what the chart can show is refused as an invalid
// argument and changes nothing.
TEST(RemoteControlTest, SetsTheViewsWidthInDegreesAndRefusesWhatTheChartCannotShow)
{
    const ProcessRun run = RunOnPrivateBus(R"(
call SetViewWidth 0.25
call State
call SetViewWidth nan 2>&1 || echo refused
call SetViewWidth 0.001 2>&1 || echo refused
call SetViewWidth 1000 2>&1 || echo refused
call SetViewWidth 0.0 2>&1 || echo refused
call State
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_EQ(lines.size(), 11) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(lines[0], "(true,)");
    const QJsonObject state = StateFrom(lines[1]);
    EXPECT_EQ(state["mode"].toInt(), 22);
    EXPECT_GT(state["zoom"].toInt(), 900);
    EXPECT_NEAR(state["viewWidth"].toDouble(), 0.25, 0.25 * 0.02);
    const QString invalid = "GDBus.Error:org.freedesktop.DBus.Error.InvalidArgs: ";
    for (int i = 2; i < 10; i += 2) {
        EXPECT_TRUE(lines[i].contains(invalid + "the view's width must be")) << lines[i].toStdString();
        EXPECT_EQ(lines[i + 1], "refused");
    }
    EXPECT_EQ(StateFrom(lines[10])["zoom"], state["zoom"]);
}

// An observing list filled and marked from outside, stored beside the
// window's catalogue; refusals say why.
TEST(RemoteControlTest, AddsToAListAndMarksSeenWhereTheWindowStands)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("sky")) && CopyBundledData(home.filePath("sky")));
    QDir().mkpath(home.filePath("config/KOV"));
    QFile ini(home.filePath("config/KOV/Nokra.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[NOKRA]\nNOKRA_DATA=%1\n").arg(home.filePath("sky/nokra.dat")).toUtf8());
    ini.close();
    const QString script = QString(R"(
kill $pid; wait $pid 2>/dev/null
export XDG_CONFIG_HOME='%1/config' XDG_DATA_HOME='%1/data' HOME='%1'
"$NOKRA" & pid=$!
for i in $(seq 100); do call State >/dev/null 2>&1 && break; sleep 0.1; done
call AddToList Winter M42
call AddToList Winter Betelgeuse
call AddToList Winter Vulcan
call MarkSeen Winter M42 "the Trapezium"
call MarkSeen Winter M45 ""
)")
                               .arg(home.path());
    const ProcessRun run = RunOnPrivateBus(script);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString() << run.err.toStdString(); // the refusals are errors
    EXPECT_EQ(lines, (QStringList{"(true,)", "(true,)", "(true,)"}));
    EXPECT_TRUE(run.err.contains("Vulcan")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("M45")) << run.err.toStdString();
    QFile list(home.filePath("sky/lists/Winter.json"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(list.readAll()).object()["entries"].toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]["name"].toString(), "M42");
    EXPECT_EQ(entries[0]["seen"]["note"].toString(), "the Trapezium");
    EXPECT_FALSE(entries[0]["seen"]["time"].toString().isEmpty());
    EXPECT_TRUE(entries[1]["seen"].isUndefined());
}

// A place set by its coordinates alone is logged by them, one set with a
// name by that name; a note past 4,000 characters is refused.
TEST(RemoteControlTest, SeenFromAPlaceIsLoggedUnderThatPlacesName)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("sky")) && CopyBundledData(home.filePath("sky")));
    QDir().mkpath(home.filePath("config/KOV"));
    QFile ini(home.filePath("config/KOV/Nokra.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[NOKRA]\nNOKRA_DATA=%1\n").arg(home.filePath("sky/nokra.dat")).toUtf8());
    ini.close();
    const QString script = QString(R"script(
kill $pid; wait $pid 2>/dev/null
export XDG_CONFIG_HOME='%1/config' XDG_DATA_HOME='%1/data' HOME='%1'
"$NOKRA" & pid=$!
for i in $(seq 100); do call State >/dev/null 2>&1 && break; sleep 0.1; done
call SetPlace -- -70:-24 -24:-37 -4
call State
call AddToList Paranal M42
call MarkSeen Paranal M42 ""
call SetPlaceNamed -- -70:-24 -24:-37 -4 "Cerro Paranal"
call AddToList Paranal M45
call MarkSeen Paranal M45 ""
call MarkSeen Paranal M45 "$(yes x | head -n 4001 | tr -d '\n')" || echo refused
call SetPlaceNamed -- -70:-24 -24:-37 -4 "" || echo refused
)script")
                               .arg(home.path());
    const ProcessRun run = RunOnPrivateBus(script);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QJsonObject> states = StatesOf(run);
    ASSERT_EQ(states.size(), 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(states[0]["place"].toString(), "-24.62, -70.40");
    EXPECT_EQ(Replies(run).count("refused"), 2) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("4000")) << run.err.toStdString();
    QFile list(home.filePath("sky/lists/Paranal.json"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(list.readAll()).object()["entries"].toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]["seen"]["site"].toString(), "-24.62, -70.40");
    EXPECT_EQ(entries[1]["seen"]["site"].toString(), "Cerro Paranal");
    EXPECT_EQ(entries[1]["seen"]["note"].toString(), "");
}

// nokra-cli and the window add to one list at the same moment: every add
// lands, each change made under the list's lock on the file as it is.
TEST(RemoteControlTest, AddsFromTheCommandLineAndTheBusAtOnceAllLand)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("sky")) && CopyBundledData(home.filePath("sky")));
    QDir().mkpath(home.filePath("config/KOV"));
    QFile ini(home.filePath("config/KOV/Nokra.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[NOKRA]\nNOKRA_DATA=%1\n").arg(home.filePath("sky/nokra.dat")).toUtf8());
    ini.close();
    const QString script = QString(R"(
kill $pid; wait $pid 2>/dev/null
export XDG_CONFIG_HOME='%1/config' XDG_DATA_HOME='%1/data' HOME='%1'
"$NOKRA" & pid=$!
for i in $(seq 100); do call State >/dev/null 2>&1 && break; sleep 0.1; done
( for i in $(seq 1 50); do "$NOKRA_CLI" list add Shared "M$i" --data '%1/sky/nokra.dat' >/dev/null || echo "cli M$i failed"; done ) &
cli=$!
( for i in $(seq 51 100); do call AddToList Shared "M$i" >/dev/null || echo "bus M$i failed"; done ) &
bus=$!
wait $cli $bus
)")
                               .arg(home.path());
    const ProcessRun run = RunOnPrivateBus(script, {{"NOKRA_CLI", NOKRA_CLI_BINARY}});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(Replies(run).isEmpty()) << run.out.toStdString() << run.err.toStdString();
    QFile list(home.filePath("sky/lists/Shared.json"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(list.readAll()).object()["entries"].toArray();
    EXPECT_EQ(entries.size(), 100);
}

// Arguments outside their bounds are refused before anything is done, from
// a plain D-Bus client, each with its reason; the window goes on answering.
TEST(RemoteControlTest, EveryMethodChecksItsArgumentsAndSaysWhy)
{
    const ProcessRun run = RunOnPrivateBus(R"(
long=$(printf 'x%.0s' $(seq 300))
path=$(printf 'p%.0s' $(seq 5000))
refuse() { call "$@" 2>&1 | grep -o 'InvalidArgs: .*' || echo "not refused: $*"; }
refuse Tap -- -2147483648 0
refuse Tap 2147483647 2147483647
refuse Hold -- -1 10
refuse Hold 10 100000
refuse Tap 100000 10
refuse Find "$long"
refuse AddToList Winter "$long"
refuse AddToList "$long" M45
refuse MarkSeen Winter "$long" ''
refuse SetField "$long"
refuse SetOrientation "$long"
refuse SetLocalTime "$long"
refuse SetPlace "$long" 35:00 9
refuse SetZone "$long"
refuse SaveFrame "$path"
refuse PointAt nan 45 100
refuse PointAt 180 inf 100
call Tap 10 10
call Hold 10 10
call PointAt 400 45 100
call State | grep -o '"mode":[0-9]*'
)");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Replies(run);
    ASSERT_EQ(lines.size(), 21) << run.out.toStdString() << run.err.toStdString();
    const char* const reasons[] = {
        "x must be from 0 to ",
        "x must be from 0 to ",
        "x must be from 0 to ",
        "y must be from 0 to ",
        "x must be from 0 to ",
        "name must be 0 to 256 characters long: 300 given",
        "object must be 0 to 256 characters long: 300 given",
        "list must be 0 to 256 characters long: 300 given",
        "object must be 0 to 256 characters long: 300 given",
        "name must be 0 to 256 characters long: 300 given",
        "orientation must be 0 to 64 characters long: 300 given",
        "local must be 0 to 64 characters long: 300 given",
        "lon must be 0 to 64 characters long: 300 given",
        "zone must be 0 to 64 characters long: 300 given",
        "path must be 0 to 4096 characters long: 5000 given",
        "azimuth must be a finite number: nan",
        "altitude must be a finite number: inf",
    };
    for (int i = 0; i < 17; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("InvalidArgs: ") + reasons[i])) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].contains(": -2147483648")) << lines[0].toStdString();
    // Inside the window, and a finite angle out of range, as before.
    EXPECT_EQ(lines[17], "()");
    EXPECT_EQ(lines[18], "()");
    EXPECT_EQ(lines[19], "(false,)");
    EXPECT_TRUE(lines[20].startsWith("\"mode\":")) << lines[20].toStdString();
}

TEST(RemoteControlTest, ServesExactlyTheInterfaceItsDescriptionFileStates)
{
    QTemporaryDir dir;
    qputenv("TMPDIR_FRAME", dir.filePath("frame.png").toUtf8());
    const ProcessRun run = RunOnPrivateBus(R"(
call SaveFrame "$TMPDIR_FRAME"
gdbus introspect --xml --session --dest org.kov.Nokra --object-path /Nokra > "$TMPDIR_FRAME.xml"
)");
    qunsetenv("TMPDIR_FRAME");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("(true,)")) << run.out.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("frame.png")).isNull());

    QFile served(dir.filePath("frame.png.xml"));
    QFile described(NOKRA_DBUS_XML);
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    ASSERT_TRUE(described.open(QIODevice::ReadOnly));
    const QStringList expected = Methods(described.readAll());
    EXPECT_EQ(expected.size(), 17);
    EXPECT_EQ(Methods(served.readAll()), expected);
}

TEST(RemoteControlTest, WithoutASessionBusTheWindowRunsAndSaysSoOnce)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("NOKRA_TRACE", "1");
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(NOKRA_BINARY, {});
    ASSERT_TRUE(process.waitForStarted());
    // Its first frame is drawn, and it still runs then.
    QByteArray err;
    while (!err.contains("first frame") && process.state() == QProcess::Running && process.waitForReadyRead(30000))
        err += process.readAllStandardError();
    EXPECT_TRUE(err.contains("first frame")) << err.toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
    err += process.readAllStandardError();
    EXPECT_EQ(QString::fromUtf8(err).count("running without the remote control"), 1) << err.toStdString();
}

} // namespace
