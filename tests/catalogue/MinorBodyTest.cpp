// The Minor Planet Center's comet and asteroid formats read into orbits,
// and the places they give against PyEphem's (make-samples.py in the
// samples' folder wrote the samples and these values).
#include "astro/DateTime.h"
#include "astro/MinorBodyPlace.h"
#include "astro/TimeArguments.h"
#include "catalogue/AsteroidElements.h"
#include "catalogue/CometElements.h"
#include "catalogue/OrbitFile.h"
#include "catalogue/OrbitStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// NOKRA_ORBIT_SAMPLES must be a string literal, since it is joined to "/%1" at compile time.
// EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failed
// open the reading still goes on.
OrbitFileResult ReadSample(const char* name)
{
    QFile file(QStringLiteral(NOKRA_ORBIT_SAMPLES "/%1").arg(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return ReadOrbitFile(file);
}

OrbitFileResult ReadText(const QByteArray& text)
{
    // The data must be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return ReadOrbitFile(buffer);
}

// Angle between two directions by the spherical law of cosines. The first is in radians and the
// other two arguments in degrees, as the expected values are listed; the result is in degrees.
double DegreesBetween(const astro::Equatorial& a, double raDeg, double decDeg)
{
    const double ra = astro::Rad(raDeg), dec = astro::Rad(decDeg);
    const double c = std::sin(a.dec) * std::sin(dec) + std::cos(a.dec) * std::cos(dec) * std::cos(a.ra - ra);
    // For two equal directions rounding can bring c slightly above 1, where acos gives NaN and the
    // comparison with the tolerance would fail.
    return astro::Deg(std::acos(std::min(1.0, c)));
}

// Returns the first body with this full name, or nullptr. The pointer leads into result.bodies, so
// the result must outlive it and its list must not change while it is used.
const MinorBody* Named(const OrbitFileResult& result, const QString& fullName)
{
    for (const MinorBody& body : result.bodies)
        if (FullName(body) == fullName)
            return &body;
    return nullptr;
}

// One expected place: the body's full name in UTF-8, the year whose March 1 is meant, and the
// position in degrees.
struct Expected {
    const char* name;
    int year;
    double raDeg, decDeg;
};

TEST(MinorBodyTest, SamplePlacesAgreeWithAnIndependentComputation)
{
    OrbitFileResult all = ReadSample("comets-sample.txt");
    EXPECT_EQ(all.comets, 4);
    EXPECT_EQ(all.skipped, 0);
    const OrbitFileResult asteroids = ReadSample("mpcorb-sample.txt");
    EXPECT_EQ(asteroids.asteroids, 2);
    EXPECT_EQ(asteroids.skipped, 0) << "the MPCORB header is not counted";
    // Both samples are joined before the first Named call, as a later insertion could move the
    // bodies and leave its pointers dangling.
    all.bodies.insert(all.bodies.end(), asteroids.bodies.begin(), asteroids.bodies.end());

    // 2026 and 2027 March 1, 0h universal time: an elliptic comet, a
    // slightly hyperbolic one, a parabola, an interstellar hyperbola
    // (e = 3.36), Ceres and Vesta.
    const Expected expected[] = {
        {"2P/Encke", 2026, 350.41679, -0.80524},
        {"2P/Encke", 2027, 313.26391, -23.64854},
        {"C/2023 A3 (Tsuchinshan-ATLAS)", 2026, 283.53743, 14.66379},
        {"C/2023 A3 (Tsuchinshan-ATLAS)", 2027, 276.67867, 14.37818},
        {"C/2026 P1 (Parabola)", 2026, 60.86933, -30.76484},
        {"C/2026 P1 (Parabola)", 2027, 291.35657, 10.66055},
        {"2I/Borisov", 2026, 272.74226, -53.76575},
        {"2I/Borisov", 2027, 273.10658, -53.53185},
        {"(1) Ceres", 2026, 24.70961, 4.03323},
        {"(1) Ceres", 2027, 101.50271, 32.01146},
        {"(4) Vesta", 2026, 5.36676, -3.40848},
        {"(4) Vesta", 2027, 74.54517, 21.92073},
    };
    for (const Expected& e : expected) {
        const MinorBody* body = Named(all, QString::fromUtf8(e.name));
        ASSERT_NE(body, nullptr) << e.name;
        astro::DateTime utc;
        astro::SetDateTime(utc, e.year, 3, 1, 0, 0, 0);
        // The orbit is evaluated at terrestrial time, so the universal time set above is converted
        // first.
        const astro::MinorBodySighting s = astro::SightingAt(body->orbit, astro::JulianDayTT(utc));
        // The tolerance of 0.01° is 36 arcseconds.
        EXPECT_LT(DegreesBetween(s.astrometric, e.raDeg, e.decDeg), 0.01) << e.name << " " << e.year;
    }
}

// MagnitudeOf takes the sighting as well as the body, so these values rest on the computed place
// too and not on the elements alone.
TEST(MinorBodyTest, AsteroidMagnitudesAgreeWithAnIndependentComputation)
{
    const OrbitFileResult result = ReadSample("mpcorb-sample.txt");
    const struct {
        const char* name;
        int year;
        double mag;
    } expected[] = {
        {"(1) Ceres", 2026, 9.11}, {"(1) Ceres", 2027, 7.82}, {"(4) Vesta", 2026, 8.42}, {"(4) Vesta", 2027, 8.14}};
    for (const auto& e : expected) {
        const MinorBody* body = Named(result, QString::fromUtf8(e.name));
        // A missing body ends the test here, before the pointer is dereferenced below.
        ASSERT_NE(body, nullptr);
        astro::DateTime utc;
        astro::SetDateTime(utc, e.year, 3, 1, 0, 0, 0);
        const astro::MinorBodySighting s = astro::SightingAt(body->orbit, astro::JulianDayTT(utc));
        EXPECT_NEAR(MagnitudeOf(*body, s), e.mag, 0.05) << e.name << " " << e.year;
    }
}

// A numbered comet is split at the slash, "2P/Encke" into "2P" and the name. In "C/2023 A3
// (Tsuchinshan-ATLAS)" the slash belongs to the designation and the name stands in the brackets.
TEST(MinorBodyTest, NamesAreSplitAsObserversWriteThem)
{
    const OrbitFileResult comets = ReadSample("comets-sample.txt");
    const MinorBody* atlas = Named(comets, QStringLiteral("C/2023 A3 (Tsuchinshan-ATLAS)"));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->designation, QStringLiteral("C/2023 A3"));
    EXPECT_EQ(atlas->name, QStringLiteral("Tsuchinshan-ATLAS"));
    EXPECT_EQ(ChartName(*atlas), QStringLiteral("Tsuchinshan-ATLAS"));
    const MinorBody* encke = Named(comets, QStringLiteral("2P/Encke"));
    ASSERT_NE(encke, nullptr);
    EXPECT_EQ(encke->designation, QStringLiteral("2P"));
    EXPECT_TRUE(SearchNames(*encke).contains(QStringLiteral("2P")));
    const OrbitFileResult asteroids = ReadSample("mpcorb-sample.txt");
    const MinorBody* vesta = Named(asteroids, QStringLiteral("(4) Vesta"));
    ASSERT_NE(vesta, nullptr);
    // The lists are compared in order, so the full name has to come first, then the form without
    // brackets, then the bare name.
    EXPECT_EQ(SearchNames(*vesta), (QStringList{"(4) Vesta", "4 Vesta", "Vesta"}));
}

TEST(MinorBodyTest, PackedDesignationsAndEpochsAreUnpacked)
{
    // In a packed epoch the first letter is the century (J for 19, K for 20), followed by two
    // digits of the year, then month and day in one character each. Values from 10 on go by
    // letters: in K24CV, C is month 12 and V is day 31.
    EXPECT_DOUBLE_EQ(*PackedEpochJd("K2555"), astro::JulianDayOfCalendar(2025, 5, 5));
    EXPECT_DOUBLE_EQ(*PackedEpochJd("J9611"), astro::JulianDayOfCalendar(1996, 1, 1));
    EXPECT_DOUBLE_EQ(*PackedEpochJd("K24CV"), astro::JulianDayOfCalendar(2024, 12, 31));
    // In turn: month D, which would be 13; day 0; a century letter that is not accepted; too few
    // characters; a space among the year's digits.
    for (const char* bad : {"K25D5", "K2550", "X2555", "K25", "K2 55"})
        EXPECT_FALSE(PackedEpochJd(bad).has_value()) << bad;
    // Without the readable designation the packed one is written out.
    QByteArray line = ReadSample("mpcorb-sample.txt").bodies.at(1).line.left(160);
    // K23 is 2023, the A and the final B are the two letters, and 01 between them is the number
    // written last: "2023 AB1".
    line.replace(0, 7, "K23A01B");
    const auto provisional = ReadAsteroidLine(line.toStdString());
    ASSERT_TRUE(provisional.has_value());
    EXPECT_EQ(provisional->designation, QStringLiteral("2023 AB1"));
    // The two spaces fill the field's seven characters, so that the later columns stay in place. A
    // leading letter counts from 10 here, so A0001 is 10 followed by 0001, or 100001.
    line.replace(0, 7, "A0001  ");
    EXPECT_EQ(ReadAsteroidLine(line.toStdString())->designation, QStringLiteral("100001"));
}

// Each damaged line is skipped and counted; the good line beside it kept.
TEST(MinorBodyTest, DamagedLinesAreSkippedAndCounted)
{
    const QByteArray comet = ReadSample("comets-sample.txt").bodies.at(0).line;
    const QByteArray asteroid = ReadSample("mpcorb-sample.txt").bodies.at(1).line;
    // Overwrites the characters from a column on, counted from 1 as in the format's description.
    // As many characters go as come in, so the columns behind keep their places. The line is taken
    // by value, and the good one stays as it was for the next case.
    const auto with = [](QByteArray line, int column, const char* text) {
        return line.replace(column - 1, static_cast<qsizetype>(std::strlen(text)), text);
    };
    // The binary line states its length, 5 + 7 + 1 = 13 bytes, because as a plain C string it
    // would end at its first null.
    const QByteArray damaged[] = {
        with(comet, 31, "-0.339297"), // negative q
        with(comet, 42, "-0.84710"), // e < 0
        with(comet, 31, "      nan"), // not a number
        with(comet, 72, "  200.00"), // inclination beyond 180
        with(comet, 20, "13"), // month 13
        comet.left(60), // cut short
        with(asteroid, 71, "1.0100000"), // an asteroid's e >= 1
        with(asteroid, 93, "-2.3614580"), // a <= 0
        with(asteroid, 27, "      inf"), // infinite anomaly
        with(asteroid, 21, "K25Z5"), // no such month
        QByteArray(300, 'x'),
        QByteArray("\x00\x01\x02\xff\xfe binary\x00", 13),
        QByteArray(2000, '7'), // longer than any line
    };
    for (const QByteArray& line : damaged) {
        // The good comet follows the damaged line, so it is found only if reading resumes at the
        // next line. A count of exactly 1 also shows that the 2000-character line is not counted
        // in several pieces.
        const OrbitFileResult result = ReadText(line + "\n" + comet + "\n");
        EXPECT_EQ(result.skipped, 1) << line.left(80).toStdString();
        EXPECT_EQ(result.comets, 1) << line.left(80).toStdString();
    }
}

// Does for the next test what the lambda above does: column counts from 1, and the text must be as
// wide as the field part it replaces.
QByteArray WithColumns(QByteArray line, int column, const char* text)
{
    return line.replace(column - 1, static_cast<qsizetype>(std::strlen(text)), text);
}

// Elements that are numbers but no orbit of a comet or asteroid are
// refused on reading, whatever the file; the edges of the ranges are kept,
// and every kept one has a finite place, magnitude and distance at any
// instant.
TEST(MinorBodyTest, ElementsWithoutPhysicalSenseAreRefusedAndTheEdgesKept)
{
    const QByteArray comet = ReadSample("comets-sample.txt").bodies.at(0).line;
    const QByteArray asteroid = ReadSample("mpcorb-sample.txt").bodies.at(1).line;
    struct Case {
        QByteArray line;
        bool kept;
    };
    // The cases stand in pairs around each limit. A comet's q is kept from 0.0001 to 1000 and its
    // e below 100; an asteroid's a is kept from 0.1 to 10000 and its e below 1. So a q of
    // 1000.0000 passes and 1000.0001 does not.
    const Case cases[] = {
        {WithColumns(comet, 31, "   1e-300"), false}, // q far inside the Sun
        {WithColumns(comet, 31, "  0.00009"), false},     {WithColumns(comet, 31, "   0.0001"), true},
        {WithColumns(comet, 31, "1000.0000"), true},      {WithColumns(comet, 31, "1000.0001"), false},
        {WithColumns(comet, 31, "    1e300"), false},     {WithColumns(comet, 42, "1.000000"), true}, // parabolic
        {WithColumns(comet, 42, "3.356000"), true}, // hyperbolic, as 2I/Borisov
        {WithColumns(comet, 42, "99.99000"), true},       {WithColumns(comet, 42, "100.0000"), false},
        {WithColumns(comet, 42, "   1e200"), false},      {WithColumns(asteroid, 93, "  1e-120  "), false}, // a
        {WithColumns(asteroid, 93, " 0.0999999"), false}, {WithColumns(asteroid, 93, " 0.1000000"), true},
        {WithColumns(asteroid, 93, "10000.0000"), true},  {WithColumns(asteroid, 93, "10000.0001"), false},
        {WithColumns(asteroid, 93, "    999999"), false}, {WithColumns(asteroid, 71, "0.9999999"), true}, // e
        {WithColumns(asteroid, 71, "1.0000000"), false},
    };
    for (const Case& c : cases) {
        const OrbitFileResult result = ReadText(c.line + "\n");
        const std::string shown = c.line.left(110).toStdString();
        // A refused line counts as skipped. An accepted one does not, even if the body is then
        // left out as too faint, which is why the next check adds bodies and tooFaint.
        EXPECT_EQ(result.skipped, c.kept ? 0 : 1) << shown;
        EXPECT_EQ(result.bodies.size() + static_cast<std::size_t>(result.tooFaint), c.kept ? 1u : 0u) << shown;
        // Kept whatever its brightness, to compute it.
        const std::optional<MinorBody> body = c.line.startsWith(asteroid.left(7))
                                                  ? ReadAsteroidLine(c.line.toStdString())
                                                  : ReadCometLine(c.line.toStdString());
        // The single-line reader must decide as the file reader did, or the limits would depend on
        // the way a line comes in.
        ASSERT_EQ(body.has_value(), c.kept) << shown;
        if (!body)
            continue;
        // Julian days from 1600 to 2100: 2305447.5 is 146097 days, or 400 Gregorian years, before
        // 2000 January 1, 0h, and 2488069.5 is 36525 days after it.
        for (const double jd : {2305447.5, 2451545.0, 2460310.5, 2488069.5}) {
            const astro::MinorBodySighting s = astro::SightingAt(body->orbit, jd);
            const astro::Equatorial seen = astro::TopocentricJ2000(s, 0.25, 1.0, 0.6);
            for (const double value : {s.astrometric.ra, s.astrometric.dec, seen.ra, seen.dec, s.earthDistance,
                                       s.sunDistance, MagnitudeOf(*body, s)})
                EXPECT_TRUE(std::isfinite(value)) << shown << " at " << jd;
        }
        // This takes no sighting and so needs checking only once for each body, outside the loop
        // over instants.
        EXPECT_TRUE(std::isfinite(BrightestPossibleMagnitude(*body))) << shown;
    }
}

TEST(MinorBodyTest, AFileOfSomethingElseGivesNothingAndSaysHowMuch)
{
    const OrbitFileResult result = ReadText("# not elements\nname,ra,dec\nM31,10.68,41.27\n\n\n");
    EXPECT_TRUE(result.bodies.empty());
    // The comment line, the column names and the M31 line make 3; the two blank lines at the end
    // are not counted.
    EXPECT_EQ(result.skipped, 3);
    // Unusable lines are reported by their count alone; error stays empty because the file itself
    // could be read.
    EXPECT_TRUE(result.error.isEmpty());
}

TEST(MinorBodyTest, AFileLargerThanAnyElementsIsNotRead)
{
    QFile file(QDir::temp().filePath(QStringLiteral("nokra-huge-orbits.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(kLargestOrbitFile + 1)); // sparse: no disc space is used
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const OrbitFileResult result = ReadOrbitFile(file);
    // Removed before the checks, so that the file does not stay behind whatever they find; QFile
    // closes it first.
    file.remove();
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.bodies.empty());
}

TEST(MinorBodyTest, ObjectsThatCanNeverBeDrawnAreLeftOutAndCounted)
{
    QByteArray vesta = ReadSample("mpcorb-sample.txt").bodies.at(1).line;
    QByteArray faint = vesta;
    // Offsets count from 0 here, so 8 is column 9, the magnitude, and 70 below is column 71, the
    // eccentricity.
    faint.replace(8, 5, "15.00"); // a main-belt asteroid of H 15 never reaches 12
    QByteArray nearEarth = faint;
    // With Vesta's a of about 2.36, q = a(1 - e) = 2.36 × 0.4 = 0.94. The magnitude is still 15,
    // so the orbit alone decides that this body is kept and the one before it is not.
    nearEarth.replace(70, 9, "0.6000000"); // q = 0.94 AU: it can pass close by
    const OrbitFileResult result = ReadText(vesta + "\n" + faint + "\n" + nearEarth + "\n");
    // Vesta and the near-Earth body count although they share a designation: reading a file does
    // not merge equal ones. The faint one is counted apart and is not a damaged line.
    EXPECT_EQ(result.asteroids, 2);
    EXPECT_EQ(result.tooFaint, 1);
    EXPECT_EQ(result.skipped, 0);
}

// Vesta's line as another asteroid of magnitude h.
QByteArray AsteroidLine(const QByteArray& vesta, int number, double h)
{
    // Padded to 202 characters so that the name field, 28 characters from offset 166, lies inside
    // the line whatever the sample's length.
    QByteArray line = vesta.leftJustified(202, ' ');
    line.replace(0, 7, QByteArray::number(number).rightJustified(7, ' ').left(7));
    // Two decimals in five places keep the field's width: 5.0 becomes " 5.00".
    line.replace(8, 5, QByteArray::number(h, 'f', 2).rightJustified(5, ' '));
    // arg fills both %1 at once, so number 12 gives "(12) Bench12", padded to the width of the
    // field.
    line.replace(166, 28, QStringLiteral("(%1) Bench%1").arg(number).toLatin1().leftJustified(28, ' '));
    return line;
}

// A file of more than kMostMinorBodies keeps the brightest, in the file's
// order, and counts the others; the list read never grows past twice that.
TEST(MinorBodyTest, OnlyTheBrightestAreKeptAndTheRestCounted)
{
    const QByteArray vesta = ReadSample("mpcorb-sample.txt").bodies.at(1).line;
    QByteArray text;
    // With a limit of 20,000 this is 40,007 lines, of which the 20,004 odd ones have H 5. That is
    // four more than fit, so the choice among equally bright bodies is tested too.
    const int total = static_cast<int>(2 * kMostMinorBodies) + 7;
    for (int i = 1; i <= total; ++i) {
        // Every thousandth fainter (H 8), the rest H 5 and H 6 in turn.
        const double h = i % 1000 == 0 ? 8.0 : (i % 2 == 0 ? 6.0 : 5.0);
        text += AsteroidLine(vesta, i, h) + "\n";
    }
    const OrbitFileResult result = ReadText(text);
    ASSERT_EQ(result.bodies.size(), kMostMinorBodies);
    // The asteroids are counted after the cut; the other 20,007 appear in overLimit.
    EXPECT_EQ(result.asteroids, static_cast<int>(kMostMinorBodies));
    EXPECT_EQ(result.overLimit, total - static_cast<int>(kMostMinorBodies));
    EXPECT_EQ(result.skipped, 0);
    // The 20,004 of H 5 are the brightest: the earliest 20,000 are kept.
    int brightest = 0;
    for (std::size_t i = 0; i < result.bodies.size(); ++i) {
        brightest += result.bodies[i].absoluteMagnitude == 5.0 ? 1 : 0;
        EXPECT_NE(result.bodies[i].absoluteMagnitude, 8.0);
        if (i > 0) {
            // Numbers must rise from one body to the next, which shows that picking the brightest
            // has not left the list sorted by brightness or shuffled.
            EXPECT_LT(result.bodies[i - 1].designation.toInt(), result.bodies[i].designation.toInt());
        }
    }
    EXPECT_EQ(brightest, static_cast<int>(kMostMinorBodies));
    // The four bodies of H 5 that do not fit are the last odd numbers, 40001 to 40007, so the last
    // one kept is 39999.
    EXPECT_EQ(result.bodies.back().designation, QString::number(2 * kMostMinorBodies - 1));

    MinorBodyList few = result.bodies;
    few.resize(5);
    // The return value is the number of bodies removed: none when the list is just at the limit,
    // and 5 - 2 = 3 in the next call.
    EXPECT_EQ(KeepBrightest(few, 5), 0u);
    EXPECT_EQ(KeepBrightest(few, 2), 3u);
    ASSERT_EQ(few.size(), 2u);
}

TEST(MinorBodyTest, AnImportReplacesTheSameDesignationsAndKeepsTheOthers)
{
    const OrbitFileResult comets = ReadSample("comets-sample.txt");
    const OrbitFileResult asteroids = ReadSample("mpcorb-sample.txt");
    MinorBodyList stored = comets.bodies;
    // One body that is already stored and one that is new: four comets and these two give five
    // after the merge, not six.
    MinorBodyList newer = {comets.bodies.at(1), asteroids.bodies.at(0)};
    newer[0].orbit.perihelionDistance = 0.4; // newer elements of C/2023 A3
    const MinorBodyList merged = MergedBodies(stored, newer);
    ASSERT_EQ(merged.size(), 5u);
    // The newer body takes the place of the old one at index 1, while Ceres, which was not stored,
    // goes to the end at index 4.
    EXPECT_EQ(merged[1].designation, QStringLiteral("C/2023 A3"));
    EXPECT_DOUBLE_EQ(merged[1].orbit.perihelionDistance, 0.4);
    EXPECT_EQ(FullName(merged[4]), QStringLiteral("(1) Ceres"));
    // The stored text reads back into the same objects.
    const OrbitFileResult again = ReadText(StoredElementsText(merged));
    // Four comets and one asteroid make up the five merged bodies. The round trip compares counts
    // only, not the elements.
    EXPECT_EQ(again.comets, 4);
    EXPECT_EQ(again.asteroids, 1);
    EXPECT_EQ(again.skipped, 0);
}

} // namespace
} // namespace nokra
