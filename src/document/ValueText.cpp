/*
 * Turns typed text into a date, an angle or a whole number, or refuses it with a message in error.
 * The date and angle parsers check the shape of the text first and its ranges afterwards, and the
 * first failure ends the parse. Success leaves error untouched, so callers must go by the returned
 * value and not by the message.
 */
#include "document/ValueText.h"

#include <QRegularExpression>
#include <cmath>

namespace nokra {

std::optional<astro::DateTime> ParseDateTime(const QString& text, bool withTime, QString& error)
{
    static const QRegularExpression dateTimePattern(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})$)");
    static const QRegularExpression datePattern(R"(^(\d{4})-(\d{2})-(\d{2})$)");
    const QRegularExpressionMatch match = (withTime ? dateTimePattern : datePattern).match(text);
    if (!match.hasMatch()) {
        error = QString("malformed %1: %2 (expected %3)")
                    .arg(withTime ? "date and time" : "date", text, withTime ? "YYYY-MM-DDTHH:MM:SS" : "YYYY-MM-DD");
        return std::nullopt;
    }
    const int year = match.captured(1).toInt();
    // The pattern admits only short runs of digits here, so these conversions cannot fail and no
    // part can be negative.
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    const int hour = withTime ? match.captured(4).toInt() : 0;
    const int minute = withTime ? match.captured(5).toInt() : 0;
    const int second = withTime ? match.captured(6).toInt() : 0;
    if (year < astro::kFirstCalendarYear || year > astro::kLastCalendarYear) {
        error =
            QString("year %1 is outside %2..%3").arg(year).arg(astro::kFirstCalendarYear).arg(astro::kLastCalendarYear);
        return std::nullopt;
    }
    // The month is checked before it reaches DaysInMonth. A day such as 2023-02-30 fits the
    // pattern and is refused here.
    if (month < 1 || month > 12 || day < 1 || day > astro::DaysInMonth(year, month)) {
        error = "no such date: " + text;
        return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59) {
        error = "no such time: " + text;
        return std::nullopt;
    }
    astro::DateTime record;
    astro::SetDateTime(record, year, month, day, hour, minute, second);
    return record;
}

std::optional<DegMin> ParseDegMin(const QString& text, int limit, QString& error)
{
    static const QRegularExpression pattern(R"(^(-?\d{1,3}):(-?\d{1,2})$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        error = "malformed angle: " + text + " (expected degrees:minutes, e.g. 139:22 or -33:52)";
        return std::nullopt;
    }
    // The text is kept because the number loses the sign of a zero: "-0:30" gives degrees 0, and
    // only the leading minus turns the minutes into -30.
    const QString degreeText = match.captured(1);
    const int degrees = degreeText.toInt();
    int minutes = match.captured(2).toInt();
    // A sign before the degrees is the whole angle's, as users write it
    // ("-33:52" is 33°52' south); "-33:-52" is still taken.
    if (degreeText.startsWith('-') && minutes > 0)
        minutes = -minutes;
    // "12:-30" is refused for its mixed signs, but "0:-30" passes, since zero degrees carry no
    // sign of their own.
    if (std::abs(minutes) > 59 || (degrees > 0 && minutes < 0)) {
        error = "malformed angle: " + text + " (minutes 0..59 with the sign of the degrees)";
        return std::nullopt;
    }
    // The limit itself is allowed: with 90, "90:00" passes and "90:01", about 90.017, does not.
    if (std::abs(degrees + minutes / 60.0) > limit) {
        error = QString("angle out of range: %1 (at most %2 degrees)").arg(text).arg(limit);
        return std::nullopt;
    }
    return DegMin{degrees, minutes};
}

std::optional<int> ParseInt(const QString& text, int low, int high, QString& error)
{
    // A failed conversion also yields 0, so only ok tells it from a typed "0".
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) {
        error = QString("expected a whole number from %1 to %2: %3").arg(low).arg(high).arg(text);
        return std::nullopt;
    }
    return value;
}

} // namespace nokra
