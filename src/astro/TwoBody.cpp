#include "astro/TwoBody.h"

#include "astro/Angles.h"

#include <algorithm>
#include <cmath>

namespace nokra::astro {
namespace {

// The Stumpff functions c2(z) and c3(z), by their series near zero where
// the closed forms lose their digits.
struct Stumpff {
    double c2;
    double c3;
};

Stumpff StumpffOf(double z)
{
    if (std::abs(z) < 1e-3) {
        return {0.5 - z / 24.0 + z * z / 720.0 - z * z * z / 40320.0,
                1.0 / 6.0 - z / 120.0 + z * z / 5040.0 - z * z * z / 362880.0};
    }
    if (z > 0) {
        const double w = std::sqrt(z);
        return {(1 - std::cos(w)) / z, (w - std::sin(w)) / (z * w)};
    }
    const double w = std::sqrt(-z);
    return {(std::cosh(w) - 1) / -z, (std::sinh(w) - w) / (-z * w)};
}

// The universal functions G0..G3 of s for beta = mu / a.
struct UniversalFunctions {
    double g0, g1, g2, g3;
};

UniversalFunctions UniversalAt(double s, double beta)
{
    const double z = beta * s * s;
    const Stumpff c = StumpffOf(z);
    return {1 - z * c.c2, s * (1 - z * c.c3), s * s * c.c2, s * s * s * c.c3};
}

// Largest |sqrt(z)| let into cosh: far beyond any place worth drawing, and
// well inside the range of a double.
constexpr double kLargestHyperbolicArgument = 300;

} // namespace

bool AreUsable(const OrbitElements& e)
{
    const auto finite = [](double x) { return std::isfinite(x); };
    return finite(e.perihelionDistance) && e.perihelionDistance > 0 && finite(e.eccentricity) && e.eccentricity >= 0
           && e.eccentricity < kLargestEccentricity && finite(e.inclination) && e.inclination >= 0
           && e.inclination <= kPi && finite(e.ascendingNode) && finite(e.perihelionArgument) && finite(e.perihelionJd);
}

OrbitState HeliocentricState(const OrbitElements& elements, double jd)
{
    const double q = elements.perihelionDistance;
    const double e = elements.eccentricity;
    const double beta = kSunMu * (1 - e) / q; // mu / a: > 0 elliptic, 0 parabolic, < 0 hyperbolic
    double dt = jd - elements.perihelionJd;
    double lo = 0;
    double hi = 0;
    if (beta > 0) {
        // Within half a period of perihelion: s is then the eccentric
        // anomaly over sqrt(beta), within +-pi / sqrt(beta).
        const double period = kTwoPi * kSunMu / std::sqrt(beta * beta * beta);
        dt -= period * std::round(dt / period);
        hi = kPi / std::sqrt(beta);
        lo = -hi;
    } else {
        const double limit = beta < 0 ? kLargestHyperbolicArgument / std::sqrt(-beta) : 1e12;
        hi = std::min(limit, std::max(1.0, std::abs(dt) / q));
        const auto timeAt = [&](double s) {
            const UniversalFunctions g = UniversalAt(s, beta);
            return q * g.g1 + kSunMu * g.g3;
        };
        while (hi < limit && timeAt(hi) < std::abs(dt))
            hi = std::min(limit, hi * 2);
        lo = -hi;
    }
    // Newton's method on t - T = q G1(s) + mu G3(s), whose slope is the
    // distance r > 0, kept inside the bracket by bisection.
    double s = std::clamp(dt / q, lo, hi);
    const double cubic = std::cbrt(6 * std::abs(dt) / kSunMu);
    if (cubic < std::abs(s))
        s = std::copysign(cubic, dt);
    for (int i = 0; i < 100; ++i) {
        const UniversalFunctions g = UniversalAt(s, beta);
        const double f = q * g.g1 + kSunMu * g.g3 - dt;
        const double r = q * g.g0 + kSunMu * g.g2;
        if (f < 0)
            lo = s;
        else
            hi = s;
        double next = s - f / r;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const double step = next - s;
        s = next;
        if (std::abs(step) <= 1e-15 * std::max(1.0, std::abs(s)))
            break;
    }
    const UniversalFunctions g = UniversalAt(s, beta);
    const double r = q * g.g0 + kSunMu * g.g2;
    const double h = std::sqrt(kSunMu * q * (1 + e)); // the angular momentum
    const double x = q - kSunMu * g.g2;
    const double y = h * g.g1;
    const double vx = -kSunMu * g.g1 / r;
    const double vy = h * g.g0 / r;

    // From the orbit's plane to the ecliptic: P toward perihelion, Q a
    // quarter turn on in the direction of motion.
    const double co = std::cos(elements.perihelionArgument), so = std::sin(elements.perihelionArgument);
    const double cn = std::cos(elements.ascendingNode), sn = std::sin(elements.ascendingNode);
    const double ci = std::cos(elements.inclination), si = std::sin(elements.inclination);
    const Vector3 p{co * cn - so * sn * ci, co * sn + so * cn * ci, so * si};
    const Vector3 qv{-so * cn - co * sn * ci, -so * sn + co * cn * ci, co * si};
    return {{x * p.x + y * qv.x, x * p.y + y * qv.y, x * p.z + y * qv.z},
            {vx * p.x + vy * qv.x, vx * p.y + vy * qv.y, vx * p.z + vy * qv.z}};
}

} // namespace nokra::astro
