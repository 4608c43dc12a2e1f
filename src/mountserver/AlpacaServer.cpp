/*
 * Serves HTTP requests over TCP and discovery probes over UDP from one worker thread, whose event
 * loop runs the sockets and their timers. The outer class is a thin handle: its constructor starts
 * the thread, nothing is served until Listen has been called, and its destructor takes the core
 * down on that same thread. The bytes of a connection gather in its Client record until a whole
 * request is there; the one device shared by the connections answers it, and the reply is written
 * back in request order. As the device and the client map are used only on that thread, they need
 * no lock.
 */
#include "mountserver/AlpacaServer.h"

#include "mountserver/AlpacaDevice.h"
#include "telescope/MountOwner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <atomic>
#include <map>

namespace nokra {
namespace {

// These bound what one client can make the server hold: 16384 bytes of head and 65536 of body.
// Their sum, 81920, is also the socket's read buffer.
constexpr qsizetype kLongestHead = 16 * 1024;
constexpr qsizetype kLongestBody = 64 * 1024;
constexpr qint64 kMostUnsent = 1024 * 1024;

// A status without a case goes out as 500, so a new status from the device needs its line here
// too.
QByteArray StatusLine(int status)
{
    switch (status) {
    case 200: return "200 OK";
    case 400: return "400 Bad Request";
    case 404: return "404 Not Found";
    case 405: return "405 Method Not Allowed";
    case 413: return "413 Content Too Large";
    case 431: return "431 Request Header Fields Too Large";
    default: return "500 Internal Server Error";
    }
}

// The connection may stay open after a reply, so the client finds the end of the body by
// Content-Length, counted in bytes, not characters.
QByteArray Response(const AlpacaReply& reply, bool close)
{
    QByteArray head = "HTTP/1.1 " + StatusLine(reply.status) + "\r\nContent-Type: " + reply.contentType
                      + "\r\nContent-Length: " + QByteArray::number(reply.body.size());
    head += close ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n";
    return head + reply.body;
}

} // namespace

// Built on the caller's thread and then moved to the worker, so the constructor makes no socket;
// Listen does that, already on the worker.
class AlpacaServer::Core final : public QObject {
public:
    Core(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options, quint16 discoveryPort)
        : device_(std::move(owner), std::move(sky)), options_(std::move(options)), discoveryPort_(discoveryPort)
    {
    }
    // The hold on the mount is given back first, while the device and the sockets still exist.
    ~Core() override { device_.Disconnect(); }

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
        // Connected only after listen has succeeded; the context object makes the handler run on
        // the core's thread.
        connect(server_, &QTcpServer::newConnection, this, [this] { Accept(); });
        discovery_ = new QUdpSocket(this);
        // ShareAddress lets other programs on this machine that also share the discovery port bind
        // it beside this one.
        if (!discovery_->bind(options_.address, discoveryPort_, QUdpSocket::ShareAddress)) {
            error = QStringLiteral("cannot listen for Alpaca discovery on %1:%2: %3")
                        .arg(options_.address.toString())
                        .arg(discoveryPort_)
                        .arg(discovery_->errorString());
            return false;
        }
        discoveryBound_ = discovery_->localPort();
        connect(discovery_, &QUdpSocket::readyRead, this, [this] { Discover(); });
        return true;
    }

    // Atomic because the outer class reads them from other threads without going through the event
    // loop. Both are 0 until Listen has bound the sockets.
    std::atomic<quint16> port_{0};
    std::atomic<quint16> discoveryBound_{0};

private:
    // What is kept per connection: bytes received but not yet answered, and the timer that ends a
    // silent connection. The socket owns the timer, so both go together.
    struct Client {
        QByteArray pending;
        QTimer* idle = nullptr;
    };

    void Discover()
    {
        // Takes the queue down to empty, refused probes included, because readyRead does not come
        // again for datagrams left unread.
        while (discovery_->hasPendingDatagrams()) {
            const QNetworkDatagram probe = discovery_->receiveDatagram(512);
            if (!options_.access.Allows(probe.senderAddress()))
                continue;
            // The answer names the TCP port really bound, so it is right for a configured port of
            // 0 as well: with 5000 bound it is {"AlpacaPort":5000}.
            if (probe.data().startsWith("alpacadiscovery1")) {
                const QByteArray answer =
                    QJsonDocument(QJsonObject{{QStringLiteral("AlpacaPort"), static_cast<int>(port_)}})
                        .toJson(QJsonDocument::Compact);
                discovery_->writeDatagram(answer, probe.senderAddress(), static_cast<quint16>(probe.senderPort()));
            }
        }
    }

