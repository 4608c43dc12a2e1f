/*
 * Builds a searchable index of names for stars, deep-sky objects, constellations, solar-system
 * bodies and user taps, and answers queries by prefix. Each object becomes one target, and each of
 * its names an entry that pairs a normalised key with the target's number. Queries pass through
 * the same normalisation, so spellings that differ in case, spacing or Greek notation meet at one
 * key. Build must sort the entries before Find can use its binary search. Hipparcos numbers are
 * not entered; they are looked up in the deep catalogue when asked for.
 */
#include "catalogue/NameIndex.h"

#include "catalogue/ConstellationTable.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/GreekLetters.h"
#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace nokra {
namespace {

// The Greek letters in alphabetical order, as the star catalogue
// abbreviates them and as they are spelled out.
struct GreekName {
    const char* abbreviation;
    const char* name;
};
// GreekAbbreviation indexes this table by code point, so the rows must stay in the order of the
// Greek alphabet.
constexpr std::array<GreekName, 24> kGreek{{
    {"alp", "alpha"}, {"bet", "beta"},    {"gam", "gamma"},   {"del", "delta"}, {"eps", "epsilon"}, {"zet", "zeta"},
    {"eta", "eta"},   {"the", "theta"},   {"iot", "iota"},    {"kap", "kappa"}, {"lam", "lambda"},  {"mu", "mu"},
    {"nu", "nu"},     {"xi", "xi"},       {"omi", "omicron"}, {"pi", "pi"},     {"rho", "rho"},     {"sig", "sigma"},
    {"tau", "tau"},   {"ups", "upsilon"}, {"phi", "phi"},     {"chi", "chi"},   {"psi", "psi"},     {"ome", "omega"},
}};

// The small Greek letter's abbreviation (final sigma too), or null.
const char* GreekAbbreviation(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x03C2) // final sigma
        return "sig";
    if (u < 0x03B1 || u > 0x03C9)
        return nullptr;
    // Unicode puts final sigma between rho and sigma, so letters after it move down by one: sigma,
    // 0x03C3, is 18 - 1 = 17, and omega, 0x03C9, is 24 - 1 = 23, the last row.
    const int index = u - 0x03B1 - (u > 0x03C2 ? 1 : 0);
    return kGreek[static_cast<std::size_t>(index)].abbreviation;
}

// Appends a word, a Greek letter's name (possibly with a number after it:
// "alpha", "alpha1") as the abbreviation with that number.
void AppendWord(QString& key, QStringView word)
{
    struct Spelled {
        QString name;
        QString abbreviation;
    };
    // Built once, on the first call, so that the names are not converted again for each word.
    static const std::vector<Spelled> spelled = [] {
        std::vector<Spelled> list;
        list.reserve(std::size(kGreek));
        for (const GreekName& greek : kGreek)
            list.push_back({QString::fromLatin1(greek.name), QString::fromLatin1(greek.abbreviation)});
        return list;
    }();
    // The spelled names all begin with a to z, so Japanese words and plain numbers skip the loop.
    if (!word.isEmpty() && word.front().unicode() >= 'a' && word.front().unicode() <= 'z') {
        for (const Spelled& greek : spelled) {
            if (!word.startsWith(greek.name))
                continue;
            // Only digits may follow the letter's name: "alpha1" becomes "alp1", while "alphard"
            // stays whole and keeps its own key.
            bool digits = true;
            for (qsizetype i = greek.name.size(); i < word.size() && digits; ++i)
                digits = word[i].isDigit();
            if (digits) {
                key += greek.abbreviation;
                key += word.mid(greek.name.size());
                return;
            }
        }
    }
    key += word;
}

QString Trimmed(const char* bytes, std::size_t length) { return OemToWide(bytes, length).trimmed(); }

