// nokra-cli serve and pair as a user starts them: a real process, real
// ports on 127.0.0.1, the end signals.
#include "support/BundledData.h"
#include "support/ProcessRun.h"

#include <QFileInfo>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The server's environment: folders of its own, so that its pairing
// channel and paired phones are this test's.
QProcessEnvironment Environment(const QTemporaryDir& home)
{
    // Starting from the system's environment keeps variables such as PATH for the child process;
    // insert() then replaces a value the user already has for the three folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    return environment;
}

TEST(ServeCommandTest, APortThatIsTakenAndAForeignAddressAreStatusTwo)
{
    QTemporaryDir home;
    QTcpServer taken;
    // Port 0 lets the system pick a free port. The listener lives to the end of the test, so that
    // port stays in use while the first case runs.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    struct Case {
        QString listen;
        QString message;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("127.0.0.1:%1").arg(taken.serverPort()), "is taken"},
        {"192.0.2.1:8765", "not an address of this machine"},
        {"127.0.0.1", "--listen must be ADDRESS:PORT"},
        {"127.0.0.1:70000", "--listen must be ADDRESS:PORT"},
    };
    for (const Case& c : cases) {
        QProcess process;
        process.setProcessEnvironment(Environment(home));
        process.start(NOKRA_CLI_BINARY, {"serve", "--listen", c.listen, "--data", BundledSkyFile("nokra.dat")});
        // A case accepted by mistake would leave a server running, so this wait would time out and
        // fail the test.
        ASSERT_TRUE(process.waitForFinished(60000)) << c.listen.toStdString();
        EXPECT_EQ(process.exitCode(), 2) << c.listen.toStdString();
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(c.message)) << c.listen.toStdString();
    }
}

TEST(ServeCommandTest, PrintsTheUrlAndCodeServesPairAndEndsWithStatusZeroOnTheEndSignals)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        // Each signal gets a new home, so nothing stored in the first pass reaches the second.
        QTemporaryDir home;
        QProcess server;
        server.setProcessEnvironment(Environment(home));
        server.start(NOKRA_CLI_BINARY,
                     {"serve", "--listen", "127.0.0.1:0", "--practice", "--data", BundledSkyFile("nokra.dat")});
        QByteArray out;
        // Output may arrive in pieces, so it is gathered here; the lambda runs while qWaitFor
        // below processes events.
        QObject::connect(&server, &QProcess::readyReadStandardOutput, [&] { out += server.readAllStandardOutput(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return out.contains("pairing code: "); }, 60000));
        EXPECT_TRUE(out.startsWith("url: http://127.0.0.1:"));
        // "pairing code: " is 14 characters long, and the code is the 6 after it.
        const QByteArray first = out.mid(out.indexOf("pairing code: ") + 14, 6);

        // nokra-cli pair reaches this server and gets it a fresh code.
        QProcess pair;
        // The same home is the only link between the two processes: pair is given no address.
        pair.setProcessEnvironment(Environment(home));
        pair.start(NOKRA_CLI_BINARY, {"pair"});
        ASSERT_TRUE(pair.waitForFinished(30000));
        EXPECT_EQ(pair.exitCode(), 0);
        const QByteArray fresh = pair.readAllStandardOutput();
        EXPECT_TRUE(fresh.startsWith("pairing code: "));
        EXPECT_NE(fresh.mid(14, 6), first);

        ::kill(static_cast<pid_t>(server.processId()), signal);
        ASSERT_TRUE(server.waitForFinished(30000));
        // A process killed by an unhandled signal reports CrashExit, so this shows that the server
        // caught the signal and ended by itself.
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.exitCode(), 0);
    }
}

TEST(ServeCommandTest, PairWithoutAServerSaysSo)
{
    // An empty home keeps a server the user may have running from answering.
    QTemporaryDir home;
    QProcess pair;
    pair.setProcessEnvironment(Environment(home));
    pair.start(NOKRA_CLI_BINARY, {"pair"});
    ASSERT_TRUE(pair.waitForFinished(30000));
    EXPECT_EQ(pair.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(pair.readAllStandardError()).contains("no phone server is running"));
}

} // namespace

namespace {

TEST(ServeCommandTest, TlsServesHttpsWithTheCertificateWhoseFingerprintItPrints)
{
    QTemporaryDir home;
    QProcess server;
    server.setProcessEnvironment(Environment(home));
    server.start(NOKRA_CLI_BINARY,
                 {"serve", "--tls", "--listen", "127.0.0.1:0", "--data", BundledSkyFile("nokra.dat")});
    QByteArray out;
    QObject::connect(&server, &QProcess::readyReadStandardOutput, [&] { out += server.readAllStandardOutput(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.contains("fingerprint: "); }, 60000)) << out.toStdString();
    ASSERT_TRUE(out.startsWith("url: https://127.0.0.1:"));
    const QByteArray url = out.left(out.indexOf('\n')).chopped(1); // without its last "/"
    const int port = url.mid(url.lastIndexOf(':') + 1).toInt();
    // "fingerprint: SHA-256 " is 21 characters long; the value runs from there to the line's end.
    const qsizetype at = out.indexOf("fingerprint: SHA-256 ") + 21;
    const QByteArray fingerprint = out.mid(at, out.indexOf('\n', at) - at);
    // The key is this user's alone.
    const QFileInfo key(home.filePath("config/KOV/NokraPhone.key"));
    EXPECT_EQ(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    QSslSocket socket;
    QByteArray received;
    // Unless ignored inside this slot, a verification error ends the handshake. The fingerprint
    // comparison below checks the certificate instead.
    QObject::connect(&socket, &QSslSocket::sslErrors, [&](const QList<QSslError>&) { socket.ignoreSslErrors(); });
    QObject::connect(&socket, &QSslSocket::encrypted,
                     [&] { socket.write("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"); });
    QObject::connect(&socket, &QSslSocket::readyRead, [&] { received += socket.readAll(); });
    socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
    // Waiting here runs the event loop that drives the handshake, the request and the reading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.contains("</html>"); }, 30000));
    EXPECT_TRUE(received.startsWith("HTTP/1.1 200"));
    // The printed form is upper-case hex pairs joined by colons, 32 pairs for SHA-256, so the
    // digest is brought to that form before comparing.
    EXPECT_EQ(socket.peerCertificate().digest(QCryptographicHash::Sha256).toHex(':').toUpper(), fingerprint);
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(30000));
    EXPECT_EQ(server.exitCode(), 0);
}

} // namespace
