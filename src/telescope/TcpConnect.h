#pragma once

#include <QByteArray>
#include <QString>

namespace nokra {

// Connects a non-blocking TCP socket to host:port, trying each address the
// name resolves to and waiting at most timeoutMs for each handshake. The
// connected socket (non-blocking, close-on-exec), or -1 with the reason in
// error (the resolver's or the system's text).
int ConnectTcp(const QByteArray& host, const QByteArray& port, int timeoutMs, QString& error);

} // namespace nokra
