/*
 * Lays out the deep catalogue: the Hipparcos stars and deep-sky objects that the main catalogue
 * does not already hold. Stars are compared with the main catalogue's records by place and
 * magnitude through MainStars, objects by designation against the set from ObjectsInMain. The main
 * catalogue must therefore be complete before BuildDeepSky runs.
 */
#include "mkdata/DeepSkyBuilder.h"

#include "catalogue/DeepCatalogue.h"
#include "mkdata/JsonSources.h"

#include <QString>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace nokra::mkdata {
namespace {

// Main catalogue stars fainter than this stay out of the grid, so they do not keep a Hipparcos
// star out of the deep file.
constexpr double kFaintestMainStar = 5.5;
constexpr double kDeg = std::numbers::pi / 180.0;

// The main catalogue's loaded stars on a grid of 0.1° cells, to find the
// one a Hipparcos star may be.
class MainStars {
public:
    // Stores pointers into the catalogue, which must outlive this object and keep its records.
    explicit MainStars(const SkyObjectList& catalogue)
    {
        for (const auto& record : catalogue)
            if (record->m_type == SkyType::Star && record->m_mag <= kFaintestMainStar)
                cells_[Key(record->m_ra / kDeg, record->m_dec / kDeg)].push_back(record.get());
    }

    // A match can lie just across a cell edge: right ascensions 10.0999° and 10.1001° fall in
    // cells 100 and 101. The eight neighbouring cells are therefore searched as well.
    bool Holds(double raDeg, double decDeg, double mag) const
    {
        const auto [ra, dec] = Key(raDeg, decDeg);
        for (int dRa = -1; dRa <= 1; ++dRa) {
            for (int dDec = -1; dDec <= 1; ++dDec) {
                // Right ascension wraps, so the cell before 0 is 3599. Adding 3600 first matters
                // because % of a negative number is negative in C++. Declination does not wrap; a
                // row beyond the pole is simply not found.
                const auto cell = cells_.find({(ra + dRa + 3600) % 3600, dec + dDec});
                if (cell == cells_.end())
                    continue;
                for (const CSkyObject* star : cell->second)
                    if (std::abs(star->m_mag - mag) <= kSameStarMagnitude
                        && Apart(*star, raDeg, decDeg) <= kSameStarDegrees)
                        return true;
            }
        }
        return false;
    }

private:
    static std::pair<int, int> Key(double raDeg, double decDeg)
    {
        // Brings -0.05° to 359.95°, cell 3599; the last % 3600 catches a product rounded up to
        // 3600. Floor, unlike a plain cast, keeps declinations -0.05° and 0.05° in separate cells,
        // -1 and 0.
        const int ra = static_cast<int>(std::floor(std::fmod(raDeg + 360.0, 360.0) * 10)) % 3600;
        return {ra, static_cast<int>(std::floor(decDeg * 10))};
    }
    static double Apart(const CSkyObject& star, double raDeg, double decDeg)
    {
        const double c = std::sin(star.m_dec) * std::sin(decDeg * kDeg)
                         + std::cos(star.m_dec) * std::cos(decDeg * kDeg) * std::cos(star.m_ra - raDeg * kDeg);
        // Rounding can push the cosine of two equal places just above 1, where acos gives NaN and
        // the star would fail to match itself.
        return std::acos(std::clamp(c, -1.0, 1.0)) / kDeg;
    }

