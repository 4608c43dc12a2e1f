#pragma once

namespace nokra::astro {

// A place or motion in space: astronomical units (per day).
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The Gaussian gravitational constant and the Sun's mass parameter k^2, in
// astronomical units and days: what the Minor Planet Center's elements use.
inline constexpr double kGaussK = 0.01720209895;
inline constexpr double kSunMu = kGaussK * kGaussK;

// The orbit of a comet or an asteroid round the Sun alone, referred to the
// ecliptic and equinox of J2000 (angles in radians): elliptic (e < 1),
// parabolic (e = 1) or hyperbolic (e > 1), described from its perihelion so
// that every kind is one set of numbers.
struct OrbitElements {
    double perihelionDistance = 1; // q, astronomical units
    double eccentricity = 0;
    double inclination = 0;
    double ascendingNode = 0; // longitude of the ascending node
    double perihelionArgument = 0; // argument of perihelion
    double perihelionJd = 0; // time of perihelion, Julian day, dynamical time
};

// The eccentricities the program computes lie below this: every comet and
// asteroid known has one well below.
inline constexpr double kLargestEccentricity = 100.0;

// Finite numbers in their ranges: q > 0, 0 <= e < kLargestEccentricity,
// angles finite, the inclination within 0..180 degrees.
bool AreUsable(const OrbitElements& elements);

// The heliocentric place (and velocity) on the orbit at a Julian day of
// dynamical time, ecliptic and equinox of J2000. Kepler's equation is solved
// in universal variables, so a near-parabolic orbit is as well solved as a
// circular or a hyperbolic one.
struct OrbitState {
    Vector3 place;
    Vector3 velocity;
};
OrbitState HeliocentricState(const OrbitElements& elements, double jd);

} // namespace nokra::astro