    void Accept()
    {
        // One newConnection signal may stand for several waiting sockets, hence the loop.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(this);
            // Deletion waits for the event loop, so a socket that disconnects inside Read is still
            // valid until Read returns.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            if (!options_.access.Allows(socket->peerAddress())
                || static_cast<int>(clients_.size()) >= options_.maxClients) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->setReadBufferSize(kLongestHead + kLongestBody);
            // Map nodes stay put when other clients come and go, so a reference to a Client holds
            // until its own entry is erased.
            Client& client = clients_[socket];
            client.idle = new QTimer(socket);
            client.idle->setSingleShot(true);
            client.idle->start(options_.idleMs);
            connect(client.idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            // The entry goes only when the socket is destroyed, so a closing connection still
            // counts towards maxClients. The pointer serves just as a key here.
            connect(socket, &QObject::destroyed, this, [this, socket] { clients_.erase(socket); });
        }
    }

    // Answers every whole request the client has sent; a request that
    // grows beyond its bounds is answered with its status and the
    // connection closed.
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
    void Read(QTcpSocket* socket)
    {
        const auto found = clients_.find(socket);
        if (found == clients_.end())
            return;
        Client& client = found->second;
        // Arriving bytes restart the idle time, even when they do not complete a request.
        client.idle->start(options_.idleMs);
        client.pending += socket->readAll();
        for (;;) {
            const qsizetype headEnd = client.pending.indexOf("\r\n\r\n");
            // Without the blank line the head is still coming, and it is refused once more than
            // 16384 bytes wait. The check after this one catches a head that came whole but is too
            // long.
            if (headEnd < 0) {
                if (client.pending.size() > kLongestHead)
                    return Refuse(socket, 431);
                return;
            }
            if (headEnd > kLongestHead)
                return Refuse(socket, 431);
            const QList<QByteArray> lines = client.pending.left(headEnd).split('\n');
            const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
            qsizetype length = 0;
            // HTTP/1.0 closes after the reply unless the client asks for keep-alive; other
            // versions stay open unless it asks for close.
            bool close = request.value(2) == "HTTP/1.0";
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length") {
                    bool ok = false;
                    length = value.toLongLong(&ok);
                    if (!ok || length < 0)
                        return Refuse(socket, 400);
                } else if (name == "connection") {
                    close = value.toLower() == "close" || (close && value.toLower() != "keep-alive");
                } else if (name == "transfer-encoding") {
                    return Refuse(socket, 400); // requests of Alpaca clients have a length
                }
            }
            if (request.size() != 3)
                return Refuse(socket, 400);
            // Judged by the announced length, before the body has arrived, so an oversized body is
            // never gathered.
            if (length > kLongestBody)
                return Refuse(socket, 413);
            // The 4 is the blank line's "\r\n\r\n". With headEnd 120 and length 30, the request is
            // whole at 154 bytes and its body starts at 124.
            if (client.pending.size() < headEnd + 4 + length)
                return; // the body is still coming
            const QByteArray body = client.pending.mid(headEnd + 4, length);
            // Only this request is removed; bytes of a following one stay and are handled in the
            // next round of the loop.
            client.pending.remove(0, headEnd + 4 + length);
            const AlpacaReply reply = device_.Handle(request[0], request[1], body);
            socket->write(Response(reply, close));
            // A client that sends requests but does not read the replies is let go at 1 MiB
            // unsent. disconnectFromHost still sends what is queued, where abort would drop it.
            if (close || socket->bytesToWrite() > kMostUnsent) {
                socket->disconnectFromHost();
                return;
            }
        }
    }

    // Ends the connection, since after a malformed or oversized request the start of the next one
    // cannot be found.
    void Refuse(QTcpSocket* socket, int status)
    {
        socket->write(Response({status, "text/plain; charset=utf-8", StatusLine(status)}, true));
        socket->disconnectFromHost();
        clients_[socket].pending.clear();
    }

    AlpacaDevice device_;
    TelescopeServerOptions options_;
    quint16 discoveryPort_;
    QTcpServer* server_ = nullptr;
    QUdpSocket* discovery_ = nullptr;
    std::map<QTcpSocket*, Client> clients_;
};

AlpacaServer::AlpacaServer(std::shared_ptr<MountOwner> owner, ServedSky sky, TelescopeServerOptions options,
                           quint16 discoveryPort)
{
    thread_.setObjectName(QStringLiteral("alpaca"));
    core_ = new Core(std::move(owner), std::move(sky), std::move(options), discoveryPort);
    core_->moveToThread(&thread_);
    thread_.start();
}

AlpacaServer::~AlpacaServer()
{
    // The core must die on the thread its sockets and timers live on, and the loop must still run
    // for that, so this comes before quit. Called from the worker thread itself, the blocking call
    // would deadlock.
    QMetaObject::invokeMethod(
        core_, [this] { delete core_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool AlpacaServer::Listen(QString& error)
{
    bool ok = false;
    // Blocks until the worker is done, which is why the lambda may capture the locals and the
    // caller's error by reference.
    QMetaObject::invokeMethod(
        core_, [&] { ok = core_->Listen(error); }, Qt::BlockingQueuedConnection);
    return ok;
}

quint16 AlpacaServer::Port() const { return core_->port_; }

quint16 AlpacaServer::DiscoveryPort() const { return core_->discoveryBound_; }

} // namespace nokra
