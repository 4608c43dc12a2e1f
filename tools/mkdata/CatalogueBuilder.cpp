/*
 * Turns the loaded sources into one list of sky records, after checking that each source has the
 * shape the later steps index into. LoadSources has to succeed first, because BuildCatalogue
 * reaches into members such as sources.messier["features"] without testing them. BuildCatalogue
 * appends stars, Messier objects, NGC/IC objects and constellation labels, in that order, and
 * passes names through SetName and places through SetPlace. Star names are settled in two further
 * passes once every star exists, since several stars can claim one name. Counts are added to and
 * not reset, so they must come in at zero.
 */
#include "mkdata/CatalogueBuilder.h"

#include "mkdata/ConstellationRegions.h"
#include "mkdata/JsonSources.h"
#include "mkdata/SkyGeometry.h"
#include "mkdata/StarColours.h"
#include "platform/OemText.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace nokra::mkdata {
namespace {

// The sources and SkyPoint hold degrees while the records hold radians; SetPlace is where the two
// meet.
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr std::size_t kMaxTextBytes = 255;

// A record's name: Shift-JIS text of at most 255 bytes, accents dropped,
// and the UTF-8 name beside it where the text cannot hold it whole.
void SetName(CSkyObject& record, const std::string& utf8)
{
    // An empty name becomes no text at all and not an empty string, because the star passes tell
    // named records by whether Text() is null.
    if (utf8.empty()) {
        record.SetText(std::nullopt);
        return;
    }
    const QString name = QString::fromStdString(utf8);
    const QByteArray oem = WideToOem(WithoutAccents(name), static_cast<int>(kMaxTextBytes));
    record.SetText(oem.toStdString());
    // Converting the bytes back shows whether anything was lost. An accented name such as Boötes
    // loses its accent in the bytes, reads back different and so keeps its UTF-8 form too; a short
    // plain ASCII name reads back equal and needs none.
    if (OemToWide(oem) != name)
        record.m_unicodeText = utf8;
}

// A deep-sky object's axes, kept in memory for the sizes file.
void SetSize(CSkyObject& record, const std::string& dim)
{
    // Zero stands for no size: SizesOf in DataFiles.cpp lists a record only when its major axis is
    // above 0.
    double major = 0, minor = 0;
    ReadSize(dim, major, minor);
    record.m_majorArcmin = static_cast<float>(major);
    record.m_minorArcmin = static_cast<float>(minor);
}

// A proper name the sources give two or more stars (Propus, Zubenelgenubi,
// Alnair...) stays with the brightest of them: a name stands for one star,
// the others keep their designations. The sources' own (English) name
// decides first in every language, so that both languages leave the same
// stars without a name.
void KeepNamesOnTheBrightest(const std::vector<std::pair<CSkyObject*, std::string>>& named, CatalogueCounts& counts)
{
    // Two passes are needed because a later star can still displace an earlier one, so nothing may
    // be cleared before the whole list has been seen.
    std::map<std::string, const CSkyObject*> brightest;
    for (const auto& [record, name] : named) {
        const auto [it, fresh] = brightest.try_emplace(name, record);
        // A smaller magnitude is brighter. The strict comparison lets the first star win a tie:
        // with magnitudes 3.3, 2.9 and 2.9 under one name, the second displaces the first and the
        // third changes nothing.
        if (!fresh && record->m_mag < it->second->m_mag)
            it->second = record;
    }
    // The first pass entered every name, so at() cannot throw here. Records without text are
    // passed over, which keeps namedStars from being lowered for a star it did not count.
    for (const auto& [record, name] : named) {
        if (brightest.at(name) == record || record->Text() == nullptr)
            continue;
        record->SetText(std::nullopt);
        // Both forms of the name go together; a UTF-8 name left behind would outlive the cleared
        // text.
        record->m_unicodeText.reset();
        // Takes back the increment BuildCatalogue made when it named this star.
        --counts.namedStars;
    }
}

std::int16_t MessierType(const std::string& kind, const std::string& id)
{
    // Tested before the kind, so M45 is an open cluster whatever kind the source gives it.
    if (id == "M45")
        return SkyType::OpenCluster;
    if (kind == "gc")
        return SkyType::GlobularCluster;
    if (kind == "oc" || kind == "pos")
        return SkyType::OpenCluster;
    if (kind == "pn")
        return SkyType::PlanetaryNebula;
    if (kind == "snr")
        return SkyType::SupernovaRemnant;
    // A star-forming region (M42, M8) is a nebula lit by its young cluster,
    // not a globular cluster.
    if (kind == "sfr" || kind == "bn" || kind == "en" || kind == "rn" || kind == "dn")
        return SkyType::DiffuseNebula;
    // Every kind not matched above ends here, an empty one included, so a new non-galaxy kind
    // needs its own test. DeepSkyType differs: it has a separate code for unknown kinds.
    return SkyType::Galaxy;
}

void SetPlace(CSkyObject& record, const SkyPoint& place)
{
    record.m_ra = place.ra * kDegToRad;
    record.m_dec = place.dec * kDegToRad;
}

// Collects the stars that have both a place and a B-V value. BuildCatalogue asks the result by
// Hipparcos number first, then by place and magnitude.
ColourIndex MakeColourIndex(const nlohmann::json& features)
{
    ColourIndex index;
    for (const auto& feature : features) {
        SkyPoint place;
        // A star without a B-V value gets 99 and is dropped by the test against 90 below. A
        // missing magnitude also becomes 99, but does not drop the star.
        const double bv = NumberMember(feature["properties"], "bv", 99);
        if (!Point(feature, place) || bv > 90)
            continue;
        // The id may be a JSON number or a text with the number in it; both end up as a plain
        // Hipparcos number.
        int hip = 0;
        if (feature["id"].is_number())
            hip = feature["id"].get<int>();
        else
            hip = NumberIn(StringMember(feature, "id"));
        index.Add({hip, place, NumberMember(feature["properties"], "mag", 99), bv});
    }
    return index;
}

} // namespace

