#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class QSslConfiguration;

namespace nokra {

// One request as the phone remote's handlers see it: the method, the path
// without its query, the query, the headers by lower-case name, the whole
// body, and where it came from.
struct HttpRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
    QHostAddress peer;

    QByteArray Header(const QByteArray& lowerCaseName) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;

    static HttpResponse Json(int status, const QJsonObject& object);
    // {"error": text}
    static HttpResponse Error(int status, const QString& text);
};

// The phone remote's transport: HTTP/1.1 on a QTcpServer (HTTPS when given a
// certificate) and WebSocket upgrades handed to a QWebSocketServer. It holds
// the limits every client meets before a handler sees its request: the
// number of clients, the size of the headers and of the body, the time a
// request may take and a connection may stay silent. The handlers never
// see a socket, so the transport can change under them.
class WebServer : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxClients = 16; // the next one is answered 503 and closed
        int maxHeaderBytes = 16 * 1024; // beyond: 431
        int maxBodyBytes = 64 * 1024; // beyond: 413
        int idleMs = 30000; // a request not whole by then, or a silent client, is closed
        int maxMessageBytes = 64 * 1024; // one WebSocket message
    };
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    // Whether an upgrade to a WebSocket may go on: nothing when it may, the
    // refusal to answer otherwise.
    using UpgradeCheck = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    // A WebSocket that passed the check, with the request that opened it;
    // the server owns the socket and closes it on silence.
    using SocketOpened = std::function<void(QWebSocket*, const HttpRequest&)>;
    // Answers a request taken by the deferred handler: called once, later,
    // on the server's thread; nothing when the client has gone meanwhile.
    using Reply = std::function<void(const HttpResponse&)>;
    // Takes a request to answer later through reply (work done on another
    // thread), or gives false to leave it to the handler. The connection
    // reads no further request until it is answered.
    using DeferredHandler = std::function<bool(const HttpRequest&, const Reply&)>;

    explicit WebServer(QObject* parent = nullptr);
    explicit WebServer(Limits limits, QObject* parent = nullptr);
    ~WebServer() override;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    void SetUpgradeCheck(UpgradeCheck check) { upgradeCheck_ = std::move(check); }
    void SetSocketOpened(SocketOpened opened) { socketOpened_ = std::move(opened); }
    void SetDeferredHandler(DeferredHandler handler) { deferred_ = std::move(handler); }
    // Serves HTTPS with this configuration (before Listen).
    void UseTls(const QSslConfiguration& configuration);

    // False with a reason (the port is taken, the address is not this
    // machine's) when it cannot listen.
    bool Listen(const QHostAddress& address, quint16 port, QString& error);
    void Close();
    bool IsListening() const;
    quint16 Port() const;
    bool Tls() const { return tls_ != nullptr; }
    // The connections open now, HTTP and WebSocket.
    int ClientCount() const;

private:
    struct Connection;
    void Accept(QTcpSocket* socket);
    void ReadRequests(Connection& connection);
    void Answer(Connection& connection, const HttpResponse& response, bool close);
    void Drop(QTcpSocket* socket);
    void AdoptWebSocket();

    Limits limits_;
    std::unique_ptr<QTcpServer> server_;
    std::unique_ptr<QWebSocketServer> sockets_;
    std::unique_ptr<QSslConfiguration> tls_;
    std::map<QTcpSocket*, std::unique_ptr<Connection>> connections_;
    // Upgrades checked and handed over, by the peer's address and port,
    // until their WebSocket comes out of the WebSocket server.
    std::map<std::pair<QString, quint16>, HttpRequest> upgrading_;
    int webSockets_ = 0;
    Handler handler_;
    UpgradeCheck upgradeCheck_;
    SocketOpened socketOpened_;
    DeferredHandler deferred_;
};

// The reason phrase of a status code.
QByteArray StatusText(int status);

} // namespace nokra
