#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace nokra {

// An LX200 command or reply from a printf-style format (the texts are
// short ASCII).
template <typename... Args>
QByteArray Lx200Text(const char* format, Args... args)
{
    char text[128];
    const int n = std::snprintf(text, sizeof text, format, args...);
    return QByteArray(text, std::clamp(n, 0, static_cast<int>(sizeof text) - 1));
}

// The LX200 texts read from outside: the controller's position replies and
// the angles in the commands the practice telescope receives.

// ":GR#" answered "HH:MM.T" (low precision) or "HH:MM:SS" (high), without
// the final '#': degrees. Short or garbled replies give what their digits
// say.
double RightAscensionReplyDegrees(const QByteArray& reply);
// True when the reply is in the controller's low precision (a '.' at index 5).
bool IsLowPrecisionReply(const QByteArray& reply);
// ":GD#" answered "sDD*MM" (any separator, possibly followed by "'SS"):
// degrees.
double DeclinationReplyDegrees(const QByteArray& reply);

// Whether a position reply (without its '#') has the controller's form: a
// right ascension "HH:MM.T" or "HH:MM:SS" (hours below 24, minutes and
// seconds below 60), a declination "sDD*MM" or "sDD*MM'SS" (the degree
// sign '*', 0xDF or ':', the seconds' sign '\'' or ':', at most 90°).
// Anything else (an echo, a text, noise) is not a position.
bool IsRightAscensionReply(const QByteArray& reply);
bool IsDeclinationReply(const QByteArray& reply);

// A ":GD#" reply as the user reads it: as received (the controller's own
// degree sign, 0xDF, is a half-width katakana mark in the code page) and in
// English with the degree, minute and second signs ("-05°30′").
QString ShownDeclinationReply(const QByteArray& reply);

// "HH:MM:SS", "HH:MM.T", "sDD*MM:SS", "sDD*MM'SS" or "sDD*MM" (any
// separators) as a number of units; false when it is not such a text.
bool ParseLx200Angle(const QByteArray& text, double& value);

} // namespace nokra
