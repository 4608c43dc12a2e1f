#pragma once

#include "support/WaitFor.h"
#include "telescope/MountOwner.h"
#include "telescope/PracticeMount.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace nokra::test {

// The practice telescope behind a shared owner, connected, slewing at the
// rate given.
inline std::shared_ptr<MountOwner> ConnectedPractice(double rate = 50.0)
{
    auto owner = std::make_shared<MountOwner>(
        [rate](TelescopeHost& host) {
            auto mount = std::make_unique<PracticeMount>(host);
            mount->m_practiceRate = rate;
            return mount;
        },
        50);
    owner->Acquire();
    return owner;
}

// Reads from a client socket until the bytes read satisfy the condition;
// what was read (possibly short when the time ran out).
inline QByteArray ReadUntil(QTcpSocket& socket, const std::function<bool(const QByteArray&)>& enough, int ms = 5000)
{
    QByteArray got;
    QDeadlineTimer deadline(ms);
    while (!enough(got) && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(50)
            && socket.state() != QAbstractSocket::ConnectedState)
            break;
        got += socket.readAll();
    }
    return got;
}

// Sends commands and reads replies until so many '#' (or, with 0, one
// byte) have come.
inline QByteArray Ask(QTcpSocket& socket, const QByteArray& commands, int hashes)
{
    socket.write(commands);
    socket.flush();
    return ReadUntil(
        socket, [hashes](const QByteArray& got) { return hashes == 0 ? !got.isEmpty() : got.count('#') >= hashes; });
}

// Whether the server closes a connection made to it (without a reply).
inline bool ClosedAtOnce(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return true;
    socket.write(":GR#");
    QDeadlineTimer deadline(5000);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
        socket.waitForReadyRead(50);
    return socket.state() != QAbstractSocket::ConnectedState && socket.readAll().isEmpty();
}

} // namespace nokra::test
