/*
 * Runs the built nokra-cli as a separate process against telescopes played by the test, and judges
 * it by exit status, error text and JSON output. The far end is a practice telescope on a
 * pseudo-terminal or TCP, a scripted LX200 controller or INDI server, or a peer that stays silent
 * or hangs up. It has to be open before the program starts, since its port goes on the command
 * line. Every run connects afresh, so what one command leaves for the next, such as the clock or
 * the pointing, lives in the telescope. The statuses tell failures apart: 1 for a name not found,
 * 2 for bad arguments or no usable connection, 3 for a telescope that stops answering or takes too
 * long, 4 for a refused go-to.
 */
#include "ScriptedIndiPeer.h"
#include "ScriptedLx200Peer.h"
#include "SilentTerminal.h"
#include "support/BundledData.h"
#include "support/LoopbackListener.h"
#include "support/ProcessRun.h"
#include "telescope/ScopeSimulator.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace nokra {
namespace {

// Puts the port ahead of the subcommand and its options. A pseudo-terminal's path and a TCP
// address both go through --port.
ProcessRun Scope(const QString& port, const QStringList& command)
{
    return RunProgram(NOKRA_CLI_BINARY, QStringList{"scope", "--port", port} + command);
}

// init, goto Sirius and position through the practice telescope, over its
// pseudo-terminal and over TCP.
void InitGotoPosition(bool network)
{
    ScopeSimulator::Options options;
    options.slewDegPerSecond = 200.0;
    options.dateLinesDelayMs = 200;
    ScopeSimulator simulator(options);
    QString error;
    // Port 0 lets the system choose a free one, so the name to connect to is known only after
    // opening and is asked for below.
    ASSERT_TRUE(network ? simulator.ListenTcp(0, error) : simulator.OpenPseudoTerminal({}, error));
    simulator.Start();
    const QString port = simulator.PortName();

    // The time and place settle what is above the horizon: 23:00 at +9 is 14:00 UTC, when Sirius
    // is up at this longitude. A target below the horizon would be refused.
    ProcessRun run =
        Scope(port, {"init", "--local", "2026-12-13T23:00:00", "--tz", "9", "--lon", "139:22", "--lat", "35:34"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    run = Scope(port, {"goto", "--ra", "101.287", "--dec", "-16.716"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    run = Scope(port, {"position"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject place = QJsonDocument::fromJson(run.out).object();
    // The position is read by a new process, so it comes from the telescope and not from anything
    // the go-to remembered.
    EXPECT_NEAR(place["ra"].toDouble(), 101.287, 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), -16.716, 0.05);
    simulator.Stop();
}

// The practice telescope on a pseudo-terminal of its own, running until the
// object goes.
struct PracticeScope {
    // Without an argument the simulator keeps its own default speed. The options are built in a
    // lambda because the simulator has to be constructed in the initialiser list.
    explicit PracticeScope(double slewDegPerSecond = ScopeSimulator::Options{}.slewDegPerSecond)
        : simulator([&] {
              ScopeSimulator::Options options;
              options.slewDegPerSecond = slewDegPerSecond;
              options.dateLinesDelayMs = 100;
              return options;
          }())
    {
        QString error;
        // EXPECT, because googletest's ASSERT macros cannot be used in a constructor. After a
        // failure here the test runs on and is still reported as failed.
        EXPECT_TRUE(simulator.OpenPseudoTerminal({}, error)) << error.toStdString();
        simulator.Start();
        port = simulator.PortName();
    }
    // Runs on an early return from a failed ASSERT too, so the tests need no Stop of their own.
    ~PracticeScope() { simulator.Stop(); }
    ScopeSimulator simulator;
    QString port;
};

TEST(ScopeCommand, InitGotoAndPositionOverAPseudoTerminal) { InitGotoPosition(false); }
TEST(ScopeCommand, InitGotoAndPositionOverTcp) { InitGotoPosition(true); }

TEST(ScopeCommand, GotoAnObjectFoundByName)
{
    PracticeScope scope(300.0);
    // No longitude or latitude is given, so init falls back on its built-in place.
    ASSERT_EQ(Scope(scope.port, {"init", "--local", "2026-12-13T23:00:00"}).status, 0);
    const QStringList data{"--data", BundledSkyFile("nokra.dat")};
    const ProcessRun run = Scope(scope.port, QStringList{"goto", "--object", "alpha CMa"} + data);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("シリウス")) << run.err.toStdString(); // what was found is said, by its proper name
    const QJsonObject place = QJsonDocument::fromJson(Scope(scope.port, {"position", "--epoch", "date"}).out).object();
    EXPECT_NEAR(place["ra"].toDouble(), 101.287, 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), -16.716, 0.05);

    // A name that nothing bears is status 1, for the command itself was well formed. The two
    // commands below contradict themselves, with a name beside a coordinate or an epoch, and are
    // status 2.
    const ProcessRun nothing = Scope(scope.port, QStringList{"goto", "--object", "Vulcan"} + data);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_TRUE(nothing.err.contains("nothing is named \"Vulcan\"")) << nothing.err.toStdString();
    EXPECT_EQ(Scope(scope.port, {"goto", "--object", "M31", "--ra", "10"}).status, 2);
    EXPECT_EQ(Scope(scope.port, {"goto", "--object", "M31", "--epoch", "j2000"}).status, 2);
}

// The telescope is sent to the Moon as the place sees it (up to a degree
// from the Earth's centre's Moon): the place of the ephemeris' topocentric
// Moon at the instant, for init's built-in place unless goto is given one.
TEST(ScopeCommand, GotoTheMoonAimsAtTheMoonSeenFromThePlace)
{
    PracticeScope scope(300.0);
    const QStringList data{"--data", BundledSkyFile("nokra.dat")};
    const ProcessRun run = Scope(scope.port, QStringList{"goto", "--object", "Moon"} + data);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Taken right after the go-to, so that the ephemeris and find work for nearly the same
    // instant. The first 19 characters leave out the Z of the UTC text.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).left(19);
    // position gives J2000; the ephemeris gives the Moon of date, and find
    // the precession between the two.
    const QJsonObject place = QJsonDocument::fromJson(Scope(scope.port, {"position", "--epoch", "date"}).out).object();
    const QJsonObject moon = QJsonDocument::fromJson(RunProgram(NOKRA_CLI_BINARY, {"ephemeris", "--utc", now}).out)
                                 .object()["moon"]
                                 .toObject();
    const QJsonObject found =
        QJsonDocument::fromJson(
            RunProgram(NOKRA_CLI_BINARY, QStringList{"find", "Moon", "--local", now, "--tz", "0"} + data).out)
            .object();
    // The shift from J2000 to the epoch of date, taken from find's two places for the Moon. With
    // an ra of 80.00 and a raDate of 80.35 it is 0.35, and a topocentric 81.00 of date is compared
    // as 80.65.
    const double precessionRa = found["raDate"].toDouble() - found["ra"].toDouble();
    const double precessionDec = found["decDate"].toDouble() - found["dec"].toDouble();
    // The Moon moves about half a degree an hour, under 0.01 degrees in a minute, so the time
    // between the runs is covered. The parallax can reach about a degree, far more than the 0.1
    // allowed.
    EXPECT_NEAR(place["ra"].toDouble(), moon["topoRa"].toDouble() - precessionRa, 0.1);
    EXPECT_NEAR(place["dec"].toDouble(), moon["topoDec"].toDouble() - precessionDec, 0.1);
}

TEST(ScopeCommand, SyncTellsTheTelescopeWhereItPoints)
{
    PracticeScope scope;
    ProcessRun run = Scope(scope.port, {"sync", "--ra", "88.793", "--dec", "7.407", "--epoch", "j2000"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The LX200 command that matches the telescope's position to the target sent before.
    EXPECT_TRUE(scope.simulator.Log().contains(":CM#"));
    QJsonObject place = QJsonDocument::fromJson(Scope(scope.port, {"position", "--epoch", "j2000"}).out).object();
    EXPECT_NEAR(place["ra"].toDouble(), 88.793, 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), 7.407, 0.05);

    // By name, as goto finds it.
    run = Scope(scope.port, {"sync", "--object", "alpha CMa", "--data", BundledSkyFile("nokra.dat")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    place = QJsonDocument::fromJson(Scope(scope.port, {"position", "--epoch", "date"}).out).object();
    EXPECT_NEAR(place["ra"].toDouble(), 101.287, 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), -16.716, 0.05);
    // The reported place has jumped from 88.793 to 101.287 degrees of right ascension, yet nothing
    // moves: a sync changes where the telescope believes it points.
    EXPECT_FALSE(scope.simulator.Slewing());

    // A right ascension beyond the circle and a sync without any target are both errors in the
    // arguments.
    EXPECT_EQ(Scope(scope.port, {"sync", "--ra", "400", "--dec", "0"}).status, 2);
    EXPECT_EQ(Scope(scope.port, {"sync"}).status, 2);
}

TEST(ScopeCommand, RefusalAndSpeedAndMoveThroughThePracticeTelescope)
{
    PracticeScope scope;
    const QString& port = scope.port;
    ScopeSimulator& simulator = scope.simulator;
    ASSERT_EQ(Scope(port, {"init", "--local", "2026-12-13T23:00:00"}).status, 0);
    // At declination -85 the highest altitude is 5 degrees less the latitude, about -30 at 35
    // north. Such a target never rises there, so the refusal does not hang on the time sent by
    // init.
    const ProcessRun refused = Scope(port, {"goto", "--ra", "0", "--dec", "-85"});
    EXPECT_EQ(refused.status, 4);
    // The message carries the controller's own answer, 1, to the :MS command.
    EXPECT_TRUE(refused.err.contains("地平線下 MS:1")) << refused.err.toStdString();
    EXPECT_EQ(Scope(port, {"speed", "3"}).status, 0);
    EXPECT_EQ(Scope(port, {"move", "e", "--ms", "100"}).status, 0);
    EXPECT_EQ(Scope(port, {"stop"}).status, 0);
    // The log runs on across the three processes, and the text must stand in it unbroken, so
    // nothing else may be sent in between. Speed 3 goes out as :Sw 4#, the move starts with :Me#
    // and ends that direction with :Qe#, and :Q# halts all motion.
    EXPECT_TRUE(simulator.Log().contains(":Sw 4#:Me#:Qe#:Q#:Q#")) << simulator.Log().toStdString();
}

TEST(ScopeCommand, InitWithAZoneSendsItsOffsetAtThatInstant)
{
    PracticeScope scope;
    const QString& port = scope.port;
    ScopeSimulator& simulator = scope.simulator;
    const ProcessRun india = Scope(
        port, {"init", "--local", "2026-12-13T23:00:00", "--zone", "Asia/Kolkata", "--lon", "77:13", "--lat", "28:37"});
    ASSERT_EQ(india.status, 0) << india.err.toStdString();
    // The protocol wants the hours to add to local time to reach UTC, so the sign is turned round:
    // India's +5:30 becomes -05.5, and 23:00 becomes 17:30.
    EXPECT_TRUE(simulator.Log().contains(":SG -05.5#")) << simulator.Log().toStdString();
    // Kathmandu's +5:45 goes as the tenths' 5.8 hours with a local time three
    // minutes on, so the controller's universal time is exact.
    const ProcessRun nepal = Scope(port, {"init", "--local", "2026-12-13T23:00:00", "--zone", "Asia/Kathmandu"});
    ASSERT_EQ(nepal.status, 0) << nepal.err.toStdString();
    // 23:03 less 5.8 hours, which are 5 h 48 min, is 17:15, the same as 23:00 less 5:45. Neither
    // text was sent for India, so the earlier entries of the log cannot satisfy these checks.
    EXPECT_TRUE(simulator.Log().contains(":SL 23:03:00#")) << simulator.Log().toStdString();
    EXPECT_TRUE(simulator.Log().contains(":SG -05.8#")) << simulator.Log().toStdString();
    const ProcessRun both =
        Scope(port, {"init", "--local", "2026-12-13T23:00:00", "--zone", "Asia/Kolkata", "--tz", "5"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains("not both")) << both.err.toStdString();
}

TEST(ScopeCommand, AGotoThatOutlastsItsWaitGivesStatusThree)
{
    PracticeScope scope(0.5); // Sirius is minutes away from the park place
    const QString& port = scope.port;
    ASSERT_EQ(Scope(port, {"init", "--local", "2026-12-13T23:00:00"}).status, 0);
    // One second at this speed covers half a degree, so the wait ends long before the slew.
    const ProcessRun run = Scope(port, {"goto", "--ra", "101.287", "--dec", "-16.716", "--wait", "1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("The go-to did not finish within 1 s")) << run.err.toStdString();
}

TEST(ScopeCommand, ThePracticeTelescopeNeverReplacesAFileOfTheUsers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.txt");
    QFile notes(path);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("my observing notes");
    notes.close();
    const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, {"scope-sim", "--link", path}, 10000);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("exists and is not a practice telescope's link")) << run.err.toStdString();
    // The text is read back because the status alone would not show that the file was left as it
    // was.
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "my observing notes");
    notes.close();

    // A link an earlier practice telescope left behind is taken over.
    const QString stale = folder.filePath("scope");
    // The link points at a terminal that is not there, as one does after its program has gone.
    ASSERT_TRUE(QFile::link("/dev/pts/999999", stale));
    // Started as a QProcess, because it has to keep running while the link is looked at.
    QProcess sim;
    sim.start(NOKRA_CLI_BINARY, {"scope-sim", "--link", stale});
    // The first line of output is the sign that the telescope is ready; the link is not examined
    // before it.
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    EXPECT_EQ(sim.readLine().trimmed(), stale.toUtf8());
    EXPECT_NE(QFileInfo(stale).symLinkTarget(), "/dev/pts/999999");
    // On Unix this sends SIGTERM. The program has to catch it to take its link away before it
    // ends.
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(10000));
    EXPECT_FALSE(QFileInfo(stale).isSymLink());
}

// A peer that goes while it is being written to is an error to report, never
// a signal that ends the program.
TEST(ScopeCommand, APeerThatGoesAwayKillsNeitherThePracticeTelescopeNorTheCommand)
{
    // Finds a free port: the system picks one for this server, which then closes and leaves the
    // number for scope-sim, whose --tcp takes a definite port.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess sim;
    sim.start(NOKRA_CLI_BINARY, {"scope-sim", "--tcp", QString::number(port)});
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    {
        QTcpSocket hasty;
        hasty.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(hasty.waitForConnected(5000));
        // A hundred questions in 400 bytes, so that many replies are still to be written when the
        // connection is cut. On Unix, writing to a closed socket raises SIGPIPE, which ends a
        // program that does not deal with it.
        hasty.write(QByteArray(":GR#:GD#").repeated(50));
        ASSERT_TRUE(hasty.waitForBytesWritten(5000));
        hasty.abort(); // gone before the replies
    }
    // The practice telescope still serves the next client.
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(next.waitForConnected(5000));
    next.write(":GR#");
    QByteArray reply;
    // A reply may come in pieces, so reading goes on until the closing # or until five seconds
    // pass without data.
    while (!reply.contains('#') && next.waitForReadyRead(5000))
        reply += next.readAll();
    EXPECT_TRUE(reply.endsWith('#')) << reply.toStdString();
    EXPECT_EQ(sim.state(), QProcess::Running);
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(10000));
    // A death by signal would be reported as CrashExit.
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);

    // An "INDI server" that accepts and closes at once.
    QTcpServer closing;
    ASSERT_TRUE(closing.listen(QHostAddress::LocalHost, 0));
    // Runs in the test's own event loop, once for each announcement, and takes every connection
    // waiting by then.
    QObject::connect(&closing, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = closing.nextPendingConnection())
            s->abort();
    });
    QProcess scope;
    scope.start(NOKRA_CLI_BINARY, {"scope", "--indi", QStringLiteral("127.0.0.1:%1").arg(closing.serverPort()),
                                   "--device", "Any", "position"});
    // qWaitFor keeps handling events while it waits. A wait that blocked the event loop would keep
    // the server above from ever closing the connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scope.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(scope.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(scope.exitCode(), 2) << scope.readAllStandardError().toStdString();
}

TEST(ScopeCommand, ASilentControllerGivesStatusThree)
{
    test::SilentTerminal controller;
    ASSERT_FALSE(controller.Path().isEmpty());
    const ProcessRun run = Scope(controller.Path(), {"position"});
    // The terminal opens, so this is not the status 2 of a port that cannot be used; it is the
    // answer that fails to come within five seconds.
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("no resp. 5 sec.")) << run.err.toStdString();
}

