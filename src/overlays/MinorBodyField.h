#pragma once

#include "astro/Angles.h"
#include "catalogue/MinorBody.h"

#include <QHash>
#include <vector>

namespace nokra {

// Which of the user's comets and asteroids a frame has to compute: the
// ones that can be in its field and bright enough. Every object's place
// and magnitude are computed once for an instant and kept; a frame within
// half a day of that instant tests each object against its field by one
// dot product, with a margin for how far the object can move and how much
// it can brighten in the time between (so none is missed), and only those
// that pass are computed exactly. 20,000 objects cost a frame a fraction
// of a millisecond; computing them all again takes a few tens.
class MinorBodyField {
public:
    // The indices into the list of the objects that may lie within
    // radiusDeg of the place (J2000, radians) at jd and be as bright as
    // faintest.
    const std::vector<int>& Candidates(const MinorBodies& bodies, double jd, astro::Equatorial centre, double radiusDeg,
                                       double faintest);

    // The index of the object of that full name in the list, or -1.
    int IndexOf(const MinorBodies& bodies, const QString& fullName);

    // Half a day: the longest a kept computation serves.
    static constexpr double kKeptDays = 0.5;

private:
    struct Kept {
        double x, y, z; // the direction, J2000
        double reachRad; // how far it can move in kKeptDays, with parallax
        double brightest; // the brightest it can become in that time
    };
    void Recompute(const MinorBodyList& bodies, double jd);

    MinorBodies bodies_;
    MinorBodies named_; // the list byName_ was made for
    QHash<QString, int> byName_;
    double jd_ = 0;
    std::vector<Kept> kept_;
    std::vector<int> candidates_;
};

} // namespace nokra
