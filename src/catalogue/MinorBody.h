#pragma once

#include "astro/MinorBodyPlace.h"
#include "astro/TwoBody.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace nokra {

enum class MinorKind { Comet, Asteroid };

// A comet or an asteroid from the user's orbital elements, with the line it
// was read from (what the store writes back, in the Minor Planet Center's
// own format).
struct MinorBody {
    MinorKind kind = MinorKind::Comet;
    QString designation; // "C/2023 A3", "1P", "4", "2023 AB1"
    QString name; // "Tsuchinshan-ATLAS", "Halley", "Vesta"; may be empty
    astro::OrbitElements orbit;
    double absoluteMagnitude = 0; // a comet's g, an asteroid's H
    double slope = 0; // a comet's k, an asteroid's G
    QByteArray line;
};
using MinorBodyList = std::vector<MinorBody>;
// The list a frame and the name index share: replaced whole by an import,
// never changed in place, so a frame drawn on another thread keeps the one
// it began with.
using MinorBodies = std::shared_ptr<const MinorBodyList>;

// The faintest comet or asteroid drawn: the deep catalogue's faintest
// stars, the faintest a view has to find it among.
inline constexpr double kFaintestMinorBody = 12.0;
// The most kept: the brightest by BrightestPossibleMagnitude. More would
// cost the window's memory, its day changes and Find more than they show.
inline constexpr std::size_t kMostMinorBodies = 20000;

// "C/2023 A3 (Tsuchinshan-ATLAS)", "1P/Halley", "(4) Vesta", "2023 AB1".
QString FullName(const MinorBody& body);
// What the chart writes beside it: the name, or the designation when there
// is none ("Tsuchinshan-ATLAS", "Vesta", "2023 AB1").
QString ChartName(const MinorBody& body);
// Every name it is found by: the full name, the designation and the name
// ("4 Vesta" and "Vesta" for an asteroid).
QStringList SearchNames(const MinorBody& body);

// The magnitude seen from where the sighting was made.
double MagnitudeOf(const MinorBody& body, const astro::MinorBodySighting& sighting);
// The brightest it can ever appear (at perihelion, the Earth as near as
// the orbit lets it come, full phase): what decides whether it is kept.
double BrightestPossibleMagnitude(const MinorBody& body);

// Keeps the `most` brightest by BrightestPossibleMagnitude (the earlier of
// two as bright), in their order; returns how many were left out.
std::size_t KeepBrightest(MinorBodyList& bodies, std::size_t most = kMostMinorBodies);

} // namespace nokra
