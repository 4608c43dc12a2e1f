/*
 * Gives the HTTPS server a key and a self-signed certificate that last from one run to the next.
 * EnsureServerCertificate comes first: it has Make write both files if either is missing, then
 * reads the certificate back for its fingerprint. LoadServerCertificate takes the paths from that
 * result and builds the TLS configuration. OpenSSL does the making and Qt the reading, with PEM
 * files as the link between them. Failures come back as a text in error.
 */
#include "remote/SelfSignedCertificate.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <memory>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace nokra {
namespace {

// 315,360,000 seconds, without leap days. It fits a 32-bit long, which matters because
// X509_gmtime_adj takes a long.
constexpr long kTenYears = 10L * 365 * 24 * 3600;

// One deleter for the OpenSSL types used here, the overload being picked by pointer type. Owning a
// further type through Owned needs its own overload.
struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

QByteArray PemOf(BIO* bio)
{
    // The pointer leads into the BIO's own buffer, so the bytes are copied out while the BIO is
    // still alive.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

// The value is written in OpenSSL's configuration syntax, where a leading "critical," marks the
// extension critical. X509_add_ext stores a copy, so the extension made here is still freed here;
// -1 appends it.
bool AddExtension(X509* certificate, int nid, const QByteArray& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData()));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

bool Make(const QString& certificatePath, const QString& keyPath, QString& error)
{
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    Owned<X509> certificate(X509_new());
    if (!key || !certificate) {
        error = QStringLiteral("OpenSSL could not make a key");
        return false;
    }
    // Versions count from zero, so 2 means X.509 v3, the first that allows the extensions added
    // below.
    X509_set_version(certificate.get(), 2);
    // A random serial: browsers refuse two certificates of one issuer and
    // serial.
    ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate.get()),
                           static_cast<int64_t>(QDateTime::currentMSecsSinceEpoch()));
    // Valid from an hour ago, so a phone whose clock runs somewhat behind does not find the
    // certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kTenYears);
    X509_set_pubkey(certificate.get(), key.get());
    // This name belongs to the certificate: the entries added to it change the certificate
    // directly, and it must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // A common name may have at most 64 characters; a longer one would be refused.
    const QByteArray host = QHostInfo::localHostName().toUtf8().left(60);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Nokra"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(host.isEmpty() ? "nokra" : host.constData()), -1,
                               -1, 0);
    // Copies the name, so it has to follow the entries above.
    X509_set_issuer_name(certificate.get(), name);
    // The names a phone reaches it by: the host name, the local name and
    // every address of the machine now.
    QByteArray names = "DNS:localhost";
    // A host called attic gives "DNS:localhost,DNS:attic,DNS:attic.local", with the IP entries
    // after it.
    if (!host.isEmpty())
        names += ",DNS:" + host + ",DNS:" + host + ".local";
    // Link-local IPv6 addresses are printed with a scope such as %eth0, which the extension's
    // syntax does not take; one of them would make the whole certificate fail. Addresses the
    // machine gets later are not covered until the files are made anew.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLinkLocal())
            names += ",IP:" + address.toString().toLatin1();
    // Signing comes last because the signature covers every field and extension; a change after it
    // would make the signature invalid.
    if (!AddExtension(certificate.get(), NID_subject_alt_name, names)
        || !AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE")
        || !AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth")
        || X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        error = QStringLiteral("OpenSSL could not sign the certificate");
        return false;
    }
    // Both are first written to memory, so a failure in OpenSSL leaves the files on disk
    // untouched. The key is written without a passphrase, and LoadServerCertificate gives none
    // when reading it.
    Owned<BIO> keyOut(BIO_new(BIO_s_mem()));
    Owned<BIO> certificateOut(BIO_new(BIO_s_mem()));
    if (!PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
        || !PEM_write_bio_X509(certificateOut.get(), certificate.get())) {
        error = QStringLiteral("OpenSSL could not write the certificate");
        return false;
    }
    // The key is this user's alone from its first byte.
    QFile keyFile(keyPath);
    // The permissions are narrowed after the open and before the write, while the file is still
    // empty. The flush brings out a write error that buffering would otherwise hide until the
    // close.
    if (!keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !keyFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || keyFile.write(PemOf(keyOut.get())) < 0 || !keyFile.flush()) {
        error = QStringLiteral("cannot write %1").arg(keyPath);
        return false;
    }
    keyFile.close();
    QFile certificateFile(certificatePath);
    if (!certificateFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || certificateFile.write(PemOf(certificateOut.get())) < 0 || !certificateFile.flush()) {
        error = QStringLiteral("cannot write %1").arg(certificatePath);
        return false;
    }
    return true;
}

} // namespace

// The folder that holds the user's profile file.
QString DefaultCertificateFolder() { return QFileInfo(Profile::UserProfilePath("KOV", "Nokra")).path(); }

std::optional<ServerCertificate> EnsureServerCertificate(const QString& folder, QString& error)
{
    QDir().mkpath(folder);
    ServerCertificate files{QDir(folder).filePath("NokraPhone.crt"), QDir(folder).filePath("NokraPhone.key"), {}};
    // If one file is missing both are made again, because a new key does not fit an old
    // certificate.
    if (!QFileInfo::exists(files.certificatePath) || !QFileInfo::exists(files.keyPath))
        if (!Make(files.certificatePath, files.keyPath, error))
            return std::nullopt;
    QFile file(files.certificatePath);
    // A file above 65,536 bytes is refused before it is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) {
        error = QStringLiteral("cannot read %1").arg(files.certificatePath);
        return std::nullopt;
    }
    const QSslCertificate certificate(file.readAll(), QSsl::Pem);
    if (certificate.isNull()) {
        error = QStringLiteral("%1 is no certificate (remove it and the key beside it to make new ones)")
                    .arg(files.certificatePath);
        return std::nullopt;
    }
    // The 32 bytes of the digest become 64 hex digits with 31 colons between the pairs, the form
    // in which browsers show a fingerprint for comparison.
    files.fingerprint = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    return files;
}

// The configuration is assigned only once both files have been read and parsed, so on failure the
// caller's is unchanged.
bool LoadServerCertificate(const ServerCertificate& files, QSslConfiguration& configuration, QString& error)
{
    QFile certificateFile(files.certificatePath);
    QFile keyFile(files.keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1 and %2").arg(files.certificatePath, files.keyPath);
        return false;
    }
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    // The algorithm must match the EC key that Make generates; a key of another kind in the file
    // comes out null and is refused.
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        error = QStringLiteral("%1 or %2 cannot be read as a certificate and its key")
                    .arg(files.certificatePath, files.keyPath);
        return false;
    }
    configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks the phones for no certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    return true;
}

} // namespace nokra
