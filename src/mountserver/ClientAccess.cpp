/*
 * Decides by address whether a client may connect. A ClientAccess is a list of networks, each an
 * address with a prefix length, filled either from the machine's interfaces or from a user's text;
 * Allows then looks for one that contains the peer. With an empty list nobody is let in.
 */
#include "mountserver/ClientAccess.h"

#include <QNetworkInterface>
#include <QStringList>

namespace nokra {
namespace {

// An IPv4 peer reached over an IPv6 socket as itself.
QHostAddress Plain(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

} // namespace

// The interfaces are read once, here: a network joined later is not allowed until a new list is
// made.
ClientAccess ClientAccess::OwnNetworks()
{
    ClientAccess access;
    access.networks_.append(QHostAddress::parseSubnet(QStringLiteral("127.0.0.0/8")));
    access.networks_.append({QHostAddress(QHostAddress::LocalHostIPv6), 128});
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsUp))
            continue;
        // A negative prefix length means the system did not tell one, so no network can be formed.
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.prefixLength() >= 0)
                access.networks_.append({Plain(entry.ip()), entry.prefixLength()});
    }
    return access;
}

bool ClientAccess::FromList(const QString& list, ClientAccess& access, QString& error)
{
    // Parsed into a local, so the caller's access stays as it was when any item fails.
    ClientAccess parsed;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString text = item.trimmed();
        QPair<QHostAddress, int> network = QHostAddress::parseSubnet(text);
        if (network.first.isNull()) {
            const QHostAddress single(text);
            if (single.isNull()) {
                error = QStringLiteral("not an address or network: %1").arg(text);
                return false;
            }
            // A single address gets the full prefix of its family, so only that host matches.
            network = {Plain(single), single.protocol() == QAbstractSocket::IPv6Protocol ? 128 : 32};
        }
        parsed.networks_.append(network);
    }
    // Reached with an empty text or one of commas alone, which leave no items.
    if (parsed.networks_.isEmpty()) {
        error = QStringLiteral("no address is allowed");
        return false;
    }
    access = parsed;
    return true;
}

bool ClientAccess::Allows(const QHostAddress& peer) const
{
    const QHostAddress address = Plain(peer);
    for (const auto& network : networks_)
        if (address.isInSubnet(network))
            return true;
    return false;
}

// Gives the comma-separated form FromList reads, prefixes always written out.
QString ClientAccess::Describe() const
{
    QStringList parts;
    for (const auto& network : networks_)
        parts << QStringLiteral("%1/%2").arg(network.first.toString()).arg(network.second);
    return parts.join(QLatin1Char(','));
}

} // namespace nokra
