/*
 * Loads the NGC and IC rows of an SQLite table into a list with an index by key, then copies their
 * places, axes and angles onto the main catalogue's records. Both halves meet in one key form,
 * "NGC 224": the reader makes it from the file's identifier, and the second step builds or takes
 * the same text from each record and looks it up. The catalogue must therefore be read before it
 * is applied. Rows without a usable key or place are passed over, while other unusable values
 * become "none" markers, so one bad field does not cost the object.
 */
#include "mkdata/OpenNgcSource.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <numbers>

namespace nokra::mkdata {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// More rows than OpenNGC will ever hold: a file claiming more is not it.
constexpr int kMostRows = 100000;

// The catalogue file's kinds (KStars' object types) as the deep catalogue's.
std::int16_t KindOf(int type)
{
    switch (type) {
    case 3: return -2; // open cluster
    case 4: return -3; // globular cluster
    case 5: return -4; // bright or emission nebula
    case 6: return -5; // planetary nebula
    case 7: return -11; // supernova remnant
    case 8: return -1; // galaxy
    case 14: return -8; // galaxy cluster
    case 15: return -10; // dark nebula
    default: return -9; // stars, asterisms, unknown
    }
}

// The first of a row's common names that is a name and not another
// catalogue's number ("Andromeda Galaxy" of "Andromeda Galaxy, PGC 2557").
QString CommonName(const QString& longName)
{
    // Letters, at most one space and then a digit mark a catalogue number: "PGC 2557" is passed
    // over, "Andromeda Galaxy" is not.
    static const QRegularExpression designation(R"(^[A-Za-z]+\s?\d)");
    for (const QString& part : longName.split(',')) {
        QString name = part.trimmed();
        if (!name.isEmpty() && !designation.match(name).hasMatch())
            return name;
    }
    return {};
}

double Number(const QVariant& value, bool& present)
{
    // Null is tested apart from the conversion, so an empty column cannot pass for a measured 0.
    // Text that is no number, infinity and NaN count as absent too, and the 0 returned then means
    // nothing without the flag.
    present = !value.isNull() && value.isValid();
    bool ok = false;
    const double number = value.toDouble(&ok);
    present = present && ok && std::isfinite(number);
    return present ? number : 0;
}

} // namespace