    std::map<std::pair<int, int>, std::vector<const CSkyObject*>> cells_;
};

// What the main catalogue holds of the deep-sky objects: the Messier
// objects with their NGC numbers, and the NGC and IC objects to its limit.
std::set<std::string> ObjectsInMain(const Sources& sources)
{
    // Must follow the same selection as BuildCatalogue: an object listed here but not recorded
    // there would be in neither file.
    std::set<std::string> held;
    for (const auto& feature : sources.messier["features"])
        held.insert(StringMember(feature["properties"], "desig"));
    for (const auto& feature : sources.deepSky["features"]) {
        const std::string id = StringMember(feature, "id");
        const bool ngcic = id.rfind("NGC ", 0) == 0 || id.rfind("IC ", 0) == 0;
        if (id.rfind("M ", 0) == 0
            || (ngcic && NumberMember(feature["properties"], "mag", 999) <= kNgcIcMagnitudeLimit))
            held.insert(id);
    }
    return held;
}

} // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
bool BuildDeepSky(const Sources& sources, Language language, const SkyObjectList& catalogue, QByteArray& file,
                  DeepCounts& counts, QString& error)
{
    const MainStars main(catalogue);
    std::vector<DeepStar> stars;
    stars.reserve(sources.hipparcos["features"].size());
    for (const auto& feature : sources.hipparcos["features"]) {
        SkyPoint place;
        // A missing magnitude becomes 99 and is dropped by the test against 30.
        const double mag = NumberMember(feature["properties"], "mag", 99);
        if (!Point(feature, place) || mag > 30)
            continue;
        // The grid holds nothing fainter than 5.5, so a star beyond that plus the tolerance cannot
        // match and the search is spared.
        if (mag <= kFaintestMainStar + kSameStarMagnitude && main.Holds(place.ra, place.dec, mag)) {
            ++counts.starsInMain;
            continue;
        }
        DeepStar star;
        star.raDeg = place.ra;
        star.decDeg = place.dec;
        star.mag = mag;
        // Read as text first to learn whether a value exists, since 0 is a real B-V.
        const std::string bv = StringMember(feature["properties"], "bv");
        star.hasColour = !bv.empty();
        star.bv = star.hasColour ? NumberMember(feature["properties"], "bv", 0) : 0;
        star.hip = feature["id"].is_number() ? feature["id"].get<std::int32_t>() : 0;
        stars.push_back(star);
    }

    const std::set<std::string> held = ObjectsInMain(sources);
    std::vector<DeepObject> objects;
    // With OpenNGC, the NGC and IC objects come from it, and the d3 data give
    // the other catalogues (Lynds, Barnard, Sharpless, vdB and more).
    const bool openNgc = !sources.openNgc.objects.empty();
    for (const auto& feature : sources.deepSky["features"]) {
        const std::string id = StringMember(feature, "id");
        SkyPoint place;
        if (id.empty() || !Point(feature, place))
            continue;
        if (openNgc && (id.rfind("NGC ", 0) == 0 || id.rfind("IC ", 0) == 0) && held.count(id) == 0)
            continue;
        if (held.count(id) != 0) {
            ++counts.objectsInMain;
            continue;
        }
        const auto& properties = feature["properties"];
        DeepObject object;
        object.raDeg = place.ra;
        object.decDeg = place.dec;
        object.mag = NumberMember(properties, "mag", 999);
        object.hasMag = object.mag < 90; // 999 stands for none
        // Zero is also a real magnitude, so hasMag has to be consulted before mag.
        if (!object.hasMag)
            object.mag = 0;
        object.type = DeepSkyType(StringMember(properties, "type"));
        ReadSize(StringMember(properties, "dim"), object.majorArcmin, object.minorArcmin);
        object.designation = QString::fromStdString(id);
        if (sources.deepSkyNames.contains(id))
            object.name = QString::fromStdString(LocalName(sources.deepSkyNames[id], language));
        objects.push_back(std::move(object));
    }
    for (const OpenNgcObject& row : sources.openNgc.objects) {
        const std::string id = row.key.toStdString();
        // The name test also catches a Messier object whose key differs from the designation
        // messier.json gives.
        if (held.count(id) != 0 || row.name.startsWith(QLatin1String("M "))) {
            ++counts.objectsInMain;
            continue;
        }
        DeepObject object;
        object.raDeg = row.raDeg;
        object.decDeg = row.decDeg;
        object.hasMag = row.hasMag;
        object.mag = row.hasMag ? row.mag : 0;
        object.type = row.type;
        object.majorArcmin = row.majorArcmin;
        object.minorArcmin = row.minorArcmin;
        object.angleDeg = row.angleDeg;
        object.designation = row.key;
        object.name = sources.deepSkyNames.contains(id)
                          ? QString::fromStdString(LocalName(sources.deepSkyNames[id], language))
                          : row.commonName;
        objects.push_back(std::move(object));
    }
    // Having no stars left is an error, while an empty object list is accepted. The file is
    // assigned only after this check.
    if (stars.empty()) {
        error = "stars.14.json holds no star with a place and magnitude";
        return false;
    }
    counts.stars = static_cast<int>(stars.size());
    counts.objects = static_cast<int>(objects.size());
    file = BuildDeepCatalogueFile(stars, objects);
    return true;
}

} // namespace nokra::mkdata