// A controller that takes the go-to, answers two slewing questions with
// "still slewing" and then does as `then` says for every command: end the
// connection (nullopt) or answer nothing while it keeps it open (empty).
test::ScriptedLx200Peer::Script SlewsThen(std::optional<QByteArray> then)
{
    // Shared, so that copies of the script count together; an atomic could not itself be copied
    // with the lambda. Being atomic, the count also holds if the script is called on another
    // thread.
    auto queries = std::make_shared<std::atomic<int>>(0);
    return [queries, then](const QByteArray& command) -> std::optional<QByteArray> {
        // In the LX200 protocol "1" accepts a coordinate, and the "0" returned for :MS# below says
        // that the slew has begun.
        if (command.startsWith(":Sr") || command.startsWith(":Sd"))
            return QByteArray("1");
        if (command == ":MS#")
            return QByteArray("0");
        // The count goes up only for :D#, since && stops at the first false part. The first two
        // questions get a bar, which means still slewing, and the third and later ones get `then`.
        if (command == ":D#" && ++*queries <= 2)
            return QByteArray("|#");
        // An empty reply is not the same as no value: the other commands go unanswered here but
        // leave the connection open.
        return command == ":D#" ? then : std::optional(QByteArray());
    };
}

// One way to lose the controller: how it behaves, the command run against it, a piece of the error
// text to expect, and a label for failures.
struct LostLinkCase {
    const char* what;
    test::ScriptedLx200Peer::Script script;
    QStringList command;
    const char* message;
};

