// How far the engine's places are from an independent high-precision
// ephemeris (Astronomy Engine, see reference/README.md) over 1980-2040:
// the largest angular distance for each body, printed and held to its
// error budget.
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace nokra::astro {
namespace {

// Places here are in degrees, while the engine's are in radians and are converted just before the
// comparison.
struct ReferencePlace {
    DateTime utc;
    std::string body;
    double ra; // degrees
    double dec; // degrees
};

// A file that can't be opened gives an empty list, which the test catches by its minimum number of
// places.
std::vector<ReferencePlace> ReadReference()
{
    std::vector<ReferencePlace> places;
    std::ifstream file(NOKRA_REFERENCE_PLACES);
    std::string line;
    std::getline(file, line); // header
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string stamp, body, ra, dec;
        std::getline(in, stamp, ',');
        std::getline(in, body, ',');
        std::getline(in, ra, ',');
        std::getline(in, dec, ',');
        int y, mo, d, h, mi, s;
        // A row whose time stamp doesn't yield all six numbers is skipped; whatever follows the
        // seconds is ignored.
        if (std::sscanf(stamp.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
            continue;
        ReferencePlace place;
        SetDateTime(place.utc, y, mo, d, h, mi, s);
        place.body = body;
        place.ra = std::stod(ra);
        place.dec = std::stod(dec);
        places.push_back(place);
    }
    return places;
}

// Angle between two places, degrees.
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double a1 = Rad(ra1), d1 = Rad(dec1), a2 = Rad(ra2), d2 = Rad(dec2);
    const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(a1 - a2);
    // Rounding can push the cosine of two nearly equal places just past 1, where acos returns NaN.
    // NaN compares as not greater, so the error would go uncounted. Near 1 the result is good to
    // about 0.000001 degrees, far below the tightest budget of 0.005.
    return Deg(std::acos(std::min(1.0, std::max(-1.0, c))));
}

// Picks the engine's routine by the body's name in the reference and returns radians.
Equatorial EnginePlace(const std::string& body, const DateTime& utc)
{
    if (body == "Sun")
        return SunEquatorial(utc);
    if (body == "Moon") {
        const MoonPlace moon = MoonEcliptic(utc);
        return EclipticToEquatorial(Obliquity(utc.year, utc.month, utc.day), moon.lambda, moon.beta);
    }
    // The observer stands at longitude 139°22' and latitude 35°34'; the reference rows of this
    // name must be for the same spot.
    if (body == "MoonTopo")
        return MoonTopocentric(utc, LocalSiderealTime(utc, 139, 22), AngleFromDegMin(35, 34));
    static const std::map<std::string, int> planets = {
        {"Mercury", Mercury}, {"Venus", Venus}, {"Mars", Mars}, {"Jupiter", Jupiter}, {"Saturn", Saturn}};
    // An unknown name makes at() throw, so a misspelt body can't be taken for another planet.
    const auto index = static_cast<std::size_t>(planets.at(body));
    const PlanetsEquatorialResult eq = PlanetsEquatorial(utc);
    return {eq.ra[index], eq.dec[index]};
}

TEST(AccuracyTest, EveryBodyStaysWithinItsErrorBudgetFrom1980To2040)
{
    const std::map<std::string, double> budget = {
        {"Sun", 0.005},    {"Mercury", 0.01}, {"Venus", 0.01}, {"Mars", 0.02},
        {"Jupiter", 0.03}, {"Saturn", 0.015}, {"Moon", 0.05},  {"MoonTopo", 0.05},
    };
    const std::vector<ReferencePlace> reference = ReadReference();
    ASSERT_GT(reference.size(), 3000u);

    std::map<std::string, double> worst;
    std::map<std::string, std::string> worstWhen;
    for (const ReferencePlace& place : reference) {
        const Equatorial e = EnginePlace(place.body, place.utc);
        const double error = Separation(Deg(e.ra), Deg(e.dec), place.ra, place.dec);
        // A body's first lookup creates an entry of 0, so its first nonzero error is stored. On a
        // tie the earlier date stays.
        if (error > worst[place.body]) {
            worst[place.body] = error;
            worstWhen[place.body] = std::to_string(place.utc.year) + "-" + std::to_string(place.utc.month) + "-"
                                    + std::to_string(place.utc.day);
        }
    }
    for (const auto& [body, limit] : budget) {
        std::printf("%-9s largest error %.4f deg (%s), budget %.3f deg\n", body.c_str(), worst[body],
                    worstWhen[body].c_str(), limit);
        RecordProperty(body + "_max_error_deg", std::to_string(worst[body]));
        EXPECT_LE(worst[body], limit) << body << " on " << worstWhen[body];
    }
}

} // namespace
} // namespace nokra::astro
