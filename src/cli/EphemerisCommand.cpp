/*
 * Turns one universal instant, with an optional place, into a single JSON line of Sun, Moon and
 * planet positions. RunEphemerisCommand reads the options, leaves through Fail at the first bad
 * one, asks the astronomy functions for angles in radians and writes them in degrees. Only the
 * Moon's topocentric place uses the longitude and latitude; the other values come from the instant
 * alone. The line is built in memory and written last, so a failed run puts nothing on out.
 */
#include "cli/EphemerisCommand.h"

#include "astro/Angles.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "astro/TodayScan.h"
#include "cli/Arguments.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace nokra {
namespace {

using namespace astro;

// 17 significant digits are enough to read the same double back. The longest result, such as
// -1.2345678901234567e-308, has 24 characters, so the buffer of 40 never cuts one short.
std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Degrees reduced to [0, 360).
double TurnDegrees(double radians)
{
    // fmod keeps the sign of its first argument: -390 degrees gives -30, which the next step lifts
    // to 330.
    double degrees = std::fmod(Deg(radians), 360.0);
    if (degrees < 0)
        degrees += 360.0;
    // A tiny negative such as -1e-20 plus 360 rounds to exactly 360.0, which is outside the range.
    if (degrees >= 360.0)
        degrees = 0.0;
    return degrees;
}

// The name goes in without escaping, so it must be a plain key with no quote or backslash.
std::string Field(const char* name, double value) { return std::string("\"") + name + "\":" + Number(value); }

int Fail(QTextStream& err, const char* command, const QString& error)
{
    err << "nokra-cli " << command << ": " << error << "\n";
    return 2;
}

} // namespace

const CliHelp kEphemerisHelp{
    "ephemeris --utc YYYY-MM-DDTHH:MM:SS [--lon D:M] [--lat D:M]",
    "Prints the places of the Sun, Moon and planets for a universal instant as JSON (degrees).\n"
    "West longitudes and south latitudes are negative (-33:52 is 33°52' south).\n"};

int RunEphemerisCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString error;
    const auto options = ParseOptions(arguments, {"--utc", "--lon", "--lat"}, error);
    if (!options)
        return Fail(err, "ephemeris", error);
    const auto utcText = options->find("--utc");
    if (utcText == options->end())
        return Fail(err, "ephemeris", "missing --utc YYYY-MM-DDTHH:MM:SS");
    const auto utc = ParseDateTime(utcText->second, true, error);
    DegMin longitude, latitude;
    // A bad instant stops the test before ReadPlace runs, so error still holds the reason for the
    // instant.
    if (!utc || !ReadPlace(*options, longitude, latitude, error))
        return Fail(err, "ephemeris", error);

    const double eps = Obliquity(utc->year, utc->month, utc->day);
    const SunPlace sun = SunEcliptic(*utc);
    const Equatorial sunEq = SunEquatorial(*utc);
    const MoonPlace moon = MoonEcliptic(*utc);
    const Equatorial moonEq = EclipticToEquatorial(eps, moon.lambda, moon.beta);
    // The observer's angle is the local sidereal time of the instant.
    const double theta = LocalSiderealTime(*utc, longitude.degrees, longitude.minutes);
    // Needs theta and the latitude in radians; the sidereal time must therefore be worked out from
    // the longitude first.
    const Equatorial topo = MoonTopocentric(*utc, theta, AngleFromDegMin(latitude.degrees, latitude.minutes));
    const PlanetsEquatorialResult planets = PlanetsEquatorial(*utc);

    std::string json = "{" + Field("T", YearsSince1975(*utc)) + "," + Field("tau", CenturiesSinceJ2000(*utc)) + ","
                       + Field("obliquity", Deg(eps)) + ",";
    // Longitudes and right ascensions are turned into [0, 360); latitudes and declinations go
    // through Deg alone, because their minus sign means south.
    json += "\"sun\":{" + Field("lambda", TurnDegrees(sun.lambda)) + ","
            + Field("lambdaStar", TurnDegrees(sun.lambdaStar)) + "," + Field("r", sun.r) + ","
            + Field("ra", TurnDegrees(sunEq.ra)) + "," + Field("dec", Deg(sunEq.dec)) + "},";
    json += "\"moon\":{" + Field("lambda", TurnDegrees(moon.lambda)) + "," + Field("beta", Deg(moon.beta)) + ","
            + Field("parallax", Deg(moon.parallax)) + "," + Field("ra", TurnDegrees(moonEq.ra)) + ","
            + Field("dec", Deg(moonEq.dec)) + "," + Field("topoRa", TurnDegrees(topo.ra)) + ","
            + Field("topoDec", Deg(topo.dec)) + "},";
    // The order is that of the engine's planet index: p picks the name, the heliocentric place and
    // the ra and dec entries alike.
    static const char* const kNames[kPlanetCount] = {"mercury", "venus", "mars", "jupiter", "saturn"};
    json += "\"planets\":{";
    for (int p = 0; p < kPlanetCount; ++p) {
        const HeliocentricPlace h = PlanetHeliocentric(p, *utc);
        const auto i = static_cast<std::size_t>(p);
        // The comma goes before each planet except the first, so none trails.
        json += std::string(p ? "," : "") + "\"" + kNames[p] + "\":{" + Field("l", TurnDegrees(h.l)) + ","
                + Field("b", Deg(h.b)) + "," + Field("r", h.r) + "," + Field("ra", TurnDegrees(planets.ra[i])) + ","
                + Field("dec", Deg(planets.dec[i])) + "}";
    }
    json += "}}";
    out << QString::fromStdString(json) << "\n";
    return 0;
}

} // namespace nokra
