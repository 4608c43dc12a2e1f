// OpenNGC's SQLite catalogue read through Qt's SQLite driver: a small file
// of its layout, made here, gives the main catalogue's Messier and NGC
// objects their places, axes and angles; files that are not it are refused
// with the reason.
#include "mkdata/OpenNgcSource.h"

#include "catalogue/SkyObject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace nokra::mkdata {
namespace {

// Builds small SQLite files, reads them with ReadOpenNgc and checks what ApplyOpenNgc then writes
// into sky object records. MakeCatalogue turns a list of rows into a file, ReadOpenNgc fills a
// catalogue that is searched by keys such as NGC 224, and ApplyOpenNgc carries places, axes and
// angles over to the records that match. The refusals go through the same reader, which returns
// false and puts the reason into its error argument.
struct Row {
    const char* name;
    const char* longName;
    const char* id;
    double ra, dec;
    QVariant mag, major, minor, angle;
    int type;
};

// Writes the rows to OpenNGC.kscat in dir and returns its path. Call it once for a directory: the
// table would already exist the second time and CREATE TABLE would fail.
QString MakeCatalogue(const QTemporaryDir& dir, const std::vector<Row>& rows)
{
    const QString path = dir.filePath("OpenNGC.kscat");
    {
        // The inner scope destroys db and the query before removeDatabase runs, as Qt requires: a
        // connection must not be removed while objects still use it. The connection name keeps it
        // apart from Qt's default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("CREATE TABLE cat(hash, oid, type INT, ra REAL, dec REAL, magnitude REAL, name TEXT, "
                           "long_name TEXT, catalog_identifier TEXT, major_axis REAL, minor_axis REAL, "
                           "position_angle REAL, flux REAL, trixel INT, res_1, res_2, res_3, res_4, catalog INT)"));
        for (const Row& r : rows) {
            // Columns not named here, such as hash, flux and trixel, stay NULL.
            q.prepare("INSERT INTO cat(type, ra, dec, magnitude, name, long_name, catalog_identifier, major_axis, "
                      "minor_axis, position_angle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            q.addBindValue(r.type);
            q.addBindValue(r.ra);
            q.addBindValue(r.dec);
            q.addBindValue(r.mag);
            q.addBindValue(r.name);
            q.addBindValue(r.longName);
            q.addBindValue(r.id);
            q.addBindValue(r.major);
            q.addBindValue(r.minor);
            q.addBindValue(r.angle);
            EXPECT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    return path;
}

// A null of type double, bound as SQL NULL: the row has no value there, which is not the same as
// 0.
const QVariant kNone = QVariant(QMetaType(QMetaType::Double));

TEST(OpenNgcTest, MessierAndNgcRecordsTakeItsPlacesAxesAndAngles)
{
    QTemporaryDir dir;
    const QString path = MakeCatalogue(
        dir,
        {
            {"M 31", "Andromeda Galaxy, PGC 2557, NGC 224", "NGC0224", 10.6848, 41.2691, 4.36, 177.83, 69.66, 35.0, 8},
            {"M 42", "Great Orion Nebula, Orion Nebula, NGC 1976", "NGC1976", 83.8187, -5.3897, 4.0, 90.0, 60.0, kNone,
             5},
            {"NGC 7000", "North America Nebula", "NGC7000", 314.8214, 44.5288, 4.0, 120.0, 30.0, kNone, 5},
            {"IC 434", "Flame Nebula, Orion B", "IC0434", 85.2537, -2.4538, 11.0, 90.0, 30.0, kNone, 5},
            {"M 45", "Pleiades", "M 45", 56.85, 24.1167, 1.6, 110.0, kNone, kNone, 3}, // no NGC number
            {"NGC 224", "", "NGC0224", 0, 0, kNone, kNone, kNone, kNone, 8}, // the same object twice
        });
    OpenNgc catalogue;
    QString error;
    ASSERT_TRUE(ReadOpenNgc(path, catalogue, error)) << error.toStdString();
    EXPECT_EQ(catalogue.objects.size(), 4u); // M 45 has no NGC or IC key; the second NGC 224 is left
    // Find takes the key in its normal form, while the row spells it NGC0224.
    const OpenNgcObject* m31 = catalogue.Find("NGC 224");
    ASSERT_NE(m31, nullptr);
    // The name comes from the first of the two NGC 224 rows; the later one, with its zero place,
    // did not replace it.
    EXPECT_EQ(m31->name, "M 31");
    // Only the first entry of the comma-separated long name is taken.
    EXPECT_EQ(m31->commonName, "Andromeda Galaxy");
    EXPECT_DOUBLE_EQ(m31->angleDeg, 35.0);
    // The file's type number 8 is translated, not passed through.
    EXPECT_EQ(m31->type, -1);
    // A missing position angle reads back as a negative number, which keeps it apart from a real
    // angle of 0.
    EXPECT_LT(catalogue.Find("NGC 1976")->angleDeg, 0);
    EXPECT_EQ(catalogue.Find("IC 434")->commonName, "Flame Nebula");

    SkyObjectList records;
    const auto add = [&](std::int16_t type, const char* designation, int number, const char* other) {
        auto record = std::make_unique<CSkyObject>();
        record->m_type = type;
        record->SetDesignation(designation);
        record->m_number = static_cast<std::int16_t>(number);
        record->m_otherDesignation = other;
        // A marker place: a record still at 1.0 after ApplyOpenNgc was left alone.
        record->m_ra = record->m_dec = 1.0;
        records.push_back(std::move(record));
    };
    // The catalogue is keyed by NGC and IC numbers, so M42 and M31 carry theirs as the other
    // designation and NGC 7000 has its own in m_number. M45 and the star have none to match.
    add(SkyType::DiffuseNebula, "   M42", 0, "NGC 1976");
    add(SkyType::Galaxy, "   M31", 0, "NGC 224");
    add(SkyType::OpenCluster, "   M45", 0, "");
    add(-4, "   NGC", 7000, "");
    add(SkyType::Star, "   ", 0, "");
    EXPECT_EQ(ApplyOpenNgc(catalogue, records), 3);
    // The file gives degrees and the records hold radians: 83.8187 degrees become about 1.463, and
    // dividing by kDeg brings them back.
    constexpr double kDeg = std::numbers::pi / 180;
    EXPECT_NEAR(records[0]->m_ra / kDeg, 83.8187, 1e-9); // M42 where OpenNGC has it
    EXPECT_NEAR(records[0]->m_dec / kDeg, -5.3897, 1e-9);
    EXPECT_FLOAT_EQ(records[0]->m_majorArcmin, 90);
    EXPECT_LT(records[0]->m_angleDeg, 0);
    EXPECT_FLOAT_EQ(records[1]->m_angleDeg, 35);
    EXPECT_FLOAT_EQ(records[1]->m_minorArcmin, 69.66f);
    EXPECT_DOUBLE_EQ(records[2]->m_ra, 1.0); // M45 keeps its source
    EXPECT_FLOAT_EQ(records[3]->m_majorArcmin, 120);
    EXPECT_DOUBLE_EQ(records[4]->m_ra, 1.0);
}

TEST(OpenNgcTest, WhatIsNotTheCatalogueIsRefusedWithTheReason)
{
    QTemporaryDir dir;
    OpenNgc catalogue;
    QString error;
    EXPECT_FALSE(ReadOpenNgc(dir.filePath("missing.kscat"), catalogue, error));
    EXPECT_TRUE(error.contains("fetch-sources.sh")) << error.toStdString();
    // SQLite reads a file's header only when it first needs the content, so opening a text file
    // can succeed and the failure come later, from a statement.
    QFile text(dir.filePath("text.kscat"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database at all, just some text\n");
    text.close();
    EXPECT_FALSE(ReadOpenNgc(text.fileName(), catalogue, error));
    EXPECT_FALSE(error.isEmpty());
    // A well-formed table without rows, so the refusal here is about the content and not the
    // file's format.
    const QString empty = MakeCatalogue(dir, {});
    EXPECT_FALSE(ReadOpenNgc(empty, catalogue, error));
    EXPECT_TRUE(error.contains("no NGC or IC object")) << error.toStdString();
    // A key has one space after the prefix and no leading zeros, and a letter after the number
    // stays. A name that is neither NGC nor IC gives an empty key, which is why M 45 was left out
    // of the catalogue above.
    EXPECT_EQ(OpenNgcKey("NGC0224"), "NGC 224");
    EXPECT_EQ(OpenNgcKey("IC0434"), "IC 434");
    EXPECT_EQ(OpenNgcKey("NGC1333A"), "NGC 1333A");
    EXPECT_EQ(OpenNgcKey("M 45"), "");
}

} // namespace
} // namespace nokra::mkdata
