#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace nokra {

// A browser that was given a token.
struct PairedDevice {
    QString id; // short, shown and used to revoke; not the token
    QString name; // what the browser said it is
    QString paired; // when, ISO 8601 universal time
    QByteArray tokenHash; // SHA-256 of the token, hex: the token itself is never stored
};

// Who may use the phone remote. A six-digit code, shown by the server and
// renewed after every pairing, buys a browser a random 128-bit token; the
// tokens stay valid (kept in a file of the configuration folder, as their
// hashes) until revoked. Five wrong codes from one address lock it out for
// a minute, right code or not.
class RemoteAccess {
public:
    static constexpr int kWrongCodesAllowed = 5;
    static constexpr int kLockoutMs = 60000;

    // devicesPath: the file of the paired devices; empty keeps them in
    // memory only. The clock gives milliseconds (steady).
    explicit RemoteAccess(QString devicesPath, std::function<qint64()> clock = {});

    QString Code() const { return code_; }
    // A fresh code, the old one no longer accepted.
    QString RenewCode();

    enum class Outcome { Paired, WrongCode, LockedOut };
    struct PairResult {
        Outcome outcome = Outcome::WrongCode;
        QString token; // when paired
        int lockedForMs = 0; // when locked out
    };
    PairResult Pair(const QString& code, const QHostAddress& from, const QString& deviceName);

    // The device id of a valid token.
    std::optional<QString> DeviceOf(const QString& token) const;
    const std::vector<PairedDevice>& Devices() const { return devices_; }
    bool Revoke(const QString& id);
    // Why the device file could not be read or written, empty when it could.
    QString Problem() const { return problem_; }
    // Calls back after a pairing or a revocation (the dialog's list).
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Calls back with each new code (the server prints it).
    void SetCodeRenewed(std::function<void(const QString&)> renewed) { codeRenewed_ = std::move(renewed); }

    // The configuration folder's file of the paired devices.
    static QString DefaultDevicesPath();

private:
    struct Attempts {
        int wrong = 0;
        qint64 lockedUntil = 0;
    };
    void Load();
    void Save();
    qint64 Now() const;

    QString path_;
    std::function<qint64()> clock_;
    QString code_;
    std::vector<PairedDevice> devices_;
    QHash<QString, Attempts> attempts_;
    QString problem_;
    std::function<void()> changed_;
    std::function<void(const QString&)> codeRenewed_;
};

} // namespace nokra