// Digits from 4 up stay ordinary characters, and anything else, such as a blank or 0, gives no
// component number. Normalised turns the raised digits back into plain ones, so both forms search
// alike.
QString SuperscriptDigit(char digit)
{
    switch (digit) {
    case '1': return QStringLiteral("¹");
    case '2': return QStringLiteral("²");
    case '3': return QStringLiteral("³");
    default: return digit >= '4' && digit <= '9' ? QString(QChar::fromLatin1(digit)) : QString();
    }
}

// One row per body. A null name is skipped when the index is built, and body is the number its
// target carries.
struct BodyNames {
    NameKind kind;
    int body;
    double mag;
    std::array<const char*, 3> names; // English, Japanese, as the chart writes it
};
// Typical brightness, to rank them among other matches.
const std::array<BodyNames, 7> kBodies{{
    {NameKind::Sun, kSunBody, -26.7, {"Sun", "太陽", nullptr}},
    {NameKind::Moon, kMoonBody, -12.7, {"Moon", "月", nullptr}},
    {NameKind::Planet, 0, -0.4, {"Mercury", "水星", "Marqury"}},
    {NameKind::Planet, 1, -4.4, {"Venus", "金星", "Vinus"}},
    {NameKind::Planet, 2, 0.7, {"Mars", "火星", nullptr}},
    {NameKind::Planet, 3, -2.5, {"Jupiter", "木星", "Jupitor"}},
    {NameKind::Planet, 4, 0.5, {"Saturn", "土星", "Sattern"}},
}};

// The row number becomes the target's satellite number and is also what SatelliteName takes, so
// reordering the rows changes both.
struct SatelliteNames {
    double mag;
    std::array<const char*, 2> names; // English, Japanese
};
// Jupiter's moons in astro::GalileanMoonsAt's order, at their mean
// opposition brightness.
const std::array<SatelliteNames, 4> kSatellites{{
    {5.0, {"Io", "イオ"}},
    {5.3, {"Europa", "エウロパ"}},
    {4.6, {"Ganymede", "ガニメデ"}},
    {5.6, {"Callisto", "カリスト"}},
}};

} // namespace

const char* SatelliteName(int satellite)
{
    return satellite >= 0 && satellite < static_cast<int>(kSatellites.size())
               ? kSatellites[static_cast<std::size_t>(satellite)].names[0]
               : "";
}

QString NameKindWord(NameKind kind)
{
    switch (kind) {
    case NameKind::Star: return QStringLiteral("star");
    case NameKind::DeepSky: return QStringLiteral("deep-sky");
    case NameKind::Planet: return QStringLiteral("planet");
    case NameKind::Sun: return QStringLiteral("sun");
    case NameKind::Moon: return QStringLiteral("moon");
    case NameKind::Constellation: return QStringLiteral("constellation");
    case NameKind::UserTap: return QStringLiteral("user-tap");
    case NameKind::Comet: return QStringLiteral("comet");
    case NameKind::Asteroid: return QStringLiteral("asteroid");
    case NameKind::Satellite: return QStringLiteral("satellite");
    }
    return {};
}

// Makes the key that both names and queries are compared by. Words are joined without spaces, so
// "M 31" and "M31" both give "m31". "α¹ Cen" is folded to "alp 1 cen" and ends as "alp1cen", the
// same key as "alpha1 Cen".
QString NameIndex::Normalised(const QString& text)
{
    QString folded;
    folded.reserve(text.size() + 8);
    for (QChar c : text.toCaseFolded()) {
        if (const char* greek = GreekAbbreviation(c)) {
            folded += QString::fromLatin1(greek);
            folded += ' '; // "αOri" as "alp Ori"
        } else if (c == QChar(0x00B9)) {
            folded += '1';
        } else if (c == QChar(0x00B2)) {
            folded += '2';
        } else if (c == QChar(0x00B3)) {
            folded += '3';
        } else if (c == QChar(0x3000) || c == '.' || c == '-' || c == '_') {
            folded += ' ';
        } else {
            folded += c;
        }
    }
    QString key;
    key.reserve(folded.size());
    const QStringView view(folded);
    // Runs of spaces give empty words, which are skipped, so doubled or trailing separators do not
    // alter the key.
    for (qsizetype start = 0; start < view.size();) {
        qsizetype end = view.indexOf(u' ', start);
        if (end < 0)
            end = view.size();
        if (end > start)
            AppendWord(key, view.mid(start, end - start));
        start = end + 1;
    }
    return key;
}

