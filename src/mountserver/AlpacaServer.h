#pragma once

#include "mountserver/Lx200Server.h"

#include <QThread>
#include <memory>

namespace nokra {

class MountOwner;

// The port ASCOM Alpaca clients send their discovery probe to.
inline constexpr quint16 kAlpacaDiscoveryPort = 32227;

// ASCOM Alpaca for the shared mount, on a listener of its own: the
// management interface, UDP discovery on the chosen address, and telescope
// device 0 with the members clients use. Alpaca has no login: clients are
// taken only from the allowed addresses. Until the mount is connected
// (by any client) "connected" is false and every action and position is
// error 0x407; nothing answers a made-up position.
class AlpacaServer {
public:
    // discoveryPort: 32227, or 0 for any free port (tests).
    AlpacaServer(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options,
                 quint16 discoveryPort = kAlpacaDiscoveryPort);
    ~AlpacaServer();
    AlpacaServer(const AlpacaServer&) = delete;
    AlpacaServer& operator=(const AlpacaServer&) = delete;

    // False with the reason when the address or a port cannot be had.
    bool Listen(QString& error);
    quint16 Port() const;
    quint16 DiscoveryPort() const;

    class Core;

private:
    QThread thread_;
    Core* core_ = nullptr; // lives on thread_
};

} // namespace nokra
