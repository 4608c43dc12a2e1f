/*
 * Checks the arguments of a remote call in a chain and keeps the reason of the first failure. Each
 * check returns the object itself and does nothing once a reason is set, so the order of the calls
 * decides which fault is reported. An empty reason is what counts as success.
 */
#include "frame/RemoteArguments.h"

#include <cmath>

namespace nokra {

RemoteArguments& RemoteArguments::Point(int x, int y, QSize area)
{
    if (Failed())
        return *this;
    // Tested first, as an area without pixels has no valid range to name. For a width of 800, x
    // may be 0 to 799.
    if (area.isEmpty())
        reason_ = QStringLiteral("the window shows no view to point at");
    else if (x < 0 || x >= area.width())
        reason_ = QStringLiteral("x must be from 0 to %1 (the window is %2 x %3): %4")
                      .arg(area.width() - 1)
                      .arg(area.width())
                      .arg(area.height())
                      .arg(x);
    else if (y < 0 || y >= area.height())
        reason_ = QStringLiteral("y must be from 0 to %1 (the window is %2 x %3): %4")
                      .arg(area.height() - 1)
                      .arg(area.width())
                      .arg(area.height())
                      .arg(y);
    return *this;
}

RemoteArguments& RemoteArguments::Text(const char* name, const QString& text, int shortest, int longest)
{
    // Both ends are allowed. The length counts UTF-16 units, so a character outside the basic
    // plane counts as two.
    if (!Failed() && (text.size() < shortest || text.size() > longest))
        reason_ = QStringLiteral("%1 must be %2 to %3 characters long: %4 given")
                      .arg(QLatin1String(name))
                      .arg(shortest)
                      .arg(longest)
                      .arg(text.size());
    return *this;
}

RemoteArguments& RemoteArguments::Finite(const char* name, double value)
{
    if (!Failed() && !std::isfinite(value))
        reason_ = QStringLiteral("%1 must be a finite number: %2").arg(QLatin1String(name)).arg(value);
    return *this;
}

RemoteArguments& RemoteArguments::Number(const char* name, double value, double low, double high)
{
    // Needed before the range test: NaN compares false with both limits and would pass it.
    Finite(name, value);
    if (!Failed() && (value < low || value > high))
        reason_ = QStringLiteral("%1 must be from %2 to %3: %4").arg(QLatin1String(name)).arg(low).arg(high).arg(value);
    return *this;
}

RemoteArguments& RemoteArguments::Whole(const char* name, long long value, long long low, long long high)
{
    if (!Failed() && (value < low || value > high))
        reason_ = QStringLiteral("%1 must be from %2 to %3: %4").arg(QLatin1String(name)).arg(low).arg(high).arg(value);
    return *this;
}

RemoteArguments& RemoteArguments::Rule(bool ok, const QString& reason)
{
    // The reason must not be empty when ok is false, or the failure would go unnoticed.
    if (!Failed() && !ok)
        reason_ = reason;
    return *this;
}

} // namespace nokra
