/*
 * Turns the command line into one Today scan and prints its result. RunTodayCommand parses the
 * options, lays the place and time zone over the default view settings, derives the scan's place
 * from them and writes the header followed by the sorted lines. The parsers share one error
 * string, and the first failure returns before anything is written to out.
 */
#include "cli/TodayCommand.h"

#include "astro/TodayScan.h"
#include "cli/Arguments.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

namespace nokra {
namespace {

// The middle argument is ignored: messages carry the name "today" whatever a caller passes. The
// result doubles as the command's exit status.
int Fail(QTextStream& err, const char*, const QString& error) { return SayFailure(err, "today", error); }

} // namespace

const CliHelp kTodayHelp{"today --date YYYY-MM-DD [--lon D:M] [--lat D:M] [--tz H | --zone ID]",
                         "Prints the day's rise, transit and set times as the Today list shows them.\n"
                         "--zone takes an IANA time zone (Europe/Berlin): the times are its local times of\n"
                         "that date, summer time included.\n"};

int RunTodayCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString error;
    const auto options = ParseOptions(arguments, {"--date", "--lon", "--lat", "--tz", "--zone"}, error);
    if (!options)
        return Fail(err, "today", error);
    const auto dateText = options->find("--date");
    if (dateText == options->end())
        return Fail(err, "today", "missing --date YYYY-MM-DD");
    const auto date = ParseDateTime(dateText->second, false, error);
    DegMin longitude, latitude;
    if (!date || !ReadPlace(*options, longitude, latitude, error))
        return Fail(err, "today", error);
    // Without --tz the offset stays 9, even when --zone is given; both values then go into the
    // settings.
    int timeZone = 9;
    if (auto it = options->find("--tz"); it != options->end()) {
        const auto value = ParseInt(it->second, -12, 14, error);
        if (!value)
            return Fail(err, "today", error);
        timeZone = *value;
    }

    // The optional separates a failed read from a zone value, so test it before dereferencing.
    const std::optional<QString> zone = ReadZone(*options, error);
    if (!zone)
        return Fail(err, "today", error);

    ViewSettings settings = DefaultViewSettings();
    settings.m_timeZone = timeZone;
    settings.m_zone = *zone;
    settings.m_longDeg = longitude.degrees;
    settings.m_longMin = longitude.minutes;
    settings.m_latDeg = latitude.degrees;
    settings.m_latMin = latitude.minutes;
    const astro::TodayPlace place = TodayPlaceOf(settings);
    const astro::TodayList list = RunTodayScan(date->year, date->month, date->day, place);
    out << QString::fromStdString(list.header) << "\n";
    for (const std::string& line : list.SortedEntries())
        out << QString::fromStdString(line) << "\n";
    return 0;
}

} // namespace nokra
