#include "astro/GalileanMoons.h"

#include "astro/PlanetPoles.h"
#include "astro/TimeArguments.h"

#include <cmath>

namespace nokra::astro {
namespace {

constexpr double kJupiterRadiusKm = 71492.0;
constexpr double kAstronomicalUnitKm = 149597870.7;
// Dynamical minus universal time in these years, days; the moons move too
// slowly for its drift to matter.
constexpr double kDeltaTDays = 69.0 / 86400.0;

double SinD(double degrees) { return std::sin(Rad(degrees)); }
double CosD(double degrees) { return std::cos(Rad(degrees)); }

} // namespace

GalileanMoonsPlace GalileanMoonsAt(const DateTime& utc, Equatorial jupiter)
{
    const double d = CenturiesSinceJ2000(utc) * 36525.0 + kDeltaTDays;
    const double v = 172.74 + 0.00111588 * d;
    const double m = 357.529 + 0.9856003 * d;
    const double n = 20.020 + 0.0830853 * d + 0.329 * SinD(v);
    const double j = 66.115 + 0.9025179 * d - 0.329 * SinD(v);
    const double a = 1.915 * SinD(m) + 0.020 * SinD(2 * m);
    const double b = 5.555 * SinD(n) + 0.168 * SinD(2 * n);
    const double k = j + a - b;
    const double sunDistance = 1.00014 - 0.01671 * CosD(m) - 0.00014 * CosD(2 * m);
    const double r = 5.20872 - 0.25208 * CosD(n) - 0.00611 * CosD(2 * n);
    const double delta = std::sqrt(r * r + sunDistance * sunDistance - 2 * r * sunDistance * CosD(k));
    const double psi = std::asin(sunDistance / delta * SinD(k)) * 180.0 / kPi;
    // The moons are seen as they were when their light left.
    const double t = d - delta / 173.0;

    std::array<double, 4> u = {163.8069 + 203.4058646 * t + psi - b, 358.4140 + 101.2916335 * t + psi - b,
                               5.7176 + 50.2345180 * t + psi - b, 224.8092 + 21.4879800 * t + psi - b};
    const double g = 331.18 + 50.310482 * t;
    const double h = 87.45 + 21.569231 * t;
    const double u12 = 2 * (u[0] - u[1]);
    const double u23 = 2 * (u[1] - u[2]);
    const std::array<double, 4> radius = {5.9057 - 0.0244 * CosD(u12), 9.3966 - 0.0882 * CosD(u23),
                                          14.9883 - 0.0216 * CosD(g), 26.3627 - 0.1939 * CosD(h)};
    u[0] += 0.473 * SinD(u12);
    u[1] += 1.065 * SinD(u23);
    u[2] += 0.165 * SinD(g);
    u[3] += 0.843 * SinD(h);

    // The Earth's Jovicentric latitude above the moons' orbital plane.
    const double lambda = 34.35 + 0.083091 * d + 0.329 * SinD(v) + b;
    const double ds = 3.12 * SinD(lambda + 42.8);
    const double de = ds - 2.22 * SinD(psi) * CosD(lambda + 22) - 1.30 * (r - delta) / delta * SinD(lambda - 100.5);

    GalileanMoonsPlace place{};
    place.earthDistance = delta;
    place.positionAngle = PoleAspectOf(Pole::Jupiter, jupiter, CenturiesSinceJ2000(utc)).positionAngle;
    const double sinP = std::sin(place.positionAngle);
    const double cosP = std::cos(place.positionAngle);
    for (std::size_t i = 0; i < place.moons.size(); ++i) {
        // x is counted towards Jupiter's west along its equator, y towards
        // its north pole; the pole stands at the position angle P.
        const double x = radius[i] * SinD(u[i]);
        const double y = -radius[i] * CosD(u[i]) * SinD(de);
        place.moons[i] = {y * sinP - x * cosP, y * cosP + x * sinP, CosD(u[i]) > 0};
    }
    return place;
}

double JupiterAngularRadius(double earthDistance)
{
    return std::asin(kJupiterRadiusKm / (earthDistance * kAstronomicalUnitKm));
}

} // namespace nokra::astro
