#pragma once

#include "mountserver/ClientAccess.h"
#include "mountserver/ServedSky.h"

#include <QHostAddress>
#include <QThread>
#include <memory>

namespace nokra {

class MountOwner;

// Where and how a telescope server listens: the address and port chosen
// (port 0: any free one), the clients' addresses allowed, at most so many
// clients at once, and how long a silent client is kept (a phone that
// vanished leaves a half-open socket).
struct TelescopeServerOptions {
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 0;
    ClientAccess access = ClientAccess::OwnNetworks();
    int maxClients = 16;
    int idleMs = 120000;
};

// The LX200 server: TCP clients (SkySafari, Stellarium Mobile, desktop
// planetariums) drive the shared mount as they would a Meade controller
// behind a Wi-Fi adapter. It runs on a thread of its own, so no client
// ever holds up the window. With no mount connected each new connection is
// closed at once (the client reports no telescope), and the clients of a
// mount that goes are closed.
class Lx200Server {
public:
    Lx200Server(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options);
    ~Lx200Server();
    Lx200Server(const Lx200Server&) = delete;
    Lx200Server& operator=(const Lx200Server&) = delete;

    // False with the reason when the address cannot be listened on.
    bool Listen(QString& error);
    quint16 Port() const;
    int Clients() const;

    class Core;

private:
    QThread thread_;
    Core* core_ = nullptr; // lives on thread_
};

} // namespace nokra
