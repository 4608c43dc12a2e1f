/*
 * Serves HTTP/1.1 and WebSockets on one port, with or without TLS, and leaves what to answer to
 * callbacks. Accept gives a new socket a Connection, ReadRequests takes complete requests off it,
 * and Answer writes the reply and starts the idle time again. An upgrade request instead moves the
 * socket from connections_ to upgrading_ while QWebSocketServer does the handshake, after which
 * AdoptWebSocket counts it in webSockets_. Callbacks run in the middle of this and may close the
 * server, so a connection is looked up again after the handler. UseTls has to come before Listen,
 * which reads the configuration.
 */
#include "remote/WebServer.h"

#include <QJsonDocument>
#include <QNetworkInterface>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace nokra {

// ReadRequests stores names in lower case, so the name asked for must be lower case too. A missing
// header and an empty one both give an empty value.
QByteArray HttpRequest::Header(const QByteArray& lowerCaseName) const
{
    const auto it = headers.find(lowerCaseName);
    return it == headers.end() ? QByteArray() : it->second;
}

HttpResponse HttpResponse::Json(int status, const QJsonObject& object)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return response;
}

// The refusals made in this file have this form too, so a client finds the reason under "error"
// whichever side refused.
HttpResponse HttpResponse::Error(int status, const QString& text) { return Json(status, {{"error", text}}); }

QByteArray StatusText(int status)
{
    switch (status) {
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    // A status missing from the list still gets a reason text, so the status line stays well
    // formed.
    default: return "Status";
    }
}

namespace {

QByteArray Serialise(const HttpResponse& response, bool close)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + StatusText(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    // The length is what lets a client find the end of the body while the connection stays open,
    // so it is sent for an empty body too.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    // The page and its answers are never framed by another site nor cached
    // by a proxy; no CORS header is ever sent.
    out += "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nCache-Control: no-store\r\n";
    out += "Referrer-Policy: no-referrer\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    out += response.body;
    return out;
}

// Checks a method or header name against HTTP's token characters: no controls, spaces or
// separators, and not empty. Bytes above 127 fail on every platform, being negative where char is
// signed and at least 127 where it is not.
bool IsToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c <= 32 || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    return true;
}

} // namespace

// Held by pointer in connections_, so a reference to it stays good while other entries come and
// go. The timer is a member and ends with it.
struct WebServer::Connection {
    QTcpSocket* socket = nullptr;
    QTimer idle;
    bool closing = false;
    bool waiting = false; // a deferred answer is due before the next request
};

WebServer::WebServer(QObject* parent) : WebServer(Limits{}, parent) {}

WebServer::WebServer(Limits limits, QObject* parent) : QObject(parent), limits_(limits) {}

WebServer::~WebServer() { Close(); }

// Keeps a copy that only Listen reads, so a server already listening goes on as it is until the
// next Listen.
void WebServer::UseTls(const QSslConfiguration& configuration)
{
    tls_ = std::make_unique<QSslConfiguration>(configuration);
}

bool WebServer::Listen(const QHostAddress& address, quint16 port, QString& error)
{
    // Listening again replaces the earlier server and drops its clients.
    Close();
    // An address of another machine is refused before the bind tries it.
    if (!address.isNull() && address != QHostAddress::Any && address != QHostAddress::AnyIPv4
        && address != QHostAddress::AnyIPv6 && !QNetworkInterface::allAddresses().contains(address)) {
        error = QStringLiteral("%1 is not an address of this machine").arg(address.toString());
        return false;
    }
    // QSslServer is a QTcpServer whose pending sockets have finished their TLS handshake, so the
    // code after this is the same for both kinds. The timeout ends a client that connects and
    // never completes the handshake.
    if (tls_) {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(*tls_);
        secure->setHandshakeTimeout(limits_.idleMs);
        server_ = std::move(secure);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // This server never listens itself. It is given sockets already accepted by server_, through
    // handleConnection, and only does the WebSocket handshake on them.
    sockets_ = std::make_unique<QWebSocketServer>(QStringLiteral("Nokra"), tls_ ? QWebSocketServer::SecureMode
                                                                                : QWebSocketServer::NonSecureMode);
    sockets_->setMaxPendingConnections(limits_.maxClients);
    sockets_->setHandshakeTimeout(limits_.idleMs);
    connect(sockets_.get(), &QWebSocketServer::newConnection, this, &WebServer::AdoptWebSocket);
    if (!server_->listen(address, port)) {
        const QAbstractSocket::SocketError code = server_->serverError();
        if (code == QAbstractSocket::AddressInUseError)
            error = QStringLiteral("the port %1 is taken on %2").arg(port).arg(address.toString());
        else if (code == QAbstractSocket::SocketAddressNotAvailableError)
            error = QStringLiteral("%1 is not an address of this machine").arg(address.toString());
        else
            error = QStringLiteral("cannot listen on %1 port %2: %3")
                        .arg(address.toString())
                        .arg(port)
                        .arg(server_->errorString());
        // With both gone, IsListening is false and Port is 0, as before any Listen.
        server_.reset();
        sockets_.reset();
        return false;
    }
    // One signal may stand for several waiting connections, so they are all taken. server_ is
    // tested on each round because a request read inside Accept can reach a handler that closes
    // the server.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (server_ && server_->hasPendingConnections())
            Accept(server_->nextPendingConnection());
    });
    return true;
}

