/*
 * Stores an observer's instruments in a profile as numbered text entries and works out what the
 * chart can draw from them. Reading parses each entry and drops those that IsUsable rejects;
 * writing turns the lists back into the same text form. FieldsOf combines the telescope in use
 * with the eyepieces and cameras, then adds finders and the Telrad. Looking up a field by name and
 * stepping to the next both rebuild that list, so they follow its order and the current equipment.
 */
#include "settings/Equipment.h"

#include "platform/Profile.h"

#include <QStringList>
#include <cmath>

namespace nokra {
namespace {

constexpr const char* kSection = "EQUIPMENT";
// More than any observer owns; a damaged profile cannot make the lists
// longer than this.
constexpr int kMaxEntries = 50;

// "a,b,name": two numbers and a name that may itself hold commas.
std::optional<std::pair<std::pair<double, double>, QString>> ParseEntry(const QString& text)
{
    // Splitting at each comma and rejoining from the third part keeps commas in the name:
    // "200,1000,Dob, old" gives 200, 1000 and "Dob, old".
    const QStringList parts = text.split(',');
    if (parts.size() < 3)
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    const double a = parts[0].trimmed().toDouble(&ok1);
    const double b = parts[1].trimmed().toDouble(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return std::pair{std::pair{a, b}, parts.mid(2).join(',').trimmed()};
}

// Make receives the two numbers in stored order and places them in the item's own fields, so each
// caller's lambda must match the order WriteEquipment uses for that prefix.
template <typename Item, typename Make>
std::vector<Item> ReadList(const Profile& profile, const char* prefix, Make make)
{
    std::vector<Item> items;
    for (int i = 1; i <= kMaxEntries; ++i) {
        // Slots count from 1 and the first one without a text ends the list. An entry that is
        // present but malformed or out of range loses only itself, and reading goes on behind it.
        const QString text = profile.GetProfileString(kSection, QString("%1%2").arg(prefix).arg(i), QString());
        if (text.isNull())
            break;
        if (const auto entry = ParseEntry(text)) {
            Item item = make(entry->first.first, entry->first.second, entry->second);
            if (IsUsable(item))
                items.push_back(std::move(item));
        }
    }
    return items;
}

void WriteList(Profile& profile, const char* prefix, const std::vector<QString>& texts)
{
    // Both loops share i, so the second starts at the first unused slot: two texts fill slots 1
    // and 2, and 3 to 50 get a null string. Texts past the fiftieth are not written.
    int i = 1;
    for (; i <= static_cast<int>(texts.size()) && i <= kMaxEntries; ++i)
        profile.WriteProfileString(kSection, QString("%1%2").arg(prefix).arg(i),
                                   texts[static_cast<std::size_t>(i - 1)]);
    // A shorter list than before: the old tail goes.
    for (; i <= kMaxEntries; ++i)
        profile.WriteProfileString(kSection, QString("%1%2").arg(prefix).arg(i), QString());
}

// The name goes in last, so a percent sign followed by a digit in it cannot be taken for a
// placeholder of a later arg(). It also has to stay last for ParseEntry, which gives it everything
// after the second comma.
QString Entry(double a, double b, const QString& name) { return QString("%1,%2,%3").arg(a).arg(b).arg(name); }

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

bool Within(double value, NumberRange range)
{
    return std::isfinite(value) && value >= range.low && value <= range.high;
}

} // namespace

bool IsUsable(const Telescope& t)
{
    return !t.name.trimmed().isEmpty() && Within(t.apertureMm, kApertureRange)
           && Within(t.focalLengthMm, kFocalLengthRange);
}

bool IsUsable(const Eyepiece& p)
{
    return !p.name.trimmed().isEmpty() && Within(p.focalLengthMm, kEyepieceFocalLengthRange)
           && Within(p.apparentFieldDeg, kApparentFieldRange);
}

bool IsUsable(const Finder& f)
{
    return !f.name.trimmed().isEmpty() && Within(f.magnification, kFinderMagnificationRange)
           && Within(f.trueFieldDeg, kFinderFieldRange);
}

bool IsUsable(const Camera& c)
{
    return !c.name.trimmed().isEmpty() && Within(c.sensorWidthMm, kSensorRange)
           && Within(c.sensorHeightMm, kSensorRange);
}

// An index outside the list falls back to the first telescope, and an empty list gives null, which
// callers must check. The pointer refers into the telescopes vector and is invalid once that
// vector reallocates or is destroyed.
const Telescope* Equipment::InUse() const
{
    if (telescope < 0 || telescope >= static_cast<int>(telescopes.size()))
        return telescopes.empty() ? nullptr : &telescopes.front();
    return &telescopes[static_cast<std::size_t>(telescope)];
}

Equipment DefaultEquipment()
{
    Equipment e;
    e.telescopes = {{"200mm f/5 Newtonian", 200, 1000}, {"ETX-90", 90, 1250}};
    e.eyepieces = {{"32mm 50°", 32, 50}, {"25mm 52°", 25, 52}, {"10mm 52°", 10, 52}};
    e.finders = {{"8x50 finder", 8, 5.8}, {"10x50 binoculars", 10, 6.5}};
    e.cameras = {{"APS-C camera", 23.5, 15.6}};
    return e;
}

Equipment ReadEquipment(const Profile& profile)
{
    // The STORED mark tells an observer who removed every instrument from one who never saved any:
    // the first gets empty lists back, the second the defaults.
    if (profile.GetProfileInt(kSection, "STORED", 0) != 1)
        return DefaultEquipment();
    Equipment e;
    e.telescopes = ReadList<Telescope>(profile, "SCOPE", [](double a, double f, const QString& n) {
        return Telescope{n, a, f};
    });
    e.eyepieces = ReadList<Eyepiece>(profile, "EYEPIECE", [](double f, double field, const QString& n) {
        return Eyepiece{n, f, field};
    });
    e.finders = ReadList<Finder>(profile, "FINDER", [](double m, double field, const QString& n) {
        return Finder{n, m, field};
    });
    e.cameras = ReadList<Camera>(profile, "CAMERA", [](double w, double h, const QString& n) {
        return Camera{n, w, h};
    });
    e.telescope = profile.GetProfileInt(kSection, "TELESCOPE", 0);
    // The lists may have changed in the profile since the index was written. With no telescopes
    // left the index stays 0 and InUse() returns null.
    if (e.telescope < 0 || e.telescope >= static_cast<int>(e.telescopes.size()))
        e.telescope = 0;
    return e;
}

void WriteEquipment(Profile& profile, const Equipment& equipment)
{
    std::vector<QString> texts;
    for (const Telescope& t : equipment.telescopes)
        texts.push_back(Entry(t.apertureMm, t.focalLengthMm, t.name));
    WriteList(profile, "SCOPE", texts);
    texts.clear();
    for (const Eyepiece& p : equipment.eyepieces)
        texts.push_back(Entry(p.focalLengthMm, p.apparentFieldDeg, p.name));
    WriteList(profile, "EYEPIECE", texts);
    texts.clear();
    for (const Finder& f : equipment.finders)
        texts.push_back(Entry(f.magnification, f.trueFieldDeg, f.name));
    WriteList(profile, "FINDER", texts);
    texts.clear();
    for (const Camera& c : equipment.cameras)
        texts.push_back(Entry(c.sensorWidthMm, c.sensorHeightMm, c.name));
    WriteList(profile, "CAMERA", texts);
    profile.WriteProfileInt(kSection, "TELESCOPE", equipment.telescope);
    profile.WriteProfileInt(kSection, "STORED", 1);
}

// The eyepiece's focal length must not be zero; IsUsable demands at least 1 mm. A 1000 mm
// telescope with a 32 mm eyepiece gives 31.25.
double Magnification(const Telescope& telescope, const Eyepiece& eyepiece)
{
    return telescope.focalLengthMm / eyepiece.focalLengthMm;
}

double TrueFieldDeg(const Telescope& telescope, const Eyepiece& eyepiece)
{
    // A 50° apparent field at 31.25 times shows 1.6° of sky.
    return eyepiece.apparentFieldDeg / Magnification(telescope, eyepiece);
}

double ExitPupilMm(const Telescope& telescope, const Eyepiece& eyepiece)
{
    return telescope.apertureMm / Magnification(telescope, eyepiece);
}

// Aperture is in millimetres and must be above zero for the logarithm: 200 mm gives about 14.2.
double LimitingMagnitude(const Telescope& telescope) { return 2.7 + 5.0 * std::log10(telescope.apertureMm); }

double CameraFieldDeg(double sensorMm, double focalLengthMm)
{
    // Half the sensor over the focal length is the tangent of half the field. A 23.5 mm side at
    // 1000 mm covers about 1.35°.
    return 2.0 * std::atan(sensorMm / (2.0 * focalLengthMm)) * 180.0 / 3.14159265358979323846;
}

double FieldOfView::ExtentDeg() const
{
    // Circles leave width and height at 0 and a camera has no circles, so one maximum serves both
    // kinds; the Telrad yields 4.
    double extent = std::max(widthDeg, heightDeg);
    for (double d : circleDiametersDeg)
        extent = std::max(extent, d);
    return extent;
}

std::vector<FieldOfView> FieldsOf(const Equipment& equipment)
{
    std::vector<FieldOfView> fields;
    // Without a telescope, eyepieces and cameras have no field to compute and are left out;
    // finders and the Telrad remain.
    if (const Telescope* scope = equipment.InUse()) {
        const double limit = LimitingMagnitude(*scope);
        for (const Eyepiece& p : equipment.eyepieces) {
            const double field = TrueFieldDeg(*scope, p);
            fields.push_back({p.name,
                              QString("%1 %2x %3°").arg(p.name, Number(Magnification(*scope, p), 0), Number(field, 2)),
                              {field},
                              0,
                              0,
                              limit});
        }
        for (const Camera& c : equipment.cameras) {
            const double w = CameraFieldDeg(c.sensorWidthMm, scope->focalLengthMm);
            const double h = CameraFieldDeg(c.sensorHeightMm, scope->focalLengthMm);
            fields.push_back({c.name, QString("%1 %2°×%3°").arg(c.name, Number(w, 2), Number(h, 2)), {}, w, h, limit});
        }
    }
    for (const Finder& f : equipment.finders)
        fields.push_back(
            {f.name, QString("%1 %2°").arg(f.name, Number(f.trueFieldDeg, 1)), {f.trueFieldDeg}, 0, 0, std::nullopt});
    // Added unconditionally, so the list is never empty, which NextFieldName relies on when it
    // takes the front.
    fields.push_back({kTelradName, kTelradName, {0.5, 2.0, 4.0}, 0, 0, std::nullopt});
    return fields;
}

std::optional<FieldOfView> FieldNamed(const Equipment& equipment, const QString& name)
{
    for (const FieldOfView& field : FieldsOf(equipment))
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    return std::nullopt;
}

QString NextFieldName(const Equipment& equipment, const QString& current)
{
    const std::vector<FieldOfView> fields = FieldsOf(equipment);
    if (current.isEmpty())
        return fields.front().name;
    // The loop stops one short of the end, so the last field's name and a name the equipment no
    // longer offers both fall through to the empty string, which means no field.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i].name.compare(current, Qt::CaseInsensitive) == 0)
            return fields[i + 1].name;
    return {};
}

} // namespace nokra
