// The LX200 server's answer to ":GR#" over loopback with a fresh position
// (the practice telescope behind the shared owner, read every 250 ms):
// prints the median, 99th percentile and worst of a thousand round trips.
#include "mountserver/Lx200Server.h"
#include "telescope/MountOwner.h"
#include "telescope/PracticeMount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    using namespace nokra;
    QCoreApplication app(argc, argv);
    auto owner =
        std::make_shared<MountOwner>([](TelescopeHost& host) { return std::make_unique<PracticeMount>(host); });
    if (!owner->Acquire()) {
        std::fprintf(stderr, "the practice telescope did not connect\n");
        return 1;
    }
    Lx200Server server(owner, ServedSky{}, TelescopeServerOptions{});
    QString error;
    if (!server.Listen(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.Port());
    if (!client.waitForConnected(3000))
        return 1;
    // Keeps the mount slewing so that every reading is a fresh one.
    owner->Goto(3.0, -0.2);
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < 1000; ++i) {
        timer.start();
        client.write(":GR#");
        QByteArray reply;
        while (!reply.endsWith('#') && client.waitForReadyRead(1000))
            reply += client.readAll();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf(":GR# round trip over loopback: median %.3f ms, 99%% %.3f ms, worst %.3f ms (target 5 ms)\n",
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    owner->Release();
    return 0;
}
