#pragma once

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli ephemeris --utc YYYY-MM-DDTHH:MM:SS [--lon D:M] [--lat D:M]:
// the engine's places for one universal instant as one JSON object, angles in
// degrees. Returns 0, or 2 after a message on err for bad options.
int RunEphemerisCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// nokra-cli today --date YYYY-MM-DD [--lon D:M] [--lat D:M] [--tz H]: the
// Today scan's header and its lines in the order the list shows them.
int RunTodayCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace nokra
