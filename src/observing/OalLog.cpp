/*
 * Writes the seen entries of an observing list as an Open Astronomy Log document, and reads such a
 * document back into list entries. Writing walks the list three times, for sites, targets and
 * observations, and the ids agree because each walk skips the same unseen entries in the same
 * order. Reading has two stages: the stream is first gathered into sites and targets by id and a
 * vector of observations, and the references are resolved only once parsing has succeeded. A
 * target or site may therefore stand after the observation that names it. A failed read returns an
 * error text and no entries.
 */
#include "observing/OalLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace nokra {
namespace {

constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// Messages are looked up in the "ObservingList" translation context, so their translations must be
// kept under that name; without one the source text itself is returned.
QString Tr(const char* text) { return QCoreApplication::translate("ObservingList", text); }

QString TargetType(const QString& kind)
{
    if (kind == "star")
        return QStringLiteral("oal:starTargetType");
    if (kind == "planet")
        return QStringLiteral("oal:PlanetTargetType");
    if (kind == "moon")
        return QStringLiteral("oal:MoonTargetType");
    if (kind == "sun")
        return QStringLiteral("oal:SunTargetType");
    if (kind == "comet")
        return QStringLiteral("oal:CometTargetType");
    if (kind == "asteroid")
        return QStringLiteral("oal:MinorPlanetTargetType");
    // Any other kind ends here, "deep-sky" and the empty kind of a name not found included, so a
    // target is never written without a type.
    return QStringLiteral("oal:deepSkyNA");
}

// The offset of an ISO 8601 local time, in minutes east of Greenwich.
int OffsetMinutes(const QString& localTime)
{
    // The offset is taken from the text: "2026-12-14T21:05:00+01:00" gives 3600 seconds, so 60
    // minutes. Text that is no ISO time gives 0.
    const QDateTime time = QDateTime::fromString(localTime, Qt::ISODate);
    return time.isValid() ? time.offsetFromUtc() / 60 : 0;
}

// Fixed notation with a decimal point whatever the user's locale. The site keys are built from
// this text too, so places that agree to six decimals count as equal.
QString Number(double value) { return QString::number(value, 'f', 6); }

// An angle element's value in degrees, by its unit attribute.
std::optional<double> Degrees(QXmlStreamReader& xml)
{
    // The unit has to be read first: readElementText moves the reader to the end tag, where the
    // attributes are gone.
    const QString unit = xml.attributes().value("unit").toString();
    bool ok = false;
    const double value = xml.readElementText().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    if (unit == "rad")
        return value * 180 / 3.141592653589793;
    if (unit == "arcmin")
        return value / 60;
    if (unit == "arcsec")
        return value / 3600;
    // Degrees, and also a missing or unknown unit. For comparison, 5400 arcmin and 324000 arcsec
    // both come out above as 90.
    return value;
}

struct OalSite {
    QString name;
    double lat = 0, lon = 0;
    bool latReadable = true, lonReadable = true; // false: there, but no number
    // Kept because the values are judged only after parsing, when the reader no longer stands at
    // them.
    qint64 latLine = 0, lonLine = 0; // where the values are
};
// Right ascension and declination are in degrees, and stay empty when absent or unreadable.
struct OalTarget {
    QString name;
    std::optional<double> ra, dec;
};

} // namespace

