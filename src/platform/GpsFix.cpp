/*
 * Opens a gpsd session, turns on its JSON reports and reads until a usable position, a lost
 * connection or the deadline ends the wait, closing the session on every path after a successful
 * open.
 */
#include "platform/GpsFix.h"

#include <QDeadlineTimer>

#include <cmath>
#include <gps.h>

namespace nokra {

GpsFix ReadGpsFix(const QString& host, int port, int timeoutMs)
{
    GpsFix fix;
    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    gps_data_t data{};
    if (gps_open(host.toUtf8().constData(), QByteArray::number(port).constData(), &data) != 0) {
        fix.error = QStringLiteral("No gpsd answers at %1").arg(where);
        return fix;
    }
    gps_stream(&data, WATCH_ENABLE | WATCH_JSON, nullptr);
    const QDeadlineTimer deadline(timeoutMs);
    bool heard = false;
    while (!deadline.hasExpired()) {
        // Milliseconds become the microseconds gps_waiting takes, 5000 giving 5000000; the floor
        // of 1 covers a deadline that passes just after the loop test.
        const int waitUs = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)) * 1000;
        if (!gps_waiting(&data, waitUs))
            break;
        if (gps_read(&data, nullptr, 0) < 0) {
            fix.error = QStringLiteral("gpsd at %1 closed the connection").arg(where);
            gps_close(&data);
            return fix;
        }
        heard = true;
        // Reports without a position, such as gpsd's greeting, lead to another read; they only set
        // heard, which picks the final message.
        if ((data.set & LATLON_SET) != 0 && data.fix.mode >= MODE_2D && std::isfinite(data.fix.latitude)
            && std::isfinite(data.fix.longitude)) {
            fix.ok = true;
            fix.latitude = data.fix.latitude;
            fix.longitude = data.fix.longitude;
            break;
        }
    }
    if (!fix.ok)
        fix.error = heard ? QStringLiteral("gpsd at %1 has no position fix yet").arg(where)
                          : QStringLiteral("No gpsd answers at %1").arg(where);
    gps_stream(&data, WATCH_DISABLE, nullptr);
    gps_close(&data);
    return fix;
}

} // namespace nokra
