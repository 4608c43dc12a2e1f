/*
 * Pairs devices by a code and knows them again by a token. Pair checks the address's lockout, then
 * the code; on success it adds a device with the hash of a new token, renews the code and saves.
 * DeviceOf hashes the token it is given and looks for that hash in devices_. The constructor makes
 * the first code and loads the file, and an empty path turns Load and Save into no-ops.
 */
#include "remote/RemoteAccess.h"

#include "platform/Profile.h"
#include "platform/SafeWrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>

namespace nokra {
namespace {

// More than any number of phones a user pairs: a file beyond it is damaged.
constexpr qint64 kLargestDeviceFile = 1024 * 1024;
constexpr int kLongestDeviceName = 120;

QByteArray HashOf(const QString& token)
{
    return QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex();
}

// Gives two digits a byte, so 16 bytes make the 32 digits that DeviceOf asks for.
QString RandomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator* random = QRandomGenerator::system();
    for (char& b : raw)
        b = static_cast<char>(random->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

} // namespace

RemoteAccess::RemoteAccess(QString devicesPath, std::function<qint64()> clock)
    : path_(std::move(devicesPath)), clock_(std::move(clock))
{
    // No callback can be set yet, so the first code is announced to nobody and has to be read
    // through Code().
    RenewCode();
    Load();
}

QString RemoteAccess::DefaultDevicesPath()
{
    return QFileInfo(Profile::UserProfilePath("KOV", "Nokra")).path() + QStringLiteral("/NokraPhones.json");
}

// Without a given clock this counts from the first call on a steady timer, so that setting the
// system's clock neither shortens nor stretches a lockout.
qint64 RemoteAccess::Now() const
{
    if (clock_)
        return clock_();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

// Drawn again when it equals the current code, so that the old one does stop working. Short
// numbers are padded: 42 becomes 000042.
QString RemoteAccess::RenewCode()
{
    QString next;
    do
        next = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    while (next == code_);
    code_ = next;
    if (codeRenewed_)
        codeRenewed_(code_);
    return code_;
}

RemoteAccess::PairResult RemoteAccess::Pair(const QString& code, const QHostAddress& from, const QString& deviceName)
{
    PairResult result;
    const QString address = from.toString();
    Attempts& attempts = attempts_[address];
    const qint64 now = Now();
    // Tested before the code, so the right code is refused too. A lockout set at 10000 ms ends at
    // 70000; a try at 30000 is told 40000 ms.
    if (attempts.lockedUntil > now) {
        result.outcome = Outcome::LockedOut;
        result.lockedForMs = static_cast<int>(attempts.lockedUntil - now);
        return result;
    }
    if (code != code_) {
        // The fifth wrong code starts the lockout but is itself still answered WrongCode. The
        // count goes back to zero, so five more tries are open after the minute.
        if (++attempts.wrong >= kWrongCodesAllowed) {
            attempts.wrong = 0;
            attempts.lockedUntil = now + kLockoutMs;
        }
        result.outcome = Outcome::WrongCode;
        return result;
    }
    // The reference attempts points into this entry and must not be used after it.
    attempts_.remove(address);
    result.outcome = Outcome::Paired;
    // The result is the one place where the token itself leaves this class; the device keeps its
    // hash.
    result.token = RandomHex(16);
    PairedDevice device;
    // Eight digits are few enough to meet twice, and Revoke finds a device by its id alone.
    do
        device.id = RandomHex(4);
    while (std::any_of(devices_.begin(), devices_.end(), [&](const PairedDevice& d) { return d.id == device.id; }));
    device.name = deviceName.left(kLongestDeviceName);
    device.paired = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    device.tokenHash = HashOf(result.token);
    devices_.push_back(device);
    RenewCode();
    Save();
    if (changed_)
        changed_();
    return result;
}

std::optional<QString> RemoteAccess::DeviceOf(const QString& token) const
{
    // 32 hexadecimal digits, nothing else is a token.
    if (token.size() != 32)
        return std::nullopt;
    for (const QChar c : token)
        if (!c.isDigit() && (c < 'a' || c > 'f'))
            return std::nullopt;
    const QByteArray hash = HashOf(token);
    for (const PairedDevice& device : devices_)
        if (device.tokenHash == hash)
            return device.id;
    return std::nullopt;
}

bool RemoteAccess::Revoke(const QString& id)
{
    const auto it =
        std::find_if(devices_.begin(), devices_.end(), [&](const PairedDevice& device) { return device.id == id; });
    if (it == devices_.end())
        return false;
    devices_.erase(it);
    Save();
    if (changed_)
        changed_();
    return true;
}

void RemoteAccess::Load()
{
    if (path_.isEmpty())
        return;
    QFile file(path_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestDeviceFile) {
        problem_ = QStringLiteral("cannot read the paired devices from %1").arg(path_);
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isArray()) {
        problem_ = QStringLiteral("%1 is damaged: no phone stays paired").arg(path_);
        return;
    }
    const QJsonArray array = json.array();
    for (const auto& value : array) {
        // Values of the wrong kind turn into empty strings here, so a broken entry fails the test
        // below and is left out while the others are kept.
        const QJsonObject o = value.toObject();
        PairedDevice device{o.value("id").toString(), o.value("name").toString().left(kLongestDeviceName),
                            o.value("paired").toString(), o.value("tokenHash").toString().toLatin1()};
        if (!device.id.isEmpty() && device.tokenHash.size() == 64)
            devices_.push_back(device);
    }
}

void RemoteAccess::Save()
{
    if (path_.isEmpty())
        return;
    QJsonArray array;
    for (const PairedDevice& device : devices_)
        array.append(QJsonObject{{"id", device.id},
                                 {"name", device.name},
                                 {"paired", device.paired},
                                 {"tokenHash", QString::fromLatin1(device.tokenHash)}});
    const QByteArray bytes = QJsonDocument(array).toJson();
    QDir().mkpath(QFileInfo(path_).path());
    const bool written = WriteWholeFile(path_, bytes);
    if (written) // only this user reads who is paired
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A successful write also clears what Load had reported.
    problem_ = written ? QString() : QStringLiteral("cannot write %1").arg(path_);
}

} // namespace nokra
