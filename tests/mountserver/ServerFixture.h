#pragma once

#include "support/WaitFor.h"
#include "telescope/MountOwner.h"
#include "telescope/PracticeMount.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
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

// An HTTP answer: its status, body and the body as JSON.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QJsonObject json;
};

// One request on a connection of its own (a form body for PUT).
inline HttpAnswer Http(quint16 port, const QByteArray& method, const QByteArray& path, const QByteArray& form = {})
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    HttpAnswer answer;
    if (!socket.waitForConnected(3000))
        return answer;
    QByteArray request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (method == "PUT")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                   + QByteArray::number(form.size()) + "\r\n";
    socket.write(request + "\r\n" + form);
    const QByteArray got = ReadUntil(
        socket, [](const QByteArray&) { return false; }, 5000);
    answer.status = got.mid(9, 3).toInt();
    answer.body = got.mid(got.indexOf("\r\n\r\n") + 4);
    answer.json = QJsonDocument::fromJson(answer.body).object();
    return answer;
}

} // namespace nokra::test