QByteArray OalDocument(const ObservingList& list, const QString& observer)
{
    // The sites, each once.
    QStringList siteKeys;
    // Runs parallel to siteKeys: the same index means the same site, and index + 1 is the number
    // in its id. The pointers lead into the caller's list, which does not change during the call.
    std::vector<const Sighting*> sites;
    for (const ListEntry& e : list.entries) {
        if (!e.seen)
            continue;
        // Position and name together make the key, so one name used at two positions gives two
        // sites.
        const QString key =
            QStringLiteral("%1|%2|%3").arg(Number(e.seen->latDeg), Number(e.seen->lonDeg), e.seen->site);
        if (!siteKeys.contains(key)) {
            siteKeys << key;
            sites.push_back(&*e.seen);
        }
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Declared before the root is started, so that the root carries the declarations and uses
    // these prefixes. The elements inside are written without a namespace; the reader checks the
    // namespace of the root alone.
    xml.writeNamespace(kOalNamespace, "oal");
    xml.writeNamespace(kXsi, "xsi");
    xml.writeStartElement(kOalNamespace, "observations");
    xml.writeAttribute("version", "2.0");
    xml.writeAttribute(kXsi, "schemaLocation", QStringLiteral("%1 oal20.xsd").arg(kOalNamespace));

    xml.writeStartElement("observers");
    xml.writeStartElement("observer");
    xml.writeAttribute("id", "observer_1");
    // "Anna Maria Berg" gives the name "Anna Maria" and the surname "Berg". With no words at all,
    // value(0) yields an empty name instead of reading past the end.
    const QStringList words = observer.simplified().split(' ', Qt::SkipEmptyParts);
    xml.writeTextElement("name", words.size() > 1 ? words.mid(0, words.size() - 1).join(' ') : words.value(0));
    xml.writeTextElement("surname", words.size() > 1 ? words.last() : QString());
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement("sites");
    for (std::size_t i = 0; i < sites.size(); ++i) {
        xml.writeStartElement("site");
        xml.writeAttribute("id", QStringLiteral("site_%1").arg(i + 1));
        // A site without a name is called by its coordinates, such as "48.137000, 11.575000", and
        // has that as its name when read back.
        xml.writeTextElement("name", sites[i]->site.isEmpty() ? QStringLiteral("%1, %2").arg(Number(sites[i]->latDeg),
                                                                                             Number(sites[i]->lonDeg))
                                                              : sites[i]->site);
        xml.writeStartElement("longitude");
        xml.writeAttribute("unit", "deg");
        xml.writeCharacters(Number(sites[i]->lonDeg));
        xml.writeEndElement();
        xml.writeStartElement("latitude");
        xml.writeAttribute("unit", "deg");
        xml.writeCharacters(Number(sites[i]->latDeg));
        xml.writeEndElement();
        // The offset is that of the first sighting at this site; every observation still carries
        // its own in its begin time.
        xml.writeTextElement("timezone", QString::number(OffsetMinutes(sites[i]->localTime)));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEmptyElement("sessions");

    xml.writeStartElement("targets");
    // Counts seen entries only. The observations below are counted by the same rule, so target_3
    // and observation_3 belong to the same entry; a change to one loop's skipping must be made in
    // the other.
    int target = 0;
    for (const ListEntry& e : list.entries) {
        if (!e.seen)
            continue;
        xml.writeStartElement("target");
        xml.writeAttribute("id", QStringLiteral("target_%1").arg(++target));
        xml.writeAttribute(kXsi, "type", TargetType(e.kind));
        xml.writeTextElement("datasource", "Nokra");
        xml.writeTextElement("name", e.name);
        if (e.raDeg && e.decDeg) {
            xml.writeStartElement("position");
            xml.writeStartElement("ra");
            xml.writeAttribute("unit", "deg");
            xml.writeCharacters(Number(*e.raDeg));
            xml.writeEndElement();
            xml.writeStartElement("dec");
            xml.writeAttribute("unit", "deg");
            xml.writeCharacters(Number(*e.decDeg));
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    for (const char* empty : {"scopes", "eyepieces", "lenses", "filters"})
        xml.writeEmptyElement(empty);

    target = 0;
    for (const ListEntry& e : list.entries) {
        if (!e.seen)
            continue;
        ++target;
        // Must be built exactly like the key above, or indexOf finds nothing and the reference
        // becomes site_0.
        const QString key =
            QStringLiteral("%1|%2|%3").arg(Number(e.seen->latDeg), Number(e.seen->lonDeg), e.seen->site);
        xml.writeStartElement("observation");
        xml.writeAttribute("id", QStringLiteral("observation_%1").arg(target));
        xml.writeTextElement("observer", "observer_1");
        xml.writeTextElement("site", QStringLiteral("site_%1").arg(siteKeys.indexOf(key) + 1));
        xml.writeTextElement("target", QStringLiteral("target_%1").arg(target));
        xml.writeTextElement("begin", e.seen->localTime);
        xml.writeStartElement("result");
        xml.writeAttribute(kXsi, "type", "oal:findingsType");
        xml.writeTextElement("description", e.seen->note);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

namespace {

// One observation as the log holds it: ids of its target and site.
struct OalObservation {
    // A null description means that no result has been read yet.
    QString target, site, begin, description;
};

// Notes the line before Degrees moves the reader on. An unreadable value is stored as 0 with its
// flag cleared, and EntryOf turns the flag into an error.
void ReadSiteAngle(QXmlStreamReader& xml, bool latitude, OalSite& site)
{
    (latitude ? site.latLine : site.lonLine) = xml.lineNumber();
    const std::optional<double> value = Degrees(xml);
    (latitude ? site.latReadable : site.lonReadable) = value.has_value();
    (latitude ? site.lat : site.lon) = value.value_or(0);
}

void ReadTargetPosition(QXmlStreamReader& xml, OalTarget& target)
{
    // The loop ends at the parent's end tag. That works only if every child is consumed whole, by
    // reading its text or by skipping it.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("ra"))
            target.ra = Degrees(xml);
        else if (xml.name() == QLatin1String("dec"))
            target.dec = Degrees(xml);
        else
            xml.skipCurrentElement();
    }
}

// The children of <sites> or <targets>, by their ids.
void ReadSitesOrTargets(QXmlStreamReader& xml, bool isSite, QHash<QString, OalSite>& sites,
                        QHash<QString, OalTarget>& targets)
{
    while (xml.readNextStartElement()) {
        const QString id = xml.attributes().value("id").toString();
        OalSite site;
        OalTarget target;
        while (xml.readNextStartElement()) {
            const QStringView field = xml.name();
            if (field == QLatin1String("name"))
                (isSite ? site.name : target.name) = xml.readElementText().trimmed();
            else if (isSite && (field == QLatin1String("latitude") || field == QLatin1String("longitude")))
                ReadSiteAngle(xml, field == QLatin1String("latitude"), site);
            else if (!isSite && field == QLatin1String("position"))
                ReadTargetPosition(xml, target);
            else
                xml.skipCurrentElement();
        }
        // A repeated id replaces the earlier element of that id.
        if (isSite)
            sites.insert(id, site);
        else
            targets.insert(id, target);
    }
}

// The first result's description; empty, not null, when it has none.
QString ReadResultDescription(QXmlStreamReader& xml)
{
    QString description = QStringLiteral("");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("description"))
            description = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    return description;
}

// Collects ids and texts without looking anything up, since the target or site may not have been
// read yet. Only the first result is used; later ones fail the isNull test and are skipped.
OalObservation ReadObservation(QXmlStreamReader& xml)
{
    OalObservation o;
    while (xml.readNextStartElement()) {
        const QStringView field = xml.name();
        if (field == QLatin1String("target"))
            o.target = xml.readElementText().trimmed();
        else if (field == QLatin1String("site"))
            o.site = xml.readElementText().trimmed();
        else if (field == QLatin1String("begin"))
            o.begin = xml.readElementText().trimmed();
        else if (field == QLatin1String("result") && o.description.isNull())
            o.description = ReadResultDescription(xml);
        else
            xml.skipCurrentElement();
    }
    return o;
}

// The list entry of an observation, with its place when in range; what is
// wrong with its site (and the line saying so), or nothing.
QString EntryOf(const OalObservation& o, const OalTarget& target, OalSite site, ListEntry& entry)
{
    entry.name = target.name;
    // A place that is incomplete or out of range is dropped and the entry kept without it, whereas
    // a bad site fails the whole import.
    if (target.ra && target.dec && *target.ra >= 0 && *target.ra <= 360 && std::abs(*target.dec) <= 90) {
        entry.raDeg = target.ra;
        entry.decDeg = target.dec;
    }
    // Checked by the rule the list's own reader holds to.
    const bool latBad = !site.latReadable || !std::isfinite(site.lat) || std::abs(site.lat) > 90;
    // The placeholder 0 of an unreadable value would pass as a coordinate, so the flags are looked
    // at before SiteError is asked.
    const QString siteError = site.latReadable && site.lonReadable ? SiteError(site.lat, site.lon)
                                                                   : Tr("観測地の緯度・経度が有限の数ではありません");
    // When both values are bad, the latitude's line is named.
    if (!siteError.isEmpty())
        return Tr("%1 行目: %2").arg(latBad ? site.latLine : site.lonLine).arg(siteError);
    entry.seen = Sighting{o.begin, site.lat, site.lon, site.name, o.description};
    return {};
}

} // namespace

ImportedObjects ReadOalLog(const QByteArray& bytes)
{
    ImportedObjects read;
    QXmlStreamReader xml(bytes);
    // Empty input, or input broken before its root element, also ends here and gets this message,
    // not the XML one.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("observations")
        || xml.namespaceUri() != QLatin1String(kOalNamespace)) {
        read.error = Tr("OAL の観測記録ではありません");
        return read;
    }
    QHash<QString, OalSite> sites;
    QHash<QString, OalTarget> targets;
    std::vector<OalObservation> observations;
    while (xml.readNextStartElement()) {
        const QStringView section = xml.name();
        if (section == QLatin1String("sites") || section == QLatin1String("targets")) {
            ReadSitesOrTargets(xml, section == QLatin1String("sites"), sites, targets);
        } else if (section == QLatin1String("observation")) {
            observations.push_back(ReadObservation(xml));
            // One observation over the limit is enough to know that there are too many, so the
            // rest is left unread.
            if (observations.size() > static_cast<std::size_t>(kMostListEntries))
                break;
        } else {
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement returns false at an error just as at the end, so only this test tells a
    // complete document from a broken one.
    if (xml.hasError()) {
        read.error = Tr("XML として読めません: %1").arg(xml.errorString());
        return read;
    }
    if (observations.size() > static_cast<std::size_t>(kMostListEntries)) {
        read.error = Tr("天体が多すぎます (%1 まで)").arg(kMostListEntries);
        return read;
    }
    for (const OalObservation& o : observations) {
        const OalTarget target = targets.value(o.target);
        // An unknown target id yields a default target with an empty name, so such an observation
        // is passed over, as is one without a begin time.
        if (target.name.isEmpty() || o.begin.isEmpty())
            continue;
        ListEntry entry;
        const QString error = EntryOf(o, target, sites.value(o.site), entry);
        if (!error.isEmpty()) {
            // All or nothing: entries already made from earlier observations are discarded.
            read.entries.clear();
            read.error = error;
            return read;
        }
        read.entries.push_back(std::move(entry));
    }
    return read;
}

} // namespace nokra
