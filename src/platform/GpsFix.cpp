#include "platform/GpsFix.h"

#include <QDeadlineTimer>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <gps.h>
#include <memory>
#include <mutex>
#include <thread>

namespace nokra {
namespace {

bool UsablePlace(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90.0
           && std::fabs(longitude) <= 180.0;
}

// The ask itself, through libgps, reading until the deadline.
GpsFix AskGpsd(const QString& host, int port, const QDeadlineTimer& deadline)
{
    GpsFix fix;
    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    gps_data_t data{};
    if (gps_open(host.toUtf8().constData(), QByteArray::number(port).constData(), &data) != 0) {
        fix.error = QStringLiteral("No gpsd answers at %1").arg(where);
        return fix;
    }
    gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr);
    bool heard = false;
    bool unusable = false;
    while (!deadline.hasExpired()) {
        const int waitUs = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)) * 1000;
        if (!gps_waiting(&data, waitUs))
            break;
        if (gps_read(&data, nullptr, 0) < 0) {
            fix.error = QStringLiteral("gpsd at %1 closed the connection").arg(where);
            gps_close(&data);
            return fix;
        }
        heard = true;
        if ((data.set & LATLON_SET) == 0 || data.fix.mode < MODE_2D)
            continue;
        // A place off the globe (a damaged or hostile report) is no fix.
        if (!UsablePlace(data.fix.latitude, data.fix.longitude)) {
            unusable = true;
            continue;
        }
        fix.ok = true;
        fix.latitude = data.fix.latitude;
        fix.longitude = data.fix.longitude;
        break;
    }
    if (!fix.ok) {
        if (unusable)
            fix.error = QStringLiteral("gpsd at %1 has no usable fix").arg(where);
        else
            fix.error = heard ? QStringLiteral("gpsd at %1 has no position fix yet").arg(where)
                              : QStringLiteral("No gpsd answers at %1").arg(where);
    }
    gps_stream(&data, WATCH_DISABLE, nullptr);
    gps_close(&data);
    return fix;
}

// What the asking thread hands back.
struct Answer {
    std::mutex lock;
    std::condition_variable ready;
    bool done = false;
    GpsFix fix;
};

} // namespace

GpsFix ReadGpsFix(const QString& host, int port, int timeoutMs)
{
    // libgps connects without any limit of its own (about two minutes to a
    // host that never completes the handshake), so the ask runs on a thread
    // of its own and is given up at the deadline; the thread then ends by
    // itself, holding its own share of the answer.
    const QDeadlineTimer deadline(timeoutMs);
    auto answer = std::make_shared<Answer>();
    std::thread([answer, host, port, deadline] {
        GpsFix fix = AskGpsd(host, port, deadline);
        const std::lock_guard<std::mutex> lock(answer->lock);
        answer->fix = std::move(fix);
        answer->done = true;
        answer->ready.notify_all();
    }).detach();
    // A little past the deadline, for the reading to stop and close.
    constexpr int kClosingMs = 250;
    std::unique_lock<std::mutex> lock(answer->lock);
    if (answer->ready.wait_for(lock,
                               std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0) + kClosingMs),
                               [&] { return answer->done; }))
        return answer->fix;
    GpsFix none;
    none.error = QStringLiteral("No gpsd answers at %1:%2").arg(host).arg(port);
    return none;
}

} // namespace nokra
