/*
 * Turns the position texts of LX200 controllers into numbers and checks their form. The two
 * ReplyDegrees functions accept whatever digits they find, while the two Is...Reply functions test
 * the strict shape, so a caller that must reject noise has to ask them first. ParseLx200Angle is a
 * separate, stricter reader that accepts varied separators and reports failure itself.
 */
#include "telescope/Lx200Text.h"

#include "platform/OemText.h"
#include "platform/UiLanguage.h"

namespace nokra {
namespace {

// The controller's decimal numbers: '+' is skipped, '-' negates, '.' starts
// the fraction, digits accumulate, anything else ends the number.
double ParseDecimal(const QByteArray& text, int from)
{
    double value = 0.0;
    // Zero means that no point has been seen; afterwards it is the weight of the last decimal, so
    // "30.5" adds 5 times 0.1 to 30.
    double scale = 0.0;
    bool negative = false;
    for (int i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+')
            continue;
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            scale = 1.0;
        } else if (c >= '0' && c <= '9') {
            if (scale == 0.0) {
                value = value * 10 + (c - '0');
            } else {
                scale /= 10;
                value += (c - '0') * scale;
            }
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

int LeadingInteger(const QByteArray& text)
{
    int value = 0;
    // Stopping after nine digits keeps the value within an int, however long the text is.
    for (int i = 0; i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

int TwoDigits(const QByteArray& text, int at)
{
    // A missing or non-digit character counts as 0, so short replies are never read past their
    // end.
    const auto digit = [&](int i) { return i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0; };
    return digit(at) * 10 + digit(at + 1);
}

} // namespace

double RightAscensionReplyDegrees(const QByteArray& reply)
{
    // For "05:30.5" this is 15 * 5 + 15 * 30.5 / 60 = 82.625 degrees.
    return 15.0 * LeadingInteger(reply) + (reply.size() > 3 ? 15.0 * ParseDecimal(reply, 3) / 60.0 : 0.0);
}

bool IsLowPrecisionReply(const QByteArray& reply) { return reply.size() > 5 && reply[5] == '.'; }

double DeclinationReplyDegrees(const QByteArray& reply)
{
    // The sign comes from the character, not from the degrees, so "-00*30" still gives -0.5.
    const double sign = reply.startsWith('-') ? -1.0 : 1.0;
    return sign * (TwoDigits(reply, 1) + TwoDigits(reply, 4) / 60.0);
}

namespace {

bool IsDigitAt(const QByteArray& text, int at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

} // namespace

bool IsRightAscensionReply(const QByteArray& reply)
{
    const bool low = reply.size() == 7 && reply[5] == '.' && IsDigitAt(reply, 6);
    const bool high =
        reply.size() == 8 && reply[5] == ':' && IsDigitAt(reply, 6) && IsDigitAt(reply, 7) && TwoDigits(reply, 6) < 60;
    // The length test in low or high comes first and makes the fixed indexes valid.
    return (low || high) && IsDigitAt(reply, 0) && IsDigitAt(reply, 1) && reply[2] == ':' && IsDigitAt(reply, 3)
           && IsDigitAt(reply, 4) && TwoDigits(reply, 0) < 24 && TwoDigits(reply, 3) < 60;
}

bool IsDeclinationReply(const QByteArray& reply)
{
    const auto degreeSign = [](char c) { return c == '*' || c == '\xDF' || c == ':'; };
    if ((reply.size() != 6 && reply.size() != 9) || (reply[0] != '+' && reply[0] != '-'))
        return false;
    if (!IsDigitAt(reply, 1) || !IsDigitAt(reply, 2) || !degreeSign(reply[3]) || !IsDigitAt(reply, 4)
        || !IsDigitAt(reply, 5) || TwoDigits(reply, 4) >= 60)
        return false;
    const int degrees = TwoDigits(reply, 1);
    // Exactly 90 degrees passes only with zero minutes and, below, zero seconds.
    if (degrees > 90 || (degrees == 90 && TwoDigits(reply, 4) > 0))
        return false;
    if (reply.size() == 6)
        return true;
    return (reply[6] == '\'' || reply[6] == ':') && IsDigitAt(reply, 7) && IsDigitAt(reply, 8)
           && TwoDigits(reply, 7) < 60 && (degrees < 90 || TwoDigits(reply, 7) == 0);
}

QString ShownDeclinationReply(const QByteArray& reply)
{
    // The fixed positions cut out here hold only for a checked reply, so anything else is shown as
    // received.
    if (CurrentUiLanguage() != UiLanguage::English || !IsDeclinationReply(reply))
        return OemToWide(reply.constData(), reply.size());
    QString text =
        QString::fromLatin1(reply.left(3)) + QChar(0x00B0) + QString::fromLatin1(reply.mid(4, 2)) + QChar(0x2032);
    if (reply.size() == 9)
        text += QString::fromLatin1(reply.mid(7, 2)) + QChar(0x2033);
    return text;
}

bool ParseLx200Angle(const QByteArray& text, double& value)
{
    QByteArray t = text.trimmed();
    double sign = 1.0;
    if (t.startsWith('-') || t.startsWith('+')) {
        sign = t.startsWith('-') ? -1.0 : 1.0;
        t = t.mid(1);
    }
    double parts[3] = {0, 0, 0};
    int part = 0;
    QByteArray number;
    // Runs one step past the end, where the 0 acts as a separator and closes the last number. A
    // trailing separator therefore fails, as it leaves an empty field.
    for (int i = 0; i <= t.size(); ++i) {
        const char c = i < t.size() ? t[i] : 0;
        // A point is a decimal point only in the second field, as in "12:30.5", which gives
        // 12.50833. In other fields it separates.
        if ((c >= '0' && c <= '9') || (c == '.' && part == 1)) {
            if (number.size() > 12)
                return false;
            number += c;
            continue;
        }
        if (number.isEmpty() || part > 2)
            return false;
        bool ok = false;
        parts[part++] = number.toDouble(&ok);
        if (!ok)
            return false;
        number.clear();
    }
    if (part < 2)
        return false;
    // The sign applies to the whole sum, and value is written only on success.
    value = sign * (parts[0] + parts[1] / 60.0 + parts[2] / 3600.0);
    return true;
}

} // namespace nokra
