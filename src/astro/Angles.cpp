#include "astro/Angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nokra::astro {

namespace {
constexpr double kFoldAbove = 1e6 * kTwoPi;
}

double NormalizeRadians(double angle)
{
    // An angle that is no number, or so large that taking a turn off it
    // changes nothing, would keep the loops below turning for ever: it is
    // folded first. Angles of a few turns keep the subtraction's own bits.
    if (!std::isfinite(angle))
        return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(angle) > kFoldAbove)
        angle = std::fmod(angle, kTwoPi);
    while (angle > kTwoPi)
        angle -= kTwoPi;
    while (angle < 0)
        angle += kTwoPi;
    return angle;
}

double IntoOneTurn(double angle)
{
    // fmod keeps the sign of its input, so -1.0 stays -1.0 here and the next line raises it to
    // about 5.283.
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

bool IsFinitePlace(const Equatorial& place) { return std::isfinite(place.ra) && std::isfinite(place.dec); }

double AngleFromDegMin(int degrees, int minutes) { return (degrees + minutes / 60.0) / 360.0 * kTwoPi; }

double NegatedAngleFromDegMin(int degrees, int minutes) { return -(degrees + minutes / 60.0) / 360.0 * kTwoPi; }

Horizontal EquatorialToHorizontal(double ra, double dec, double phi, double theta)
{
    // The hour angle grows westward, hence the minus before its sine below: with dec = 0 and h =
    // pi/2 the azimuth is -pi/2, due west.
    const double h = theta - ra;
    const double altitude = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h));
    const double azimuth = std::atan2(-std::cos(dec) * std::sin(h),
                                      std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(h));
    return {azimuth, altitude};
}

Equatorial HorizontalToEquatorial(double a, double b, double phi, double theta)
{
    // The point becomes a unit vector, tilted by the latitude first and then turned by the
    // sidereal time; the two rotations can't be swapped. The zenith (0, 0, 1) becomes (cos phi, 0,
    // sin phi) and ends at ra = theta, dec = phi.
    const double v[3] = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
    // About the y axis by the latitude.
    const double rotateY[3][3] = {
        {std::sin(phi), 0, std::cos(phi)},
        {0, 1, 0},
        {-std::cos(phi), 0, std::sin(phi)},
    };
    // About the z axis by the sidereal time.
    const double rotateZ[3][3] = {
        {std::cos(theta), -std::sin(theta), 0},
        {std::sin(theta), std::cos(theta), 0},
        {0, 0, 1},
    };
    double w[3];
    double u[3];
    for (int i = 0; i < 3; ++i)
        w[i] = rotateY[i][0] * v[0] + rotateY[i][1] * v[1] + rotateY[i][2] * v[2];
    for (int i = 0; i < 3; ++i)
        u[i] = rotateZ[i][0] * w[0] + rotateZ[i][1] * w[1] + rotateZ[i][2] * w[2];
    return {std::atan2(u[1], u[0]), std::asin(u[2])};
}

SpherePoint RotateAboutX(double a, double b, double c, double d)
{
    const double u = a - c;
    // A point at the pole of the turn can come out a rounding above 1.
    const double b2 =
        std::asin(std::clamp(std::sin(b) * std::cos(d) + std::cos(b) * std::sin(d) * std::sin(u), -1.0, 1.0));
    const double a2 =
        std::atan2(-std::sin(b) * std::sin(d) + std::cos(b) * std::cos(d) * std::sin(u), std::cos(b) * std::cos(u));
    return {a2, b2};
}

SpherePoint RotateAboutXInverse(double a, double b, double c, double d)
{
    const double b2 =
        std::asin(std::clamp(std::sin(b) * std::cos(d) - std::cos(b) * std::sin(a) * std::sin(d), -1.0, 1.0));
    const double a2 =
        std::atan2(std::sin(b) * std::sin(d) + std::cos(b) * std::sin(a) * std::cos(d), std::cos(b) * std::cos(a)) + c;
    return {a2, b2};
}

} // namespace nokra::astro
