#include "astro/GalileanMoons.h"

#include "astro/PlanetPoles.h"
#include "astro/TimeArguments.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace nokra::astro {
namespace {

constexpr double kJupiterRadiusKm = 71492.0;
// The polar over the equatorial radius.
constexpr double kJupiterFlattening = 66854.0 / 71492.0;
constexpr std::array<double, kGalileanMoonCount> kMoonRadiusKm = {1821.6, 1560.8, 2631.2, 2410.3};
constexpr double kAstronomicalUnitKm = 149597870.7;
// Dynamical minus universal time in these years, days; the moons move too
// slowly for its drift to matter.
constexpr double kDeltaTDays = 69.0 / 86400.0;

double SinD(double degrees) { return std::sin(Rad(degrees)); }
double CosD(double degrees) { return std::cos(Rad(degrees)); }

struct Vec3 {
    double x, y, z;
};
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The shadow of a moon at m cast away from the Sun's direction s onto the
// flattened globe (y along the pole), as the point where the line first
// meets it; seen from e when that point lies on the half facing e.
MoonShadow ShadowOnGlobe(Vec3 m, Vec3 s, Vec3 e, Vec3 skyNorth)
{
    // Stretched along the pole the globe is a sphere of radius 1.
    const Vec3 ms{m.x, m.y / kJupiterFlattening, m.z};
    const Vec3 ss{s.x, s.y / kJupiterFlattening, s.z};
    const double a = Dot(ss, ss);
    const double b = Dot(ms, ss);
    const double c = Dot(ms, ms) - 1.0;
    const double discriminant = b * b - a * c;
    if (b <= 0 || c <= 0 || discriminant < 0)
        return {}; // on the planet's night side, inside it, or passing by
    const double t = (b - std::sqrt(discriminant)) / a;
    const Vec3 p{m.x - t * s.x, m.y - t * s.y, m.z - t * s.z};
    const Vec3 normal{p.x, p.y / (kJupiterFlattening * kJupiterFlattening), p.z};
    if (Dot(normal, e) <= 0)
        return {}; // on the far side
    return {true, p.x, Dot(p, skyNorth)};
}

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
    // In the moons' orbital plane x is counted towards Jupiter's west, z
    // towards the Earth's side, y along the pole. The Earth stands de above
    // the plane; the Sun ds above it and psi round from the Earth (a moon at
    // u = psi lies between the planet and the Sun).
    const Vec3 earth{0, SinD(de), CosD(de)};
    const Vec3 sun{SinD(psi) * CosD(ds), SinD(ds), CosD(psi) * CosD(ds)};
    const Vec3 skyNorth{0, CosD(de), -SinD(de)};
    const auto onSky = [&](double x, double y) {
        // x west along the equator, y towards the north pole, which stands
        // at the position angle P.
        return std::pair{y * sinP - x * cosP, y * cosP + x * sinP};
    };
    for (std::size_t i = 0; i < place.moons.size(); ++i) {
        const Vec3 moon{radius[i] * SinD(u[i]), 0, radius[i] * CosD(u[i])};
        const auto [east, north] = onSky(moon.x, Dot(moon, skyNorth));
        place.moons[i] = {east, north, CosD(u[i]) > 0, Dot(moon, earth)};
        MoonShadow shadow = ShadowOnGlobe(moon, sun, earth, skyNorth);
        if (shadow.onDisc)
            std::tie(shadow.east, shadow.north) = onSky(shadow.east, shadow.north);
        place.shadows[i] = shadow;
    }
    return place;
}

double GalileanMoonRadius(int moon)
{
    return moon >= 0 && moon < kGalileanMoonCount ? kMoonRadiusKm[static_cast<std::size_t>(moon)] / kJupiterRadiusKm
                                                  : 0.0;
}

double JupiterAngularRadius(double earthDistance)
{
    return std::asin(kJupiterRadiusKm / (earthDistance * kAstronomicalUnitKm));
}

} // namespace nokra::astro
