#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

namespace nokra {

// Which addresses a telescope server takes clients from (neither LX200 nor
// Alpaca has a login): by default this machine's own networks (each
// interface's address with its prefix) and the loopback; or the networks
// the user lists ("192.168.4.0/24,10.0.0.7").
class ClientAccess {
public:
    static ClientAccess OwnNetworks();
    // False (with the reason) for a list that is not networks.
    static bool FromList(const QString& list, ClientAccess& access, QString& error);

    bool Allows(const QHostAddress& peer) const;
    QString Describe() const;

private:
    QList<QPair<QHostAddress, int>> networks_;
};

} // namespace nokra
