// nokra-cli serve: off until asked, refusals with status 2, and a scripted
// LX200 session and an Alpaca client slewing the practice telescope through
// the running server, which ends with status 0 on SIGTERM.
#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The server with a profile folder of its own.
struct RunningServe {
    // Starts the server and reads its output until the pairing code and the port of each telescope
    // server asked for have been printed, or until 20 seconds have passed. Running out of time
    // raises no failure here: a port then stays 0, which is why the tests assert on it before they
    // connect.
    explicit RunningServe(const QStringList& arguments, bool acceptSite = false)
    {
        // QFile creates no folders, so KOV has to exist before the ini file can be opened for
        // writing.
        QDir(config.path()).mkpath("KOV");
        if (acceptSite) {
            QFile ini(config.filePath("KOV/Nokra.ini"));
            EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[REMOTE]\nACCEPT_SITE=1\n");
        }
        // The child keeps the caller's environment and only the configuration root is replaced, so
        // a run neither reads nor changes the settings of whoever starts the tests.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        process.setProcessEnvironment(environment);
        // Port 0 lets the system pick a free port. The real number is known only from what the
        // server prints, which the loop below picks up.
        process.start(NOKRA_CLI_BINARY,
                      QStringList{"serve", "--listen", "127.0.0.1:0", "--data", BundledSkyFile("nokra.dat")}
                          + arguments);
        QDeadlineTimer deadline(20000);
        bool pairing = false;
        while (!deadline.hasExpired()
               && (!pairing || (arguments.contains("--lx200") && lx200 == 0)
                   || (arguments.contains("--alpaca") && alpaca == 0))) {
            // One read from the pipe can bring several lines, so a line already buffered is taken
            // first. Waiting for new data before that would waste up to 100 ms for each line.
            if (!process.canReadLine() && !process.waitForReadyRead(100))
                continue;
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            printed << line;
            pairing = pairing || line.startsWith("pairing code: ");
            if (line.startsWith("lx200: "))
                lx200 = static_cast<quint16>(line.section(':', -1).toInt());
            if (line.startsWith("alpaca: "))
                alpaca = static_cast<quint16>(line.section(':', -1).toInt());
        }
    }
    // A failed ASSERT leaves a test early with the server still running. It is killed here and
    // waited for before the members are destroyed, so it has ended when its profile folder is
    // deleted.
    ~RunningServe()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Sends commands and reads until so many '#' and bytes have come.
    QByteArray Ask(QTcpSocket& socket, const QByteArray& commands, int hashes, int bytes = 0)
    {
        socket.write(commands);
        QByteArray got;
        // Ends at the reply; the limit only bounds a server that never answers.
        QDeadlineTimer deadline(15000);
        // Both counts have to be reached, so a caller waiting for bytes passes 0 hashes and the
        // other way round. At the deadline whatever has come is returned, and the caller's
        // comparison fails on the short text.
        while ((got.count('#') < hashes || got.size() < bytes) && !deadline.hasExpired())
            if (socket.waitForReadyRead(100))
                got += socket.readAll();
        return got;
    }
    // Declared before the process and therefore destroyed after it: the folder outlives the
    // program that uses it.
    QTemporaryDir config;
    QProcess process;
    QStringList printed;
    // 0 means that the server has not printed this port.
    quint16 lx200 = 0, alpaca = 0;
};

TEST(ServeCommand, TheTelescopeServersAreOffUnlessAskedAndBadChoicesAreStatusTwo)
{
    RunningServe phonesOnly({"--practice"});
    EXPECT_TRUE(phonesOnly.printed.filter("pairing code: ").size() == 1) << phonesOnly.printed.join('|').toStdString();
    EXPECT_TRUE(phonesOnly.printed.filter("lx200").isEmpty());
    EXPECT_TRUE(phonesOnly.printed.filter("alpaca").isEmpty());

    // Stays in scope and listening through the whole loop below, so the port in "busy" cannot be
    // bound by the server under test.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    const QString busy = QStringLiteral("127.0.0.1:%1").arg(taken.serverPort());
    const QStringList cases[] = {
        {"--lx200", "localhost"}, // no port
        {"--alpaca", "127.0.0.1:99999"}, // no such port
        {"--lx200", "203.0.113.9:4030"}, // not this machine's
        {"--lx200", busy}, // taken
        {"--alpaca", busy},
        {"--alpaca", "127.0.0.1:0", "--allow", "nowhere"},
    };
    for (const QStringList& arguments : cases) {
        // Everything but the case's own arguments is acceptable, so a status of 2 has to come from
        // the choice being tried.
        const QStringList all = QStringList{"serve",
                                            "--practice",
                                            "--listen",
                                            "127.0.0.1:0",
                                            "--data",
                                            BundledSkyFile("nokra.dat"),
                                            "--discovery-port",
                                            "0"}
                                + arguments;
        const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, all);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("nokra-cli serve: ")) << run.err.toStdString();
    }
}