// Every command ends with status 3 and says why when the controller is gone
// or answers with something that is no reply to the command.
TEST(ScopeCommand, ACommandTheControllerNeverTookGivesStatusThree)
{
    // No value for any command, so the connection ends at the first one.
    const auto gone = [](const QByteArray&) { return std::optional<QByteArray>(); };
    // Returns the command as its own reply. The position question :GR# comes back with the right
    // ending but no coordinate in it, and the error quotes it without the #.
    const auto echo = [](const QByteArray& command) { return std::optional(command); };
    // Move and stop have no reply in the LX200 protocol, so a vanished controller cannot be
    // noticed there by waiting for an answer.
    const std::vector<LostLinkCase> cases{
        {"move to a controller that closed", gone, {"move", "n", "--ms", "50"}, "no longer answers"},
        {"stop to a controller that closed", gone, {"stop"}, "no longer answers"},
        {"guide speed to a controller that closed", gone, {"speed", "0"}, "no longer answers"},
        {"slow speed to a controller that closed", gone, {"speed", "1"}, "no longer answers"},
        {"goto whose controller goes away while slewing",
         SlewsThen(std::nullopt),
         {"goto", "--ra", "10", "--dec", "20", "--epoch", "j2000"},
         "no longer answers"},
        {"goto whose controller goes quiet while slewing",
         SlewsThen(QByteArray()),
         {"goto", "--ra", "10", "--dec", "20", "--epoch", "j2000"},
         "stopped answering during the slew"},
        {"position from a controller that echoes", echo, {"position"}, "bad reply to :GR#: \":GR\""},
    };
    for (const LostLinkCase& c : cases) {
        // A new peer for each case, so that a connection ended by one script does not touch the
        // next.
        test::ScriptedLx200Peer peer(c.script);
        const ProcessRun run = Scope(peer.Address(), c.command);
        EXPECT_EQ(run.status, 3) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.what << ": " << run.err.toStdString();
        // Nothing may appear on the standard output, where a caller would take it for a result.
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
    }
}

