#pragma once

#include "mountserver/ServedSky.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace nokra {

class MountOwner;

// An HTTP answer: status, content type and body.
struct AlpacaReply {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
};

// The ASCOM error numbers the telescope device answers with.
namespace AlpacaError {
inline constexpr int NotImplemented = 0x400;
inline constexpr int InvalidValue = 0x401;
inline constexpr int NotConnected = 0x407;
inline constexpr int InvalidOperation = 0x40B;
inline constexpr int Unspecified = 0x500;
} // namespace AlpacaError

// The Alpaca requests of the management interface and of telescope device
// 0, answered for the shared mount: parameters from the query (GET) or the
// form body (PUT), their names in any case; every answer carries the
// client's transaction id and the server's own.
class AlpacaDevice {
public:
    AlpacaDevice(std::shared_ptr<MountOwner> owner, ServedSky sky);
    ~AlpacaDevice();
    AlpacaDevice(const AlpacaDevice&) = delete;
    AlpacaDevice& operator=(const AlpacaDevice&) = delete;

    AlpacaReply Handle(const QByteArray& method, const QByteArray& target, const QByteArray& body);
    // Gives back this server's hold on the mount (when a client connected).
    void Disconnect();

private:
    using Parameters = QMap<QString, QString>; // names in lower case
    AlpacaReply Management(const QString& path, const Parameters& parameters);
    AlpacaReply Telescope(bool put, const QString& member, const Parameters& parameters);
    // The members a client reads: what the driver is and can do (connected
    // or not, nullopt for another member), the site and time, the mount.
    AlpacaReply ReadTelescope(const QString& member, const Parameters& p);
    std::optional<AlpacaReply> ReadDriver(const QString& member, const Parameters& p);
    AlpacaReply ReadAxis(const QString& member, const Parameters& p);
    AlpacaReply ReadMount(const QString& member, const Parameters& p);
    // The members a client sets.
    AlpacaReply WriteTelescope(const QString& member, const Parameters& p);
    AlpacaReply SetConnected(const Parameters& p);
    AlpacaReply SetSite(const QString& member, const Parameters& p);
    AlpacaReply MoveAxis(const Parameters& p);
    AlpacaReply SlewOrSync(const QString& member, const Parameters& p);
    // A parameter's number, or false with the refusal to answer.
    bool Number(const Parameters& p, const char* name, double& value, AlpacaReply& refusal);
    AlpacaReply NotConnected(const Parameters& p);
    AlpacaReply Value(const QJsonValue& value, const Parameters& parameters);
    AlpacaReply Done(const Parameters& parameters);
    AlpacaReply Error(int number, const QString& message, const Parameters& parameters);
    AlpacaReply BadRequest(const QString& message);
    AlpacaReply Answer(QJsonObject object, const Parameters& parameters);

    std::shared_ptr<MountOwner> owner_;
    ServedSky sky_;
    bool holding_ = false;
    unsigned serverTransaction_ = 0;
};

} // namespace nokra
