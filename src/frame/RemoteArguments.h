#pragma once

#include <QSize>
#include <QString>

namespace nokra {

// The limits of the remote control's arguments that no other rule bounds.
namespace RemoteLimits {
// A short word or value: a time, an angle "D:M", a zone, an orientation.
inline constexpr int kShortText = 64;
// A path or a name given to be found or shown.
inline constexpr int kPath = 4096;
inline constexpr int kName = 256;
} // namespace RemoteLimits

// The checks of a remote call's arguments, made before the call does
// anything: each checks one argument and the first that fails keeps its
// reason, so that a method checks its arguments in a row and answers
// InvalidArgs with that reason ("x must be from 0 to 799: -2147483648").
//
//     RemoteArguments check;
//     check.Point(x, y, area).Text("name", name, 1, RemoteLimits::kName);
//     if (!check.Ok()) ... check.Reason()
class RemoteArguments {
public:
    // A point of an area (the view's client area): 0..width-1 and
    // 0..height-1.
    RemoteArguments& Point(int x, int y, QSize area);
    // A text of shortest..longest characters.
    RemoteArguments& Text(const char* name, const QString& text, int shortest, int longest);
    // A finite number (an angle, a width), without a range.
    RemoteArguments& Finite(const char* name, double value);
    // A finite number within low..high.
    RemoteArguments& Number(const char* name, double value, double low, double high);
    // A whole number (a count, an index) within low..high.
    RemoteArguments& Whole(const char* name, long long value, long long low, long long high);
    // Any other rule: refused with reason when ok is false.
    RemoteArguments& Rule(bool ok, const QString& reason);

    bool Ok() const { return reason_.isEmpty(); }
    const QString& Reason() const { return reason_; }

private:
    bool Failed() const { return !reason_.isEmpty(); }
    QString reason_;
};

} // namespace nokra