// A peer that accepts and closes at once is no INDI server: every run says
// so with status 2, and none reaches libindi, whose two threads then both
// tear the connection down (heap corruption in a few runs out of a hundred).
TEST(ScopeCommand, AnIndiPeerThatClosesAtOnceIsRefusedEveryTime)
{
    LoopbackListener listener;
    std::atomic<bool> stop{false};
    // Accepts on a thread of its own because the test is busy running the program. A negative
    // result means there is no client to close, and the loop goes round to look at stop again.
    std::thread closer([&] {
        while (!stop) {
            const int client = listener.Accept(50);
            if (client >= 0)
                ::close(client);
        }
    });
    // Repeated because a fault of timing shows in only some of the runs.
    for (int run = 0; run < 12; ++run) {
        const ProcessRun result =
            RunProgram(NOKRA_CLI_BINARY, {"scope", "--indi", QStringLiteral("127.0.0.1:%1").arg(listener.Port()),
                                          "--device", "X", "position"});
        // EXPECT and not ASSERT: an early return would destroy the thread before it is joined, and
        // that ends the whole test program.
        EXPECT_EQ(result.status, 2) << run << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("closed the connection")) << run << ": " << result.err.toStdString();
    }
    // Set before the join, which would otherwise wait for ever on a loop that has no other way
    // out.
    stop = true;
    closer.join();
}