// Entries hold this number rather than a pointer, because the vector may move its targets as it
// grows.
int NameIndex::AddTarget(NameTarget target)
{
    targets_.push_back(std::move(target));
    return static_cast<int>(targets_.size()) - 1;
}

void NameIndex::Add(const QString& name, int target) { AddKeyed(Normalised(name), name, target); }

// Keeps the shown name apart from the key, so that an object can be found by one spelling and
// displayed by another. Names with nothing left after normalising are dropped, so callers may pass
// empty text.
void NameIndex::AddKeyed(QString key, const QString& name, int target)
{
    if (!key.isEmpty())
        entries_.push_back({std::move(key), name, target});
}

void NameIndex::AddOtherNames(const NamesByRecord& more, const CSkyObject* record, int target)
{
    const auto [first, last] = more.equal_range(record);
    for (auto it = first; it != last; ++it)
        Add(it->second, target);
}

// Enters a star under every name its record gives. The designation holds the Flamsteed number in
// characters 0 to 2, the Greek letter in 3 to 5 and the component digit in 6. Bayer and Flamsteed
// names need a constellation abbreviation, since the letter or number alone would not single out a
// star.
void NameIndex::AddStar(const CSkyObject& record, const QString& name, const QString& abbreviation,
                        const NamesByRecord& more)
{
    const auto& d = record.m_designation;
    const int target = AddTarget({NameKind::Star, &record, -1, record.m_mag, abbreviation});
    if (!name.isEmpty())
        Add(name, target);
    AddOtherNames(more, &record, target);
    const QString greek = GreekLetter(d.data() + 3);
    if (!greek.isEmpty() && !abbreviation.isEmpty()) {
        const QString number = SuperscriptDigit(d[6]);
        // "Alp Ori" and "alpha Ori" have the same key.
        const QString bayer = greek + number + ' ' + abbreviation;
        Add(bayer, target);
        // A component ("α¹ Cen") is found by the letter alone too.
        if (!number.isEmpty())
            AddKeyed(Normalised(greek + ' ' + abbreviation), bayer, target);
    }
    const QString flamsteed = Trimmed(d.data(), 3);
    // These three characters may hold something other than a number, so only text that starts with
    // a digit is taken as one.
    if (!flamsteed.isEmpty() && flamsteed.front().isDigit() && !abbreviation.isEmpty())
        Add(flamsteed + ' ' + abbreviation, target);
    if (record.m_number > 0)
        Add(QStringLiteral("HR %1").arg(record.m_number), target);
}

// A constellation has no brightness of its own; 99.0 ranks it after real magnitudes among equally
// exact matches.
void NameIndex::AddConstellation(const CSkyObject& record, const QString& name, const QString& abbreviation,
                                 const NamesByRecord& more)
{
    const int target = AddTarget({NameKind::Constellation, &record, -1, 99.0, abbreviation});
    if (!name.isEmpty()) {
        Add(name, target);
        // Adds the form with the Japanese suffix only when the name lacks it, so that both the
        // short and the full form are exact matches.
        if (!name.endsWith(QStringLiteral("座")))
            Add(name + QStringLiteral("座"), target);
    }
    AddOtherNames(more, &record, target);
    const QByteArray code = abbreviation.toLatin1();
    QString latin;
    // The Latin name comes from the constellation table, and an abbreviation the table does not
    // know adds none.
    if (!code.isEmpty() && FindConstellation(code.constData(), latin) >= 0)
        Add(latin.trimmed(), target);
    Add(abbreviation, target);
}

