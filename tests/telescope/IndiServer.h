#pragma once

// An indiserver of the tests' own with Debian's telescope simulator, on a
// free loopback port; stopped (with its driver) when the object goes.

#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace nokra::test {

inline constexpr const char* kSimulator = "Telescope Simulator";

class IndiServer {
public:
    IndiServer()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Its own local socket too, so that servers of parallel tests (or the
        // user's own) do not collide.
        process_.start("indiserver",
                       {"-p", QString::number(port_), "-u", QStringLiteral("/tmp/nokra-test-indiserver-%1").arg(port_),
                        "indi_simulator_telescope"});
        process_.waitForStarted(10000);
        for (int i = 0; i < 100 && !Answers(); ++i)
            QThread::msleep(100);
    }
    ~IndiServer() { Stop(); }
    void Stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    int Port() const { return port_; }
    bool Answers()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        return socket.waitForConnected(200);
    }
    // Sets one element of the simulator's properties as another client would.
    bool Set(const QString& assignment)
    {
        return QProcess::execute("indi_setprop", {"-p", QString::number(port_), assignment}) == 0;
    }

    // One value of the simulator's properties, as "indi_getprop -1" prints it.
    QString Get(const QString& element)
    {
        QProcess get;
        get.start("indi_getprop", {"-1", "-p", QString::number(port_), element});
        get.waitForFinished(5000);
        return QString::fromUtf8(get.readAllStandardOutput()).trimmed();
    }

private:
    QProcess process_;
    int port_ = 0;
};

} // namespace nokra::test
