// Which comets and asteroids a frame computes: never one that is in the
// field and bright enough, and, a day on, only those whose kept place no
// longer serves.
#include "overlays/MinorBodyField.h"
#include "astro/EarthPosition.h"
#include "astro/MinorBodyPlace.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace nokra {
namespace {

constexpr double kStartJd = 2461409.5; // 2027 January 3

MinorBody Body(MinorKind kind, double q, double e, double inclination, double node, double peri, double perihelionJd,
               double h, double slope)
{
    MinorBody body;
    body.kind = kind;
    body.designation = QString::number(q);
    body.orbit = {q, e, inclination, node, peri, perihelionJd};
    body.absoluteMagnitude = h;
    body.slope = slope;
    return body;
}

// Main-belt asteroids, near-Earth ones and comets of every kind, among them
// a sungrazer at perihelion within the days tested.
MinorBodies Mixed()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    auto list = std::make_shared<MinorBodyList>();
    const auto angle = [&] { return astro::kTwoPi * unit(random); };
    for (int i = 0; i < 1500; ++i) {
        const double a = 2.1 + 1.2 * unit(random), e = 0.3 * unit(random);
        list->push_back(Body(MinorKind::Asteroid, a * (1 - e), e, 0.4 * unit(random), angle(), angle(),
                             kStartJd - 1500 * unit(random), 5 + 4 * unit(random), 0.15));
    }
    for (int i = 0; i < 200; ++i) {
        const double q = 0.7 + 0.4 * unit(random), e = 0.1 + 0.5 * unit(random);
        list->push_back(Body(MinorKind::Asteroid, q, e, 0.3 * unit(random), angle(), angle(),
                             kStartJd - 400 * unit(random), 14 + 6 * unit(random), 0.15));
    }
    for (int i = 0; i < 300; ++i) {
        const double q = 0.05 + 3 * unit(random), e = 0.5 + 0.8 * unit(random);
        list->push_back(Body(MinorKind::Comet, q, e, 3.1 * unit(random), angle(), angle(),
                             kStartJd - 200 + 400 * unit(random), 4 + 8 * unit(random), 2 + 3 * unit(random)));
    }
    list->push_back(Body(MinorKind::Comet, 0.006, 1.0, 2.5, 1.0, 2.0, kStartJd + 3.3, 6.0, 4.0));
    return list;
}

TEST(MinorBodyField, NoObjectInTheFieldAndBrightEnoughIsMissed)
{
    const MinorBodies bodies = Mixed();
    MinorBodyField field;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    int inField = 0;
    // A view that pans and zooms while the time runs on by hours and days.
    double jd = kStartJd;
    for (int frame = 0; frame < 120; ++frame) {
        jd += frame % 3 == 0 ? 1.0 : 0.09;
        const astro::Equatorial centre{astro::kTwoPi * unit(random), std::asin(2 * unit(random) - 1)};
        const double radiusDeg = frame % 2 == 0 ? 40.0 : 4.0;
        const double faintest = 9 + 3 * unit(random);
        const std::vector<int> candidates = field.Candidates(bodies, jd, centre, radiusDeg, faintest);
        const astro::Vector3 earth = astro::EarthHeliocentric(jd);
        for (std::size_t i = 0; i < bodies->size(); ++i) {
            const MinorBody& body = (*bodies)[i];
            const astro::MinorBodySighting s = astro::SightingAt(body.orbit, jd, earth);
            // As the chart draws it: from a place on the Earth.
            const astro::Equatorial seen = astro::TopocentricJ2000(s, 0.27, astro::kTwoPi * unit(random), 0.6);
            const double c = std::sin(seen.dec) * std::sin(centre.dec)
                             + std::cos(seen.dec) * std::cos(centre.dec) * std::cos(seen.ra - centre.ra);
            if (astro::Deg(std::acos(std::clamp(c, -1.0, 1.0))) > radiusDeg || MagnitudeOf(body, s) > faintest)
                continue;
            ++inField;
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), static_cast<int>(i)), candidates.end())
                << "frame " << frame << " object " << i;
        }
    }
    EXPECT_GT(inField, 100); // the test saw objects to miss
}

TEST(MinorBodyField, ADayOnComputesOnlyTheObjectsWhoseKeptPlaceRanOut)
{
    const MinorBodies bodies = Mixed();
    // One never as bright as the frame's faintest is not computed at all.
    const auto asBright = [&](double faintest) {
        return static_cast<int>(std::count_if(bodies->begin(), bodies->end(), [&](const MinorBody& body) {
            return BrightestPossibleMagnitude(body) <= faintest;
        }));
    };
    ASSERT_GT(asBright(11), 1000);
    ASSERT_LT(asBright(11), static_cast<int>(bodies->size()));
    MinorBodyField field;
    const astro::Equatorial centre{1.0, 0.3};
    field.Candidates(bodies, kStartJd, centre, 10, 11);
    EXPECT_EQ(field.Recomputed(), asBright(11));
    // The same instant, another field and a fainter limit: only the ones
    // that limit lets in are computed.
    field.Candidates(bodies, kStartJd, {3.0, -0.2}, 60, 12);
    EXPECT_EQ(field.Recomputed(), asBright(12) - asBright(11));
    field.Candidates(bodies, kStartJd, {5.0, 0.2}, 30, 12);
    EXPECT_EQ(field.Recomputed(), 0);
    // Day by day for a month: on average a small part each day.
    int total = 0;
    for (int day = 1; day <= 30; ++day) {
        field.Candidates(bodies, kStartJd + day, centre, 10, 11);
        total += field.Recomputed();
    }
    EXPECT_LT(total / 30, asBright(11) / 3) << total;
    // Another list: everything anew.
    const MinorBodies other = std::make_shared<const MinorBodyList>(*bodies);
    field.Candidates(other, kStartJd + 30, centre, 10, 11);
    EXPECT_EQ(field.Recomputed(), asBright(11));
}

} // namespace
} // namespace nokra