void WebServer::Close()
{
    if (server_)
        server_->close();
    // The signals are cut before the abort: otherwise the disconnected signal would call Drop,
    // which erases from the map being walked here.
    for (auto& [socket, connection] : connections_) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    connections_.clear();
    upgrading_.clear();
    // The open WebSockets go now, not as children after the members.
    for (QWebSocket* socket : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        // Cut off first as well, so the disconnected handler of AdoptWebSocket does not count
        // down; webSockets_ is simply set to 0 at the end.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    if (sockets_)
        sockets_->close();
    server_.reset();
    sockets_.reset();
    webSockets_ = 0;
}

bool WebServer::IsListening() const { return server_ && server_->isListening(); }

// After listening on port 0 this is the port the system picked.
quint16 WebServer::Port() const { return server_ ? server_->serverPort() : 0; }

// A client is in exactly one of three places: 3 plain connections, 1 in its handshake and 2 open
// WebSockets make 6. Leaving out the handshakes would let clients slip past the limit.
int WebServer::ClientCount() const { return static_cast<int>(connections_.size() + upgrading_.size()) + webSockets_; }

void WebServer::Accept(QTcpSocket* socket)
{
    if (ClientCount() >= limits_.maxClients) {
        // Told why, then closed: the page says the server is busy.
        socket->write(Serialise(HttpResponse::Error(503, QStringLiteral("too many clients")), true));
        socket->disconnectFromHost();
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that does not take the message and close is cut off after a second. The socket is
        // the timer's context, so nothing fires if it has been deleted by then.
        QTimer::singleShot(1000, socket, [socket] { socket->abort(); });
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->idle.setSingleShot(true);
    Connection& c = *connection;
    connections_[socket] = std::move(connection);
    // Started at the connection and after each answer, not at each byte:
    // a request sent a byte a second is closed all the same.
    connect(&c.idle, &QTimer::timeout, this, [this, socket] { Drop(socket); });
    c.idle.start(limits_.idleMs);
    connect(socket, &QIODevice::readyRead, this, [this, socket] {
        if (auto it = connections_.find(socket); it != connections_.end())
            ReadRequests(*it->second);
    });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { Drop(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] { Drop(socket); });
    // Data may have arrived before readyRead was connected, and no further signal would come for
    // it.
    if (socket->bytesAvailable() > 0)
        ReadRequests(c);
}

// Timeout, disconnect and error can all lead here for the same socket; the first call removes the
// entry and later ones find nothing. The entry and the signals go before the abort, which would
// otherwise call back into this method. The socket may be the sender of the signal being handled,
// hence deleteLater.
void WebServer::Drop(QTcpSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it == connections_.end())
        return;
    auto connection = std::move(it->second);
    connections_.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void WebServer::Answer(Connection& connection, const HttpResponse& response, bool close)
{
    QTcpSocket* socket = connection.socket;
    socket->write(Serialise(response, close));
    if (close) {
        // Stops the loop in ReadRequests, so anything the peer sent after this request is not
        // answered.
        connection.closing = true;
        connection.idle.stop();
        socket->disconnectFromHost();
        // A peer that reads nothing is cut off once the idle time is up.
        connection.idle.start(limits_.idleMs);
        return;
    }
    connection.idle.start(limits_.idleMs);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
void WebServer::ReadRequests(Connection& connection)
{
    QTcpSocket* socket = connection.socket;
    // Goes round once per request, since a client may send several without waiting. It stops when
    // bytes are missing, when the connection is closing, or while a deferred answer is due, which
    // keeps the answers in the order of the requests.
    while (!connection.closing && !connection.waiting) {
        // The head is peeked, not read: an upgrade leaves it for the
        // WebSocket server's own handshake.
        const QByteArray head = socket->peek(limits_.maxHeaderBytes + 4);
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0) {
            // Without an end of the headers in sight the request is either still arriving, and the
            // next readyRead tries again from the start, or already over the limit.
            if (head.size() > limits_.maxHeaderBytes)
                Answer(connection, HttpResponse::Error(431, QStringLiteral("the headers are too large")), true);
            return;
        }
        HttpRequest request;
        request.peer = socket->peerAddress();
        // The lines are split at the line feed, and the carriage return left at the end of each is
        // taken off when it is parsed.
        const QList<QByteArray> lines = head.left(end).split('\n');
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        // "GET /state HTTP/1.1" passes. Two spaces in a row make a fourth, empty part and fail, as
        // does a target that does not begin with a slash, such as a full URL.
        bool bad =
            first.size() != 3 || !IsToken(first[0]) || !first[1].startsWith('/') || !first[2].startsWith("HTTP/1.");
        for (qsizetype i = 1; i < lines.size() && !bad; ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            // A space before the colon makes the name no token, so "Host : x" is refused, and so
            // is a header continued on an indented line.
            if (colon <= 0 || !IsToken(line.left(colon))) {
                bad = true;
                break;
            }
            const QByteArray name = line.left(colon).toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            auto [it, added] = request.headers.emplace(name, value);
            // Two lengths of 5 become "5|5", which is no number, so the length check below answers
            // 400. Other repeated headers join with a comma: "a" and "b" give "a, b".
            if (!added) // repeated headers join as HTTP says; a repeated length is refused below
                it->second += (name == "content-length" ? "|" : ", ") + value;
        }
        if (bad) {
            Answer(connection, HttpResponse::Error(400, QStringLiteral("malformed request")), true);
            return;
        }
        request.method = first[0];
        // The host is only there to make a full URL that QUrl can split into path and query; it is
        // not the one the client named.
        const QUrl url(QString::fromUtf8("http://host" + first[1]));
        if (!url.isValid()) {
            Answer(connection, HttpResponse::Error(400, QStringLiteral("malformed request target")), true);
            return;
        }
        // The path comes out decoded, so "/a%20b" reaches the handlers as "/a b".
        request.path = url.path();
        request.query = QUrlQuery(url);

        if (request.Header("upgrade").toLower() == "websocket") {
            // Without a check installed every upgrade is refused with 404. A refusal also closes
            // the connection.
            const std::optional<HttpResponse> refusal =
                upgradeCheck_ ? upgradeCheck_(request) : std::optional(HttpResponse::Error(404, "not found"));
            if (refusal) {
                Answer(connection, *refusal, true);
                return;
            }
            // Handed over with its head unread.
            auto it = connections_.find(socket);
            // Moved to a local so that the connection, to which this method holds a reference,
            // lives until the return. Its timer ends with it, and from here the WebSocket server's
            // handshake timeout applies.
            auto owned = std::move(it->second);
            connections_.erase(it);
            socket->disconnect(this);
            // The request is kept for AdoptWebSocket, which gets a QWebSocket rather than this
            // socket and can match the two only by the peer's address and port. It is stored
            // before the handshake starts, so that it is there when newConnection comes.
            upgrading_[{socket->peerAddress().toString(), socket->peerPort()}] = request;
            const auto key = std::make_pair(socket->peerAddress().toString(), socket->peerPort());
            // A peer that leaves during the handshake must not go on counting as a client. After
            // adoption the entry is already gone and the erase does nothing.
            connect(socket, &QAbstractSocket::disconnected, this, [this, key] { upgrading_.erase(key); });
            sockets_->handleConnection(socket);
            return;
        }

        const QByteArray lengthText = request.Header("content-length");
        qint64 length = 0;
        if (!lengthText.isEmpty()) {
            bool ok = false;
            length = lengthText.toLongLong(&ok);
            // toLongLong accepts a sign, HTTP does not: "+5" would pass as 5 and "-0" as 0, so
            // both are refused by their first character.
            if (!ok || length < 0 || lengthText.startsWith('+') || lengthText.startsWith('-')) {
                Answer(connection, HttpResponse::Error(400, QStringLiteral("bad Content-Length")), true);
                return;
            }
        }
        // Chunked bodies are not decoded. Read as if they had no body, their chunks would be taken
        // for the next request.
        if (!request.Header("transfer-encoding").isEmpty()) {
            Answer(connection, HttpResponse::Error(411, QStringLiteral("send the body with a Content-Length")), true);
            return;
        }
        // Refused on the declared length, before the body is waited for.
        if (length > limits_.maxBodyBytes) {
            Answer(connection, HttpResponse::Error(413, QStringLiteral("the body is larger than 64 KB")), true);
            return;
        }
        // Head, blank line and body: a head of 120 bytes with a body of 5 needs 129. Nothing is
        // consumed until all of it is there, so the head is parsed again on each later readyRead.
        const qint64 whole = end + 4 + length;
        if (socket->bytesAvailable() < whole)
            return; // the rest comes later, within the idle time
        socket->read(end + 4);
        request.body = socket->read(length);
        // HTTP/1.0 connections close after the answer whatever their headers say.
        const bool close = request.Header("connection").toLower() == "close" || first[2] == "HTTP/1.0";
        if (deferred_) {
            const QPointer<WebServer> self(this);
            const QPointer<QTcpSocket> guard(socket);
            // May be called long after this method has returned, so it holds guarded pointers and
            // looks the connection up again. An answer for a client that has gone, or for a closed
            // server, is thrown away.
            const Reply reply = [self, guard, close](const HttpResponse& response) {
                if (!self || !guard)
                    return;
                const auto it = self->connections_.find(guard.data());
                if (it == self->connections_.end() || !it->second->waiting)
                    return;
                Connection& waiting = *it->second;
                waiting.waiting = false;
                self->Answer(waiting, response, close);
                // A request that came meanwhile is read now.
                self->ReadRequests(waiting);
            };
            // Set before the call, because the callback may answer at once, and the reply does
            // nothing unless waiting is set. The idle timer keeps running, so the answer has to
            // come within what is left of that time.
            connection.waiting = true;
            if (deferred_(request, reply))
                return;
            // The callback did not take the request, so it goes to the ordinary handler below.
            connection.waiting = false;
        }
        HttpResponse response = handler_ ? handler_(request) : HttpResponse::Error(404, QStringLiteral("not found"));
        // The handler may have closed the server.
        if (connections_.count(socket) == 0)
            return;
        Answer(connection, response, close);
    }
}

void WebServer::AdoptWebSocket()
{
    while (sockets_ && sockets_->hasPendingConnections()) {
        QWebSocket* socket = sockets_->nextPendingConnection();
        const auto key = std::make_pair(socket->peerAddress().toString(), socket->peerPort());
        const auto it = upgrading_.find(key);
        // No request is on record for this peer, so there is nothing to hand to the callback, and
        // the socket is dropped.
        if (it == upgrading_.end()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const HttpRequest request = it->second;
        upgrading_.erase(it);
        ++webSockets_;
        // Taken from the WebSocket server, whose child it was, so that it belongs to this object
        // and Close finds it among its children.
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(limits_.maxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(limits_.maxMessageBytes);
        // Pinged every third of the idle time; silent for the whole of it
        // (no pong, no message) it is closed.
        auto* ping = new QTimer(socket);
        auto* silence = new QTimer(socket);
        silence->setSingleShot(true);
        connect(ping, &QTimer::timeout, socket, [socket] { socket->ping(); });
        connect(silence, &QTimer::timeout, socket, [socket] { socket->abort(); });
        // Starting a running timer begins its time afresh, so each pong or text message puts the
        // cut-off back by the whole idle time.
        const auto heard = [silence, this] { silence->start(limits_.idleMs); };
        connect(socket, &QWebSocket::pong, silence, heard);
        connect(socket, &QWebSocket::textMessageReceived, silence, heard);
        // The page sends no binary messages: one closes the socket.
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
        ping->start(limits_.idleMs / 3);
        // Started at once, so that a peer that never says anything is cut off too.
        heard();
        // The only place that counts down in normal running; the aborts and closes above come
        // through here as well.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            --webSockets_;
            socket->deleteLater();
        });
        // Called last, when limits, timers and counting are in place, so the callback may use or
        // close the socket straight away.
        if (socketOpened_)
            socketOpened_(socket, request);
    }
}

} // namespace nokra
