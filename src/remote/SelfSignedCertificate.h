#pragma once

#include <QString>
#include <optional>

class QSslConfiguration;

namespace nokra {

// The phone remote's HTTPS certificate: made with OpenSSL on first use (an
// EC P-256 key and a self-signed certificate for this machine's name and
// addresses, ten years), kept in the configuration folder (the key readable
// by this user only) and read from there afterwards.
struct ServerCertificate {
    QString certificatePath;
    QString keyPath;
    QString fingerprint; // SHA-256 of the certificate, "AB:CD:..."
};

// Makes the files when they are missing; nothing, with the reason, when
// they cannot be made or read.
std::optional<ServerCertificate> EnsureServerCertificate(const QString& folder, QString& error);

// The server's TLS configuration from the files; false with the reason.
bool LoadServerCertificate(const ServerCertificate& certificate, QSslConfiguration& configuration, QString& error);

// The configuration folder's place for them.
QString DefaultCertificateFolder();

} // namespace nokra