// Sorts a catalogue record by its type. Star and constellation label records have their own
// methods, the cluster to galaxy range is entered by its label, and negative types by label and
// number. Records of other types get no entry.
void NameIndex::AddCatalogueRecord(const CSkyObject& record, const NamesByRecord& more)
{
    if (IsSolarSystemKind(KindOf(record)))
        return; // a solar-system entry: the bodies come on their own
    const QString abbreviation = Trimmed(record.m_constellation.data(), 3);
    const QString name = NameText(record).trimmed();
    const auto& d = record.m_designation;
    const std::int16_t type = record.m_type;
    if (type == SkyType::Star) {
        AddStar(record, name, abbreviation, more);
    } else if (type >= SkyType::GlobularCluster && type <= SkyType::Galaxy) {
        const int target = AddTarget({NameKind::DeepSky, &record, -1, record.m_mag, abbreviation});
        const QString label = Trimmed(d.data() + 3, d.size() - 3); // "M31"
        Add(label, target);
        if (!name.isEmpty())
            Add(name, target);
        AddOtherNames(more, &record, target);
    } else if (type < 0) {
        const int target = AddTarget({NameKind::DeepSky, &record, -1, record.m_mag, abbreviation});
        Add(Trimmed(d.data() + 3, d.size() - 3) + ' ' + QString::number(record.m_number), target); // "NGC 7000"
        if (!name.isEmpty())
            Add(name, target);
        AddOtherNames(more, &record, target);
    } else if (type == SkyType::Label) {
        AddConstellation(record, name, abbreviation, more);
    }
}

void NameIndex::AddBodiesAndSatellites()
{
    for (const BodyNames& body : kBodies) {
        const int target = AddTarget({body.kind, nullptr, body.body, body.mag, {}});
        for (const char* name : body.names)
            if (name != nullptr)
                Add(QString::fromUtf8(name), target);
    }
    for (std::size_t i = 0; i < kSatellites.size(); ++i) {
        NameTarget satellite{NameKind::Satellite, nullptr, -1, kSatellites[i].mag, {}};
        // Satellites leave body at -1 and are told apart by this field instead.
        satellite.satellite = static_cast<int>(i);
        const int target = AddTarget(std::move(satellite));
        for (const char* name : kSatellites[i].names)
            Add(QString::fromUtf8(name), target);
    }
}

void NameIndex::AddDeepCatalogue(const DeepCatalogue& deep)
{
    for (int i = 0; i < deep.ObjectCount(); ++i) {
        const DeepObject object = deep.Object(i);
        // Deep catalogue objects have no record to point to, so the target carries its own
        // position and the object's number. Those without a magnitude get 99.0 and rank late.
        NameTarget target{NameKind::DeepSky, nullptr, -1, object.hasMag ? object.mag : 99.0, {}};
        target.deepObject = i;
        target.raDeg = object.raDeg;
        target.decDeg = object.decDeg;
        const int index = AddTarget(std::move(target));
        Add(object.designation, index);
        if (!object.name.isEmpty())
            Add(object.name, index);
    }
}

void NameIndex::AddUserTaps(const SkyObjectList& userTaps)
{
    for (const auto& tap : userTaps) {
        const QString name = Trimmed(tap->m_designation.data(), tap->m_designation.size());
        // The target is made only once the tap proves to have a name, so unnamed taps leave
        // nothing behind.
        if (!name.isEmpty())
            Add(name, AddTarget({NameKind::UserTap, tap.get(), -1, 99.0, {}}));
    }
}

