#pragma once

// Angles and coordinate conversions shared by the engine and the chart.
// Every angle is in radians. Azimuth counts from north through east.

namespace nokra::astro {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
// Radians per degree (x * kDeg is Rad(x) up to the last bit).
inline constexpr double kDeg = kPi / 180.0;

// Degrees to radians as the series hold them: x * pi / 180.
constexpr double Rad(double degrees) { return degrees * kPi / 180.0; }
// Radians to degrees.
constexpr double Deg(double radians) { return radians * 180.0 / kPi; }

// Brings an angle into one turn: above 2*pi it is reduced, below 0 raised.
// An infinite or NaN angle gives NaN.
double NormalizeRadians(double angle);
// Any finite angle into [0, 2*pi), by the remainder of a division by 2*pi.
double IntoOneTurn(double angle);

// (degrees + minutes / 60) / 360 * 2*pi.
double AngleFromDegMin(int degrees, int minutes);
// The same angle negated: applied to an east longitude it gives the
// longitude counted positive westward.
double NegatedAngleFromDegMin(int degrees, int minutes);

struct Horizontal {
    double azimuth; // from north through east, in the range of atan2
    double altitude;
};

struct Equatorial {
    double ra; // right ascension
    double dec; // declination
};
// Both coordinates are finite numbers: a place that is not is never drawn,
// told or sent to a telescope.
bool IsFinitePlace(const Equatorial& place);

// Place of a star of right ascension ra and declination dec for an observer
// at latitude phi when the local sidereal time is theta.
Horizontal EquatorialToHorizontal(double ra, double dec, double phi, double theta);

// The inverse rotation for the chart's own horizontal convention: the point
// (a, b) with a = 0 toward the south point and a = pi/2 toward the east point
// of the horizon, b = pi/2 the zenith.
Equatorial HorizontalToEquatorial(double a, double b, double phi, double theta);

struct SpherePoint {
    double a; // longitude-like angle
    double b; // latitude-like angle
};

// Rotation of the point (a, b) about the x axis by the tilt d after turning
// its longitude by the offset c; and the inverse.
SpherePoint RotateAboutX(double a, double b, double c, double d);
SpherePoint RotateAboutXInverse(double a, double b, double c, double d);

} // namespace nokra::astro