QString OpenNgcKey(const QString& catalogIdentifier)
{
    // The 0* takes the leading zeros but has to leave one digit, so "NGC0224" gives 224 while
    // "NGC7000" keeps its zeros. A space inside, a lower-case prefix or five significant digits
    // give no match, hence an empty key.
    static const QRegularExpression pattern(R"(^(NGC|IC)0*(\d{1,4})([A-Z]?)$)");
    const QRegularExpressionMatch m = pattern.match(catalogIdentifier.trimmed());
    if (!m.hasMatch())
        return {};
    return m.captured(1) + ' ' + m.captured(2) + m.captured(3);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
bool ReadOpenNgc(const QString& path, OpenNgc& catalogue, QString& error)
{
    // Emptied first, so rows of an earlier read cannot mix in. After a failure part of the rows
    // may be here: only the return value tells whether the catalogue is complete.
    catalogue = {};
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("%1: no OpenNGC catalogue there (scripts/fetch-sources.sh takes it out of Debian's "
                               "kstars-data)")
                    .arg(path);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        error = QStringLiteral("%1: Qt's SQLite driver is not installed (libqt6sql6-sqlite)").arg(path);
        return false;
    }
    const QString connection = QStringLiteral("nokra-openngc");
    // Declared outside the block because the connection and query objects must be destroyed before
    // removeDatabase below; Qt holds the connection to be still in use otherwise.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // Connect options take effect only when set before open().
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            error = QStringLiteral("%1: %2").arg(path, db.lastError().text());
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            // The order of these columns fixes the numbers passed to query.value() below; change
            // both together.
            if (!query.exec(QStringLiteral("SELECT name, long_name, catalog_identifier, ra, dec, magnitude, "
                                           "major_axis, minor_axis, position_angle, type FROM cat"))) {
                error = QStringLiteral("%1: not an OpenNGC catalogue (%2)").arg(path, query.lastError().text());
            } else {
                ok = true;
                int rows = 0;
                while (query.next()) {
                    // Counts skipped rows too: row 100000 is still read, row 100001 ends the
                    // reading as a failure.
                    if (++rows > kMostRows) {
                        error = QStringLiteral("%1: more than %2 rows, not OpenNGC").arg(path).arg(kMostRows);
                        ok = false;
                        break;
                    }
                    OpenNgcObject object;
                    object.key = OpenNgcKey(query.value(2).toString());
                    bool ra = false, dec = false, mag = false, major = false, minor = false, angle = false;
                    object.raDeg = Number(query.value(3), ra);
                    object.decDeg = Number(query.value(4), dec);
                    // Right ascension runs from 0 up to but not including 360. A row lacking a
                    // coordinate must go, since Number would have put it at 0 degrees.
                    if (object.key.isEmpty() || !ra || !dec || object.raDeg < 0 || object.raDeg >= 360
                        || std::abs(object.decDeg) > 90)
                        continue;
                    object.name = query.value(0).toString().trimmed();
                    object.commonName = CommonName(query.value(1).toString());
                    object.mag = Number(query.value(5), mag);
                    // The number stays in mag even when it is out of range, so hasMag has to be
                    // asked first.
                    object.hasMag = mag && object.mag > -30 && object.mag < 30;
                    object.majorArcmin = Number(query.value(6), major);
                    object.minorArcmin = Number(query.value(7), minor);
                    if (!major || object.majorArcmin < 0 || object.majorArcmin > 1200 * 60)
                        object.majorArcmin = 0;
                    // Runs after the major axis is settled: with that set to 0, a minor axis of 40
                    // is larger than it and becomes 0 as well.
                    if (!minor || object.minorArcmin < 0 || object.minorArcmin > object.majorArcmin)
                        object.minorArcmin = 0;
                    const double pa = Number(query.value(8), angle);
                    // An axis looks the same after half a turn, so angles are brought into 0 to
                    // below 180. fmod keeps the sign, hence the added 180: -30 becomes 150, and
                    // 190 becomes 10. That leaves -1 free to mean none.
                    object.angleDeg = angle ? std::fmod(std::fmod(pa, 180.0) + 180.0, 180.0) : -1;
                    object.type = KindOf(query.value(9).toInt());
                    // A Messier row and the NGC row of the same object: the
                    // first one read stands.
                    if (catalogue.byKey.emplace(object.key, catalogue.objects.size()).second)
                        catalogue.objects.push_back(std::move(object));
                }
                // Asks ok first so that the message about too many rows is not replaced.
                if (ok && catalogue.objects.empty()) {
                    error = QStringLiteral("%1: no NGC or IC object in it").arg(path);
                    ok = false;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

int ApplyOpenNgc(const OpenNgc& catalogue, SkyObjectList& records)
{
    int changed = 0;
    for (auto& record : records) {
        const int type = record->m_type;
        QString key;
        // The key carries no letter suffix here, so an entry such as "NGC 1333A" is not reached by
        // number.
        if (type < 0) {
            const std::string designation = record->Designation();
            const QString prefix = QString::fromStdString(designation).trimmed();
            if ((prefix == "NGC" || prefix == "IC") && record->m_number > 0)
                key = prefix + ' ' + QString::number(record->m_number);
        } else if (type > SkyType::Star && type <= SkyType::Galaxy) {
            key = QString::fromStdString(record->m_otherDesignation); // "NGC 224" of M31
        }
        const OpenNgcObject* object = key.isEmpty() ? nullptr : catalogue.Find(key);
        if (object == nullptr)
            continue;
        record->m_ra = object->raDeg * kDegToRad;
        record->m_dec = object->decDeg * kDegToRad;
        // The axes are replaced as a pair: without a major axis the record keeps both of its own,
        // and with one even a minor axis of 0 is written.
        if (object->majorArcmin > 0) {
            record->m_majorArcmin = static_cast<float>(object->majorArcmin);
            record->m_minorArcmin = static_cast<float>(object->minorArcmin);
        }
        record->m_angleDeg = static_cast<float>(object->angleDeg);
        // Counts each record found in the catalogue, even when the new values equal the old.
        ++changed;
    }
    return changed;
}

} // namespace nokra::mkdata