std::string LocalName(const nlohmann::json& names, Language language)
{
    if (language == Language::Japanese) {
        // An empty Japanese entry counts as missing, so the caller still gets the English name.
        std::string ja = StringMember(names, "ja");
        if (!ja.empty())
            return ja;
    }
    return StringMember(names, "name");
}

std::int16_t DeepSkyType(const std::string& kind)
{
    static const std::map<std::string, std::int16_t> kCodes = {
        {"g", -1},    {"s", -1},  {"s0", -1}, {"sd", -1}, {"i", -1}, {"e", -1}, // galaxies: flat ellipse
        {"oc", -2}, // open cluster: nine pixels
        {"gc", -3}, // globular: ellipse and centre
        {"bn", -4},   {"en", -4}, {"rn", -4}, // nebula: cross
        {"pn", -5}, // planetary nebula
        {"sfr", -6}, // nebula with cluster
        {"snr", -11}, // supernova remnant: cross
        {"gg", -8}, // galaxy cluster
        {"dn", -10}, // dark nebula: a dot
    };
    const auto it = kCodes.find(kind);
    // Unknown and empty kinds get -9, a code no entry of the table uses, so callers can store the
    // result without a check.
    return it == kCodes.end() ? std::int16_t{-9} : it->second;
}

bool Point(const nlohmann::json& feature, SkyPoint& place)
{
    // Each level is looked up with find and checked before the next is opened, because operator[]
    // on a const JSON object must not be given an absent key. The place is written only on
    // success.
    const auto geometry = feature.find("geometry");
    if (geometry == feature.end() || !geometry->is_object())
        return false;
    const auto coordinates = geometry->find("coordinates");
    if (coordinates == geometry->end() || !coordinates->is_array() || coordinates->size() < 2
        || !(*coordinates)[0].is_number() || !(*coordinates)[1].is_number())
        return false;
    // The pair is longitude first, then latitude; FromLonLat makes right ascension and declination
    // of it.
    place = FromLonLat((*coordinates)[0].get<double>(), (*coordinates)[1].get<double>());
    return true;
}

