/*
 * Accepts TCP clients on a worker thread and gives each a session of its own, which turns received
 * bytes into replies. The outer class starts the thread, passes Listen over to it and destroys the
 * core there; nothing is served before Listen. Clients are taken only while the mount is
 * connected, and are dropped when it goes, when they stay silent too long or when they leave too
 * many replies unread. Sessions share the mount and the sky but keep their own parsing state, so a
 * half-sent command of one client does not disturb another.
 */
#include "mountserver/Lx200Server.h"

#include "mountserver/Lx200Session.h"
#include "telescope/MountOwner.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <map>

namespace nokra {
namespace {

// A client that reads none of its replies is not kept.
constexpr qint64 kMostUnsent = 64 * 1024;
// Input goes to the session in pieces of this size, so the unsent limit is checked between pieces;
// the socket buffers four of them, 16384 bytes.
constexpr qint64 kReadChunk = 4096;

} // namespace

class Lx200Server::Core final : public QObject {
public:
    Core(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options)
        : owner_(std::move(owner)), sky_(std::move(sky)), options_(std::move(options))
    {
    }

    bool Listen(QString& error)
    {
        server_ = new QTcpServer(this);
        if (!server_->listen(options_.address, options_.port)) {
            error = QStringLiteral("cannot listen on %1:%2: %3")
                        .arg(options_.address.toString())
                        .arg(options_.port)
                        .arg(server_->errorString());
            return false;
        }
        port_ = server_->serverPort();
        connect(server_, &QTcpServer::newConnection, this, [this] { Accept(); });
        // The clients of a mount that goes have nothing to talk to.
        connect(owner_.get(), &MountOwner::PositionChanged, this, [this](const MountPosition& at) {
            if (!at.connected)
                for (auto& [socket, client] : clients_)
                    socket->abort();
        });
        return true;
    }

    // Atomic because Port and Clients read them from other threads. The count is a copy of the
    // map's size, renewed whenever an entry is added or erased.
    std::atomic<quint16> port_{0};
    std::atomic<int> count_{0};

private:
    struct Client {
        std::unique_ptr<Lx200Session> session;
        QTimer* idle = nullptr;
    };

    void Accept()
    {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Refused sockets never enter the map, so no session is made for them and they do not
            // count towards maxClients.
            const bool refused = !options_.access.Allows(socket->peerAddress()) || !owner_->IsConnected()
                                 || static_cast<int>(clients_.size()) >= options_.maxClients;
            if (refused) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            // Keep-alive lets the system notice a vanished peer; low delay sends the short replies
            // at once instead of collecting them.
            socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            socket->setReadBufferSize(kReadChunk * 4);
            Client& client = clients_[socket];
            client.session = std::make_unique<Lx200Session>(*owner_, sky_);
            client.idle = new QTimer(socket);
            client.idle->setSingleShot(true);
            client.idle->start(options_.idleMs);
            connect(client.idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            // Runs when the deferred deletion happens, and takes the session with the entry. Until
            // then a closing client still counts.
            connect(socket, &QObject::destroyed, this, [this, socket] {
                clients_.erase(socket);
                count_ = static_cast<int>(clients_.size());
            });
            count_ = static_cast<int>(clients_.size());
        }
    }

    void Read(QTcpSocket* socket)
    {
        const auto found = clients_.find(socket);
        if (found == clients_.end())
            return;
        // Incoming bytes restart the idle time; replies sent do not.
        found->second.idle->start(options_.idleMs);
        // The state is checked in each round, so nothing more is fed to the session once the
        // connection is closing.
        while (socket->bytesAvailable() > 0 && socket->state() == QAbstractSocket::ConnectedState) {
            const QByteArray replies = found->second.session->Feed(socket->read(kReadChunk));
            if (!replies.isEmpty())
                socket->write(replies);
            if (socket->bytesToWrite() > kMostUnsent) {
                socket->abort();
                return;
            }
        }
    }

    // Declared before clients_, and so destroyed after it: the sessions hold a reference to the
    // mount owner.
    std::shared_ptr<MountOwner> owner_;
    ServedSky sky_;
    TelescopeServerOptions options_;
    QTcpServer* server_ = nullptr;
    std::map<QTcpSocket*, Client> clients_;
};

Lx200Server::Lx200Server(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options)
{
    thread_.setObjectName(QStringLiteral("lx200"));
    core_ = new Core(std::move(owner), std::move(sky), std::move(options));
    core_->moveToThread(&thread_);
    thread_.start();
}

Lx200Server::~Lx200Server()
{
    // Deleting on the worker keeps sockets and timers on their own thread. It must come before
    // quit, as a stopped loop would never run the call.
    QMetaObject::invokeMethod(
        core_, [this] { delete core_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool Lx200Server::Listen(QString& error)
{
    bool ok = false;
    // The caller waits here until the worker has tried the address, so ok and error are set on
    // return. Not to be called from the worker thread, where it would wait for itself.
    QMetaObject::invokeMethod(
        core_, [&] { ok = core_->Listen(error); }, Qt::BlockingQueuedConnection);
    return ok;
}

quint16 Lx200Server::Port() const { return core_->port_; }

int Lx200Server::Clients() const { return core_->count_; }

} // namespace nokra
