#pragma once

#include "catalogue/CatalogueFile.h"
#include "catalogue/MinorBody.h"

#include <QString>
#include <deque>
#include <unordered_map>
#include <vector>

namespace nokra {

class CSkyObject;
class DeepCatalogue;

// What a name stands for.
enum class NameKind { Star, DeepSky, Planet, Sun, Moon, Constellation, UserTap, Comet, Asteroid, Satellite };

// The word the command line and the remote control use for a kind: "star",
// "deep-sky", "planet", "sun", "moon", "constellation", "user-tap",
// "comet", "asteroid", "satellite" (a moon of Jupiter; "moon" is the Moon).
QString NameKindWord(NameKind kind);

// The solar-system bodies by the numbers of their entries: the planets 0..4
// (astro::Planet), the Moon 7, the Sun 8.
inline constexpr int kMoonBody = 7;
inline constexpr int kSunBody = 8;

// A moon of Jupiter's English name ("Io" for 0 ... "Callisto" for 3).
const char* SatelliteName(int satellite);

// One thing that can be found by name.
struct NameTarget {
    NameKind kind = NameKind::Star;
    // The catalogue record or user tap (a constellation: its label); null
    // for the Sun, the Moon and the planets.
    const CSkyObject* record = nullptr;
    int body = -1; // the solar-system body, -1 for a record
    double mag = 99.0; // what ranks equal matches; 99 when unknown
    QString constellation; // three-letter abbreviation, may be empty
    // A star or object of the deep catalogue: its index there and its J2000
    // place (degrees); -1 for everything else.
    int deepStar = -1;
    int deepObject = -1;
    double raDeg = 0;
    double decDeg = 0;
    // A comet or asteroid of the user's orbits (it keeps their list alive).
    std::shared_ptr<const MinorBody> minorBody = nullptr;
    int satellite = -1; // a moon of Jupiter (astro::GalileanMoonsAt's order), -1 for anything else
};

struct NameMatch {
    QString name; // the name as it matched: "α Ori", "M31", "木星"
    const NameTarget* target = nullptr;
    bool exact = false;
};

// The name to show for a match: a star's proper name when it has one ("HR
// 2491" finds Sirius and says so), a Messier object's Messier number when it
// was found by its NGC or IC number, a comet's full name whichever of its
// names found it ("Encke" and "2P" both say "2P/Encke"),
// otherwise the name as it matched.
QString BestKnownName(const NameMatch& match);
// The name a list keeps and exchanges: a deep-sky object's catalogue
// designation ("M42", "NGC 7000", "IC 434"), whatever name found it;
// otherwise the best-known name.
QString CatalogueName(const NameMatch& match);

// Every name the program can show, for finding objects as the user types:
// star names, Bayer letters ("α Ori", "alpha Ori", "Alp Ori"; a letter
// without the superscript of its components, "alpha Cen", finds them all,
// the brightest first), Flamsteed
// numbers ("58 Ori"), HR numbers, Messier, NGC and IC numbers and the
// names the data give them, the Sun, the Moon and the planets in Japanese
// and English (and as the chart writes them, "Jupitor"), Jupiter's four
// moons ("Io", "イオ"), the constellations
// by name and abbreviation, the user's taps by name, and, with the deep
// catalogue, its objects by designation and name and its stars by HIP
// number ("HIP 27989"), and the user's comets and asteroids ("C/2023 A3",
// "Tsuchinshan-ATLAS", "4 Vesta", "Vesta").
//
// Matching ignores case, spaces and the spelling of Greek letters. Exact
// names come first, then names that begin with the query; among equals
// the brighter object first. The index points into the lists it was built
// from: it is rebuilt when they change.
class NameIndex {
public:
    // otherNames: more names of the catalogue's records by index (the other
    // language's), found as their own names are.
    // orbits: the user's comets and asteroids, by their full names,
    // designations and names.
    void Build(const SkyObjectList& catalogue, const SkyObjectList& userTaps, const DeepCatalogue* deep = nullptr,
               const std::vector<std::pair<int, QString>>* otherNames = nullptr, const MinorBodies& orbits = {});
    // A query longer than kLongestQuery characters finds nothing: no name is
    // that long, and a huge one (from the remote control) costs no folding.
    static constexpr int kLongestQuery = 256;
    // Prefix: every name that begins with the query, as the Find dialog's
    // list completes what is typed. Whole: the same, except that a whole
    // catalogue designation (letters and a number: "NGC 224", "HR 1", "M31")
    // finds only the object that has it, never another whose number begins
    // with it, and a negative number nothing; for a name given to be found
    // (nokra-cli find, the remote control, the telescope's go-to).
    enum class Matching { Prefix, Whole };
    std::vector<NameMatch> Find(const QString& query, int limit, Matching matching = Matching::Prefix) const;
    bool IsEmpty() const { return entries_.empty(); }

    // The form names are compared in: case folded, Greek letters and their
    // names as the three-letter abbreviations of the star catalogue
    // ("alpha1 Cen" and "α¹Cen" both "alp1cen"), without spaces or dots.
    static QString Normalised(const QString& text);

private:
    struct Entry {
        QString key;
        QString name;
        int target = 0;
    };
    void Add(const QString& name, int target);
    void AddKeyed(QString key, const QString& name, int target);
    // The deep star of a key "hip" + number, or null.
    const NameTarget* HipStar(const QString& key) const;
    int AddTarget(NameTarget target);
    // A record's names in the other language, by the record.
    using NamesByRecord = std::unordered_multimap<const CSkyObject*, QString>;
    void AddOtherNames(const NamesByRecord& more, const CSkyObject* record, int target);
    void AddCatalogueRecord(const CSkyObject& record, const NamesByRecord& more);
    void AddStar(const CSkyObject& record, const QString& name, const QString& abbreviation, const NamesByRecord& more);
    void AddConstellation(const CSkyObject& record, const QString& name, const QString& abbreviation,
                          const NamesByRecord& more);
    void AddBodiesAndSatellites();
    void AddDeepCatalogue(const DeepCatalogue& deep);
    void AddUserTaps(const SkyObjectList& userTaps);
    void AddOrbits(const MinorBodies& orbits);

    std::vector<NameTarget> targets_;
    std::vector<Entry> entries_; // sorted by key
    const DeepCatalogue* deep_ = nullptr;
    // The deep stars found by HIP number (looked up, not indexed): kept so
    // that the matches may point at them.
    mutable std::deque<NameTarget> hipTargets_;
};

} // namespace nokra