// Reads all files before checking any contents, and stops at the first failure, which can leave
// sources partly filled. It does not fill sources.openNgc.
bool LoadSources(const QString& brightStarPath, const QString& d3DataFolder, Sources& sources, QString& error)
{
    if (!ReadBrightStarFile(brightStarPath, sources.brightStars, error))
        return false;
    const QDir folder(d3DataFolder);
    const std::pair<const char*, nlohmann::json*> files[] = {
        {"starnames.json", &sources.starNames},
        {"stars.8.json", &sources.starColours},
        {"messier.json", &sources.messier},
        {"dsos.14.json", &sources.deepSky},
        {"dsonames.json", &sources.deepSkyNames},
        {"constellations.json", &sources.constellations},
        {"constellations.lines.json", &sources.lines},
        {"constellations.bounds.json", &sources.bounds},
        {"mw.json", &sources.milkyWay},
        {"stars.14.json", &sources.hipparcos},
    };
    for (const auto& [name, value] : files)
        if (!LoadJson(folder.filePath(name), *value, error))
            return false;
    // Features is called here for its check alone; the pointer it sets is not used afterwards. The
    // two name files are absent from this table because they are plain objects keyed by name,
    // tested separately below.
    const nlohmann::json* features = nullptr;
    const std::pair<const char*, const nlohmann::json*> collections[] = {
        {"stars.8.json", &sources.starColours},
        {"messier.json", &sources.messier},
        {"dsos.14.json", &sources.deepSky},
        {"constellations.json", &sources.constellations},
        {"constellations.lines.json", &sources.lines},
        {"constellations.bounds.json", &sources.bounds},
        {"mw.json", &sources.milkyWay},
        {"stars.14.json", &sources.hipparcos},
    };
    for (const auto& [name, value] : collections)
        if (!Features(*value, name, features, error))
            return false;
    if (!sources.starNames.is_object() || !sources.deepSkyNames.is_object()) {
        error = "starnames.json or dsonames.json is not an object of names";
        return false;
    }
    // There are 110 Messier objects, so any other count means an incomplete or different list even
    // when the JSON itself is well formed.
    if (sources.messier["features"].size() != 110) {
        error = QString("messier.json holds %1 objects, not 110").arg(sources.messier["features"].size());
        return false;
    }
    return true;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
bool BuildCatalogue(const Sources& sources, Language language, SkyObjectList& records, CatalogueCounts& counts,
                    QString& error)
{
    // Language may change names only, never which records are made or their order:
    // BuildEnglishNames in DataFiles.cpp compares a second, English run with the first one index
    // by index. On failure the list can already hold records, and BuildDataFiles then gives up.
    const ConstellationRegions regions(sources.bounds["features"]);
    const ColourIndex colours = MakeColourIndex(sources.starColours["features"]);

    // Star names and Hipparcos numbers by HD number.
    std::map<int, const nlohmann::json*> namesByHd;
    // Entries without a positive HD number stay out of both maps, so a star whose own number is 0
    // finds no name by accident. The maps are filled together: a hit in namesByHd means hipByHd
    // has that key too.
    std::map<int, int> hipByHd;
    for (const auto& [hip, names] : sources.starNames.items()) {
        const int hd = NumberIn(StringMember(names, "hd"));
        if (hd > 0) {
            namesByHd[hd] = &names;
            hipByHd[hd] = NumberIn(hip);
        }
    }

    std::vector<BrightStar> stars = sources.brightStars;
    // Besides giving the records their order, sorting by HR number decides which star keeps a name
    // when two are equally bright.
    std::sort(stars.begin(), stars.end(), [](const BrightStar& a, const BrightStar& b) { return a.hr < b.hr; });
    // The raw pointers stay valid while the list grows, since each record lives on the heap and
    // only its owning pointer is moved.
    std::vector<std::pair<CSkyObject*, std::string>> sourceNames; // each named star by the sources' name
    for (const BrightStar& star : stars) {
        auto record = std::make_unique<CSkyObject>();
        record->m_number = static_cast<std::int16_t>(star.hr);
        // Copies at most ten bytes and adds no terminator; after a shorter name the remaining
        // bytes stay as the new record had them.
        std::memcpy(record->m_designation.data(), star.name.data(), std::min<std::size_t>(10, star.name.size()));
        // Right ascension arrives in hours, at 15 degrees each: 6.5 h becomes 97.5°.
        const SkyPoint place{star.raDeg * 15.0, star.decDeg};
        SetPlace(*record, place);
        record->m_mag = star.mag;
        // The last three of the ten characters are the constellation, as in "  9Alp CMa", which
        // gives "CMa". The size is tested first because substr throws when it starts past the end.
        // A short or blank field falls through to the boundary search.
        std::string constellation = star.name.size() >= 10 ? star.name.substr(7, 3) : std::string();
        if (constellation.find_first_not_of(' ') == std::string::npos)
            constellation = regions.Find(place);
        record->SetConstellation(constellation);

        double bv = 0;
        bool coloured = false;
        if (const auto hd = namesByHd.find(star.hd); hd != namesByHd.end()) {
            const std::string name = LocalName(*hd->second, language);
            SetName(*record, name);
            counts.namedStars += record->Text() ? 1 : 0;
            // The key is the source's own name even in a Japanese run; SetName above stored the
            // name in the language asked for.
            if (const std::string key = StringMember(*hd->second, "name"); !key.empty())
                sourceNames.emplace_back(record.get(), key);
            // The Hipparcos number identifies the star outright, so it is tried before the looser
            // match by place and magnitude.
            coloured = colours.ByHip(hipByHd[star.hd], bv);
        }
        if (!coloured)
            coloured = colours.ByPlace(place, star.mag, 0.05, 0.5, bv);
        // Its Hipparcos number: the sources' by HD number, or the star of
        // the Hipparcos list at its place and magnitude.
        int hip = namesByHd.count(star.hd) != 0 ? hipByHd[star.hd] : 0;
        // Zero or less covers both a star missing from the names and a names entry whose key gave
        // no usable number.
        if (hip <= 0)
            if (const ColourIndex::Star* match = colours.Nearest(place, star.mag, 0.05, 0.5))
                hip = match->hip;
        if (hip > 0)
            record->m_otherDesignation = "HIP " + std::to_string(hip);
        if (coloured) {
            record->SetSpectral(std::string(1, SpectralClassFromColour(bv)));
            ++counts.coloured;
        }
        records.push_back(std::move(record));
        ++counts.stars;
    }
    // Has to wait for the end of the loop, when all stars with their magnitudes are known.
    KeepNamesOnTheBrightest(sourceNames, counts);
    // Then by the catalogue's own text: two Japanese names can be one name.
    std::vector<std::pair<CSkyObject*, std::string>> texts;
    // Stars cleared by the first pass are left out, so they cannot win a name again. The texts are
    // copied into strings, so clearing a record does not disturb the keys being compared.
    for (const auto& [record, name] : sourceNames)
        if (record->Text() != nullptr)
            texts.emplace_back(record, record->Text());
    KeepNamesOnTheBrightest(texts, counts);

    // Filled by the Messier loop and read by the NGC/IC loop after it; in the other order, an
    // object such as NGC 224 could enter the catalogue twice.
    std::set<std::string> messierNgc;
    for (const auto& feature : sources.messier["features"]) {
        const std::string id = StringMember(feature, "id");
        const auto& properties = feature["properties"];
        SkyPoint place;
        // A faulty Messier entry stops the build, where the NGC/IC loop merely skips one, because
        // the catalogue promises all 110.
        if (id.size() < 2 || id[0] != 'M' || !Point(feature, place)) {
            error = "messier.json: an object without designation or place";
            return false;
        }
        auto record = std::make_unique<CSkyObject>();
        record->m_number = static_cast<std::int16_t>(NumberIn(id));
        record->SetDesignation("   " + id);
        SetPlace(*record, place);
        record->m_mag = NumberMember(properties, "mag", 0);
        record->m_type = MessierType(StringMember(properties, "type"), id);
        record->SetConstellation(regions.Find(place));
        const std::string ngc = StringMember(properties, "desig");
        messierNgc.insert(ngc);
        record->m_otherDesignation = ngc; // "NGC 224", found as M31
        std::string name;
        // The names are keyed by NGC or IC designation, not by Messier number, so M31 is looked up
        // as "NGC 224". The Messier file's own alternative name is used only when that yields
        // nothing.
        if (sources.deepSkyNames.contains(ngc))
            name = LocalName(sources.deepSkyNames[ngc], language);
        if (name.empty())
            name = StringMember(properties, "alt");
        SetName(*record, name);
        SetSize(*record, StringMember(properties, "dim"));
        records.push_back(std::move(record));
        ++counts.messier;
    }

    for (const auto& feature : sources.deepSky["features"]) {
        const std::string id = StringMember(feature, "id");
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the text.
        const bool ngc = id.rfind("NGC ", 0) == 0;
        const bool ic = id.rfind("IC ", 0) == 0;
        // A missing magnitude becomes 999 and fails the limit, so objects of unknown brightness
        // stay out. The limit itself is included: 7.5 passes, 7.6 does not.
        const double mag = NumberMember(feature["properties"], "mag", 999);
        SkyPoint place;
        if ((!ngc && !ic) || mag > kNgcIcMagnitudeLimit || messierNgc.count(id) != 0 || !Point(feature, place))
            continue;
        auto record = std::make_unique<CSkyObject>();
        record->m_number = static_cast<std::int16_t>(NumberIn(id));
        // Only the catalogue's prefix goes into the designation; the number is in m_number. "NGC
        // 7000" is stored as "   NGC" and 7000, whereas a Messier record has its number in both.
        record->SetDesignation(ngc ? "   NGC" : "   IC");
        SetPlace(*record, place);
        record->m_mag = mag;
        record->m_type = DeepSkyType(StringMember(feature["properties"], "type"));
        record->SetConstellation(regions.Find(place));
        if (sources.deepSkyNames.contains(id))
            SetName(*record, LocalName(sources.deepSkyNames[id], language));
        SetSize(*record, StringMember(feature["properties"], "dim"));
        records.push_back(std::move(record));
        ++counts.ngcic;
    }

    for (const auto& feature : sources.constellations["features"]) {
        const std::string id = StringMember(feature, "id");
        SkyPoint place;
        if (id.size() != 3 || !Point(feature, place)) {
            error = "constellations.json: a constellation without abbreviation or label place";
            return false;
        }
        auto record = std::make_unique<CSkyObject>();
        record->m_type = SkyType::Label;
        // Taken from the feature and not looked up in the boundaries, so a label keeps its
        // constellation wherever its label place lies.
        record->SetConstellation(id);
        SetPlace(*record, place);
        // A label exactly at right ascension 0 with magnitude 0 would be
        // taken for an empty record when the catalogue loads.
        if (record->m_ra == 0.0)
            record->m_ra = 1e-9;
        const auto& properties = feature["properties"];
        std::string name = language == Language::Japanese ? StringMember(properties, "ja") : std::string();
        if (name.empty())
            name = StringMember(properties, "name");
        SetName(*record, name);
        records.push_back(std::move(record));
        ++counts.labels;
    }
    return true;
}

} // namespace nokra::mkdata