void NameIndex::AddOrbits(const MinorBodies& orbits)
{
    // A null list ends the loop at once, so no orbits simply means no entries.
    for (std::size_t i = 0; orbits && i < orbits->size(); ++i) {
        const MinorBody& body = (*orbits)[i];
        NameTarget target{body.kind == MinorKind::Comet ? NameKind::Comet : NameKind::Asteroid,
                          nullptr,
                          -1,
                          body.absoluteMagnitude,
                          {}};
        // This pointer aims at one body but shares ownership of the whole list, so the body stays
        // valid even after an import puts a new list in place.
        target.minorBody = std::shared_ptr<const MinorBody>(orbits, &body);
        const int index = AddTarget(std::move(target));
        for (const QString& name : SearchNames(body))
            Add(name, index);
    }
}

// Rebuilds the index from nothing. Targets point at the catalogue's and the taps' records, and
// deep_ at the deep catalogue, so these must outlive the index or its next build. Matches handed
// out earlier point into the cleared containers and must not be used afterwards.
void NameIndex::Build(const SkyObjectList& catalogue, const SkyObjectList& userTaps, const DeepCatalogue* deep,
                      const std::vector<std::pair<int, QString>>* otherNames, const MinorBodies& orbits)
{
    targets_.clear();
    entries_.clear();
    hipTargets_.clear();
    deep_ = deep;
    targets_.reserve(catalogue.size() + userTaps.size() + kBodies.size());
    entries_.reserve(3 * catalogue.size());
    NamesByRecord more;
    // Other names refer to catalogue positions; those out of range or blank are skipped. They are
    // gathered by record first, so that each record picks up its own as it is added.
    for (const auto& [index, name] : otherNames ? *otherNames : std::vector<std::pair<int, QString>>{})
        if (index >= 0 && static_cast<std::size_t>(index) < catalogue.size() && !name.trimmed().isEmpty())
            more.emplace(catalogue[static_cast<std::size_t>(index)].get(), name.trimmed());
    for (const auto& record : catalogue)
        AddCatalogueRecord(*record, more);
    AddBodiesAndSatellites();
    if (deep != nullptr)
        AddDeepCatalogue(*deep);
    AddUserTaps(userTaps);
    AddOrbits(orbits);
    // Find's binary search needs this order. The stable sort keeps equal keys in the order they
    // were added, so of two names of one object with the same key the earlier is the one shown.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

// Takes a normalised key, so "HIP 32349" arrives as "hip32349". A key with anything but a positive
// number after "hip" finds nothing. The stars are searched one by one, so the cost grows with the
// catalogue.
const NameTarget* NameIndex::HipStar(const QString& key) const
{
    if (deep_ == nullptr || !key.startsWith(QStringLiteral("hip")))
        return nullptr;
    bool number = false;
    const int hip = key.mid(3).toInt(&number);
    if (!number || hip <= 0)
        return nullptr;
    for (int i = 0; i < deep_->StarCount(); ++i) {
        const DeepStar star = deep_->Star(i);
        if (star.hip != hip)
            continue;
        NameTarget target{NameKind::Star, nullptr, -1, star.mag, {}};
        target.deepStar = i;
        target.raDeg = star.raDeg;
        target.decDeg = star.decDeg;
        // The target is stored so that the returned pointer outlives this call. Each successful
        // lookup adds another, although the method is const, and Build clears them.
        hipTargets_.push_back(std::move(target));
        return &hipTargets_.back();
    }
    return nullptr;
}

// Chooses the name to show for a match, which may differ from the one that was searched: a comet
// gets its full name, a star its proper name if it has one, and a Messier object found by an NGC
// or IC number its Messier label. Everything else keeps the matched name.
QString BestKnownName(const NameMatch& match)
{
    if (match.target != nullptr && match.target->minorBody && match.target->minorBody->kind == MinorKind::Comet)
        return FullName(*match.target->minorBody);
    const CSkyObject* record = match.target != nullptr ? match.target->record : nullptr;
    if (record == nullptr)
        return match.name;
    if (match.target->kind == NameKind::Star) {
        QString proper = NameText(*record).trimmed();
        return proper.isEmpty() ? match.name : proper;
    }
    const auto& d = record->m_designation;
    QString label = Trimmed(d.data() + 3, d.size() - 3); // "M31"
    const bool messier =
        record->m_type >= SkyType::GlobularCluster && record->m_type <= SkyType::Galaxy && label.startsWith('M');
    if (messier && (match.name.startsWith(QStringLiteral("NGC")) || match.name.startsWith(QStringLiteral("IC"))))
        return label;
    return match.name;
}

// Prefers the catalogue designation for deep-sky objects, so one found by a common name is still
// given as "M31" or "NGC 7000". Other kinds, and records with an empty label, fall back to
// BestKnownName.
QString CatalogueName(const NameMatch& match)
{
    const NameTarget* target = match.target;
    if (target == nullptr || target->kind != NameKind::DeepSky)
        return BestKnownName(match);
    if (target->record == nullptr)
        return match.name; // the deep catalogue's: found by its designation or name
    const auto& d = target->record->m_designation;
    const QString label = Trimmed(d.data() + 3, d.size() - 3);
    if (target->record->m_type < 0)
        return label + ' ' + QString::number(target->record->m_number); // "NGC 7000"
    return label.isEmpty() ? BestKnownName(match) : label;
}

// Collects the entries that start with the query, keeps one per object, adds a Hipparcos star if
// the query names one, and returns the best up to limit. Under Matching::Whole a full designation
// must match exactly, so "M 3" does not bring up "M31"; other queries still match by prefix.
std::vector<NameMatch> NameIndex::Find(const QString& query, int limit, Matching matching) const
{
    if (query.size() > kLongestQuery)
        return {};
    // A whole designation: catalogue letters, then a number.
    static const QRegularExpression designation(QStringLiteral(R"(^\s*[A-Za-z]+\s*(-?)\d+\s*$)"));
    const QRegularExpressionMatch whole = designation.match(query);
    const bool exactOnly = matching == Matching::Whole && whole.hasMatch();
    // Normalised turns a hyphen into a space, so without this test "NGC -7000" would find NGC
    // 7000.
    if (exactOnly && !whole.captured(1).isEmpty())
        return {}; // no catalogue numbers below zero
    const QString key = Normalised(query);
    if (key.isEmpty() || limit <= 0)
        return {};
    // Every name that begins with the query, the best one per object.
    std::unordered_map<int, NameMatch> best;
    // In sorted order all keys with this prefix stand together, starting at the first key not less
    // than it, so the loop can stop at the first that lacks it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& entry, const QString& k) { return entry.key < k; });
    for (; it != entries_.end() && it->key.startsWith(key); ++it) {
        const bool exact = it->key.size() == key.size();
        if (exactOnly && !exact)
            continue;
        NameMatch& match = best[it->target];
        // A null target marks a slot the map has just made. After that only an exact match
        // replaces a prefix match, and the first exact one stays.
        if (match.target == nullptr || (exact && !match.exact))
            match = {it->name, &targets_[static_cast<std::size_t>(it->target)], exact};
    }
    std::vector<NameMatch> matches;
    matches.reserve(best.size() + 1);
    for (auto& [target, match] : best)
        matches.push_back(std::move(match));
    if (const NameTarget* star = HipStar(key))
        matches.push_back({QStringLiteral("HIP %1").arg(key.mid(3)), star, true});
    // Exact matches come first, then the brighter, which is the smaller magnitude. The name
    // settles ties, since the map yields its objects in no useful order.
    const auto before = [](const NameMatch& a, const NameMatch& b) {
        if (a.exact != b.exact)
            return a.exact;
        if (a.target->mag != b.target->mag)
            return a.target->mag < b.target->mag;
        return a.name < b.name;
    };
    const std::size_t kept = std::min<std::size_t>(matches.size(), static_cast<std::size_t>(limit));
    // Only the places that will be returned are sorted, which spares work when a short query
    // matches many objects.
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept), matches.end(), before);
    matches.resize(kept);
    return matches;
}

} // namespace nokra