TEST(ScopeCommand, AnIndiServerThatEndsDuringTheSlewGivesStatusThree)
{
    // The mount slews; a second later the server dies.
    test::ScriptedIndiPeer server({.gotoReply = [](test::ScriptedIndiPeer& peer, const std::string&) {
        // The closing is put off by a second, so the reply below goes out first and the program is
        // already waiting for the slew when the server goes.
        peer.CloseLater(1000);
        // Busy is INDI's state for an action under way. No Ok follows it, so the go-to is
        // unfinished when the connection ends.
        return test::ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Busy", 1.0, 2.0);
    }});
    const ProcessRun run =
        RunProgram(NOKRA_CLI_BINARY, {"scope", "--indi", QStringLiteral("127.0.0.1:%1").arg(server.Port()), "--device",
                                      test::kScriptedMount, "goto", "--ra", "10", "--dec", "20"});
    // A server lost in the middle of a command is status 3; one that cannot be used from the start
    // is status 2.
    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("goto: the telescope no longer answers: the INDI server went away"))
        << run.err.toStdString();
}

TEST(ScopeCommand, BadArgumentsAndMissingPortsGiveStatusTwo)
{
    // Some ports cannot be reached or are no telescope, and some arguments are wrong whatever the
    // port: an unknown subcommand, a right ascension of 400, a direction "up", a month 13, and a
    // TCP port above 65535.
    const QStringList cases[] = {
        {"scope"},
        {"scope", "--port", "/dev/nokra-none", "position"},
        {"scope", "--port", "127.0.0.1:1", "stop"},
        {"scope", "--port", "/dev/null", "aim"},
        {"scope", "--port", "/dev/null", "goto", "--ra", "400", "--dec", "0"},
        {"scope", "--port", "/dev/null", "move", "up"},
        {"scope", "--port", "/dev/null", "speed", "7"},
        {"scope", "--port", "/dev/null", "init", "--local", "2026-13-40T00:00:00"},
        {"scope-sim", "--tcp", "70000"},
    };
    for (const QStringList& arguments : cases) {
        const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(ScopeCommand, PracticeTelescopePrintsItsPortAndEndsOnSignal)
{
    QTemporaryDir folder;
    const QString link = folder.filePath("scope");
    QProcess sim;
    sim.start(NOKRA_CLI_BINARY, {"scope-sim", "--link", link});
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    EXPECT_EQ(sim.readLine().trimmed(), link.toUtf8());
    // The printed link serves as a port like any other. No go-to came before, so this is the place
    // where the practice telescope starts.
    const ProcessRun run = Scope(link, {"position", "--epoch", "j2000"}); // the pole of the controller
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object()["dec"].toDouble(), 90.0);
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(10000));
    // Being told to stop is the ordinary end of scope-sim, so the signal gives status 0.
    EXPECT_EQ(sim.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(link));
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

TEST(ScopeCommand, GotoAndPositionThroughAnIndiServer)
{
    // A scripted INDI server whose mount slews for 300 ms to where it is sent.
    auto server = std::make_unique<test::ScriptedIndiPeer>(test::ScriptedIndiPeer::Options{});
    // Kept as text because it is used again after the server has gone, when the same address has
    // to fail.
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server->Port());
    const QStringList indi{"scope", "--indi", address, "--device", test::kScriptedMount};
    ProcessRun run = RunProgram(NOKRA_CLI_BINARY, indi + QStringList{"goto", "--ra", "101.287", "--dec", "-16.716"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    run = RunProgram(NOKRA_CLI_BINARY, indi + QStringList{"position"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject place = QJsonDocument::fromJson(run.out).object();
    EXPECT_NEAR(place["ra"].toDouble(), 101.287, 0.05);
    EXPECT_NEAR(place["dec"].toDouble(), -16.716, 0.05);
    EXPECT_EQ(RunProgram(NOKRA_CLI_BINARY, indi + QStringList{"stop"}).status, 0);

    // The server answers but does not know the device, which is told apart by its message from a
    // server that is not there; both are status 2.
    const ProcessRun missing =
        RunProgram(NOKRA_CLI_BINARY, {"scope", "--indi", address, "--device", "Nothing", "position"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("has no device \"Nothing\"")) << missing.err.toStdString();
    // Ends the server in the middle of the test; it is held by a pointer for this.
    server.reset();
    const ProcessRun noServer = RunProgram(NOKRA_CLI_BINARY, indi + QStringList{"position"});
    EXPECT_EQ(noServer.status, 2);
    EXPECT_TRUE(noServer.err.contains("No INDI server answers")) << noServer.err.toStdString();
    // An INDI server may serve several devices, so a command without --device is refused.
    EXPECT_EQ(RunProgram(NOKRA_CLI_BINARY, {"scope", "--indi", "localhost", "position"}).status, 2);
}

} // namespace
} // namespace nokra
