#pragma once

#include "astro/Angles.h"
#include "catalogue/MinorBody.h"

#include <QHash>
#include <vector>

namespace nokra {

// Which of the user's comets and asteroids a frame has to compute: the
// ones that can be in its field and bright enough. Each object's place and
// magnitude are computed for an instant and kept with how fast they can
// change; a frame tests each object against its field by one dot product,
// with a margin for how far the object can have moved and how much it can
// have brightened since (so none is missed), and only those that pass are
// computed exactly. An object's kept computation serves for a span of its
// own (days for a main-belt asteroid, minutes for a comet at a small
// perihelion), and only the objects whose span has run out are computed
// again: a day on costs a frame the objects that need it, not all of them.
// One that can never be as bright as a frame's faintest is not computed.
class MinorBodyField {
public:
    // The indices into the list of the objects that may lie within
    // radiusDeg of the place (J2000, radians) at jd and be as bright as
    // faintest.
    const std::vector<int>& Candidates(const MinorBodies& bodies, double jd, astro::Equatorial centre, double radiusDeg,
                                       double faintest);

    // The index of the object of that full name in the list, or -1.
    int IndexOf(const MinorBodies& bodies, const QString& fullName);

    // The longest a kept computation serves.
    static constexpr double kLongestKeptDays = 10;
    // How many objects the last Candidates call computed anew.
    int Recomputed() const { return recomputed_; }

private:
    struct Kept {
        double jd = 0; // the instant computed
        double span = -1; // days on either side that it serves; < 0: not computed
        double x = 0, y = 0, z = 0; // the direction, J2000
        double rate = 0; // radians a day it can move across the sky
        double earthRate = 0; // the fraction of its distance from the Earth that can change a day
        double sunRate = 0; // the same of its distance from the Sun
        double parallax = 0; // radians, the most the observer's place shifts it
        double magnitude = 0; // at jd
        double slope = 0; // how the distance from the Sun enters the magnitude (2.5 k)
        double phaseMargin = 0; // the most a change of phase can brighten it
    };
    static Kept Compute(const MinorBody& body, double jd, const astro::Vector3& earth);

    MinorBodies bodies_;
    MinorBodies named_; // the list byName_ was made for
    QHash<QString, int> byName_;
    std::vector<Kept> kept_;
    // The brightest each can ever be: one never as bright as a frame's
    // faintest is not computed for it at all.
    std::vector<double> brightestEver_;
    std::vector<int> candidates_;
    int recomputed_ = 0;
};

} // namespace nokra
