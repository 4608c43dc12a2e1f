/*
 * Hands a pairing code from a running server to another process of the same user. Open listens at
 * the path that Name builds from the runtime folder and the user id, and answers a connection with
 * one line from freshCode_. AskFreshPairingCode is the other end: it connects to the same path and
 * reads that line.
 */
#include "remote/PairingChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace nokra {

PairingChannel::PairingChannel(std::function<QString()> freshCode, QObject* parent)
    : QObject(parent), freshCode_(std::move(freshCode))
{
}

PairingChannel::~PairingChannel() = default;

QString PairingChannel::Name()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/nokra-pair-%1").arg(getuid());
}

bool PairingChannel::Open(QString& error)
{
    server_ = std::make_unique<QLocalServer>();
    // Set before listen, which creates the socket with these access rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(Name())) {
        // A socket left by a server that ended without closing it: taken
        // over unless a server still answers there.
        QLocalSocket probe;
        probe.connectToServer(Name());
        if (probe.waitForConnected(500)) {
            error = QStringLiteral("another phone server of this user is running");
            server_.reset();
            return false;
        }
        QLocalServer::removeServer(Name());
        if (!server_->listen(Name())) {
            error = QStringLiteral("cannot open %1: %2").arg(Name(), server_->errorString());
            server_.reset();
            return false;
        }
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            socket->write(freshCode_().toLatin1() + "\n");
            // Closes only after the bytes still waiting have been written.
            socket->disconnectFromServer();
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

std::optional<QString> AskFreshPairingCode(QString& error)
{
    QLocalSocket socket;
    socket.connectToServer(PairingChannel::Name());
    if (!socket.waitForConnected(2000)) {
        error = QStringLiteral("no phone server is running for this user (start it with nokra-cli serve)");
        return std::nullopt;
    }
    QByteArray answer;
    // The line may come in pieces: reading ends at the newline, once 64 bytes are in, or after two
    // seconds without data.
    while (!answer.contains('\n') && answer.size() < 64 && socket.waitForReadyRead(2000))
        answer += socket.readAll();
    const QString code = QString::fromLatin1(answer).trimmed();
    // The newline is trimmed by now, so "042317\n" counts as 6 characters.
    if (code.size() != 6) {
        error = QStringLiteral("the phone server gave no code");
        return std::nullopt;
    }
    return code;
}

} // namespace nokra
