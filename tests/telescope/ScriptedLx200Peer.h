#pragma once

// A controller of the tests' own on a free loopback port and a thread of its
// own: it answers each LX200 command ('#'-ended) of one client as the
// test's script says, and can end the connection at any point.

#include "support/LoopbackListener.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace nokra::test {

class ScriptedLx200Peer {
public:
    // The bytes to send back for one command (its text with the '#'), empty
    // for none, or nullopt to end the connection instead.
    using Script = std::function<std::optional<QByteArray>(const QByteArray& command)>;

    explicit ScriptedLx200Peer(Script script) : script_(std::move(script))
    {
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedLx200Peer()
    {
        stop_ = true;
        thread_.join();
    }
    ScriptedLx200Peer(const ScriptedLx200Peer&) = delete;
    ScriptedLx200Peer& operator=(const ScriptedLx200Peer&) = delete;

    int Port() const { return listener_.Port(); }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(Port()); }

private:
    void Serve()
    {
        while (!stop_) {
            const int client = listener_.Accept(50);
            if (client < 0)
                continue;
            ServeClient(client);
            ::close(client);
        }
    }

    void ServeClient(int client)
    {
        QByteArray pending;
        while (!stop_) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char chunk[256];
            const ssize_t n = ::read(client, chunk, sizeof chunk);
            if (n <= 0)
                return;
            pending.append(chunk, static_cast<int>(n));
            for (qsizetype end = pending.indexOf('#'); end >= 0; end = pending.indexOf('#')) {
                const QByteArray command = pending.left(end + 1);
                pending.remove(0, end + 1);
                const std::optional<QByteArray> reply = script_(command);
                if (!reply)
                    return;
                if (!reply->isEmpty())
                    ::send(client, reply->constData(), static_cast<std::size_t>(reply->size()), MSG_NOSIGNAL);
            }
        }
    }

    Script script_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace nokra::test