TEST(ServeCommand, AnLx200SessionAndAnAlpacaClientDriveOnePracticeTelescope)
{
    RunningServe serve({"--practice", "--lx200", "127.0.0.1:0", "--alpaca", "127.0.0.1:0", "--discovery-port", "0"});
    ASSERT_NE(serve.lx200, 0);
    ASSERT_NE(serve.alpaca, 0);
    QTcpSocket lx200;
    lx200.connectToHost(QHostAddress::LocalHost, serve.lx200);
    ASSERT_TRUE(lx200.waitForConnected(3000));
    // The literal is split after \xDF because a hex escape takes every hex digit that follows:
    // written in one piece, the two zeros would become part of the escape.
    EXPECT_EQ(serve.Ask(lx200, ":GR#:GD#", 2), "00:00.0#+90\xDF"
                                               "00#");
    // Polaris is up from any northern place at any hour.
    EXPECT_EQ(serve.Ask(lx200, ":Sr 02:31.8#:Sd +89*15#:MS#", 0, 3), "110");

    // The Alpaca client sees the same mount slew.
    QTcpSocket alpaca;
    alpaca.connectToHost(QHostAddress::LocalHost, serve.alpaca);
    ASSERT_TRUE(alpaca.waitForConnected(3000));
    bool arrived = false;
    QDeadlineTimer deadline(60000);
    while (!arrived && !deadline.hasExpired()) {
        // HTTP/1.1 keeps a connection open unless told otherwise, so one socket serves all the
        // polls.
        alpaca.write("GET /api/v1/telescope/0/declination HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray reply;
        // Reads up to the closing brace or 2 seconds of silence. A reply without usable JSON gives
        // a Value of 0, which is far from the target, so the loop simply asks again.
        while (!reply.contains("}") && alpaca.waitForReadyRead(2000))
            reply += alpaca.readAll();
        const QJsonObject json = QJsonDocument::fromJson(reply.mid(reply.indexOf("{"))).object();
        // The target +89*15 is 89 + 15/60 = 89.25 degrees. The mount starts at 90, which is 0.75
        // away, so the 0.02 tolerance cannot be met before it has moved.
        arrived = std::abs(json["Value"].toDouble() - 89.25) < 0.02;
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(serve.Ask(lx200, ":GD#", 1), "+89\xDF"
                                           "15#");

    // Sends SIGTERM on Unix. The exit status and code mean something only once the process has
    // finished, hence the assertion on the wait.
    serve.process.terminate();
    ASSERT_TRUE(serve.process.waitForFinished(10000));
    EXPECT_EQ(serve.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serve.process.exitCode(), 0);
}

// A client's place is taken only when the user allows it.
TEST(ServeCommand, AClientsPlaceIsTakenOnlyWithAcceptSite)
{
    // Each turn starts a server with a new profile folder, so the permission written for one
    // cannot reach the other.
    for (const bool accept : {false, true}) {
        RunningServe serve({"--practice", "--lx200", "127.0.0.1:0"}, accept);
        ASSERT_NE(serve.lx200, 0);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, serve.lx200);
        ASSERT_TRUE(client.waitForConnected(3000));
        // The command is answered with "1" whether or not the place is taken. Only reading the
        // latitude back shows the difference: 51 degrees 28 minutes when allowed, the server's own
        // 35 degrees 34 minutes when not.
        EXPECT_EQ(serve.Ask(client, ":St+51*28#", 0, 1), "1");
        EXPECT_EQ(serve.Ask(client, ":Gt#", 1), accept ? "+51\xDF"
                                                         "28#"
                                                       : "+35\xDF"
                                                         "34#")
            << accept;
    }
}

} // namespace
} // namespace nokra
