// Writes a few small valid inputs for each fuzz target with the project's
// own writers: the start of each target's corpus.
#include "catalogue/CatalogueFile.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/MilkyWayFile.h"
#include "catalogue/PolylineFile.h"
#include "catalogue/SkyNames.h"
#include "observing/ListStore.h"
#include "observing/OalLog.h"
#include "userdata/AddInFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

namespace {

// Makes the folder with its missing parents, then replaces a file of that name, so a second run
// into the same place refreshes the seeds. A file that can't be opened is passed over without a
// message, and main still returns 0.
void Write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Builds the records from their index alone, so equal arguments describe equal records. With a
// count of 0 the result holds no records, which main uses as a bare start to append its own bytes
// to.
QByteArray Catalogue(int count, bool texts)
{
    nokra::SkyObjectList records;
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<nokra::CSkyObject>();
        r->m_number = static_cast<std::int16_t>(i);
        r->m_ra = 0.1 * (i + 1);
        r->m_dec = 0.05 * i;
        r->m_mag = 1.0 + i % 5;
        // Every third record is a label: a count of 3 gives star, star, label, while a count of 2
        // gives stars only.
        r->m_type = static_cast<std::int16_t>(i % 3 == 2 ? nokra::SkyType::Label : nokra::SkyType::Star);
        r->SetDesignation(" 58Alp");
        r->SetConstellation("Ori");
        if (texts)
            r->SetText("Betelgeuse");
        records.push_back(std::move(r));
    }
    // The buffer has no array handed to it and writes into its own; data() returns a QByteArray
    // that outlives it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    nokra::WriteRecordFile(buffer, 1000, records);
    return buffer.data();
}

// Makes one unbroken stroke: each point but the last has code 1 and the last has kEndStroke. The
// three vectors must stay the same length, index for index. Line(3) gives right ascensions 0, 0.1,
// 0.2 and declinations 0.2, 0.19, 0.18.
nokra::Polyline Line(int points)
{
    nokra::Polyline line;
    for (int i = 0; i < points; ++i) {
        line.codes.push_back(i + 1 == points ? nokra::PolylineLayout::kEndStroke : 1);
        line.ra.push_back(0.1 * i);
        line.dec.push_back(0.2 - 0.01 * i);
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin while being
    // constructed; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Counted after QGuiApplication has taken the options it knows out of argc and argv, so what
    // is left is the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    Write(out + "/catalogue", "three-records", Catalogue(3, true));
    Write(out + "/catalogue", "without-texts", Catalogue(5, false));
    // A tap file that claims two thousand million records over a few bytes,
    // and one whose records are zero bytes (an unknown version) filling it.
    QByteArray claims = Catalogue(2, true);
    // Bytes 4 to 7 hold the record count, lowest byte first: FF FF FF 7F reads as 2147483647,
    // while only two records follow.
    claims[4] = claims[5] = claims[6] = '\xFF';
    claims[7] = '\x7F';
    Write(out + "/catalogue", "claims-billions", claims);
    QByteArray zeros = Catalogue(0, false);
    // The count was 0, so setting its second byte alone gives 0x10 * 256 = 4096, matching the 4096
    // * 4 zero bytes appended below.
    zeros[5] = '\x10'; // 4096 records of four zero bytes
    Write(out + "/catalogue", "unknown-versions", zeros + QByteArray(4096 * 4, '\0'));
    // A small deep catalogue: two stars and an object, in the sky index.
    nokra::DeepStar star;
    star.raDeg = 10.0;
    star.decDeg = 20.0;
    star.mag = 9.0;
    star.hip = 7;
    // The copy keeps magnitude 9.0 and hip 7, so the two stars differ only in position: this one
    // lies just short of the wrap at 360 degrees and close to the south pole.
    nokra::DeepStar other = star;
    other.raDeg = 359.9;
    other.decDeg = -89.9;
    nokra::DeepObject object;
    object.raDeg = 200.0;
    object.decDeg = -80.0;
    object.designation = QStringLiteral("NGC 7814");
    object.name = QStringLiteral("銀河");
    Write(out + "/deepsky", "three-records", nokra::BuildDeepCatalogueFile({star, other}, {object}));
    nokra::SkyNames names;
    names.records = 8;
    // Indices 0 and 7 are the two ends of the range that 8 records allow.
    names.names = {{0, QStringLiteral("Sirius")}, {7, QStringLiteral("Boötes")}};
    Write(out + "/skynames", "two-names", nokra::WriteSkyNames(names));
    Write(out + "/polyline", "two-entries",
          nokra::BuildPolylineFile({{{'A', 'n', 'd', 0}, Line(3)}, {{'O', 'r', 'i', 0}, Line(5)}}));
    Write(out + "/polyline", "milky-way", nokra::BuildLongPolylineFile(Line(7)));
    Write(out + "/settings", "place", "[LOCATION]\nTOUKEI=139\nHOKUI=35\n[SETTING]\nMAGNIT=6\n");
    Write(out + "/settings", "screen", "[SCREEN]\nEND=1\nHALF=30\n[VIEW]\nSTATUS=21\n[USR_CLR]\nCLR05=255\n");
    Write(out + "/arguments", "set", "KOUGAI/REDUCE=5");
    Write(out + "/arguments", "date", "2003-03-21T21:00:00");
    Write(out + "/arguments", "place", "139:22");
    // All the add-in seeds share one folder because AddInFuzz hands the same bytes to each of its
    // readers.
    Write(out + "/addin", "route", nokra::BuildShortPolyline(Line(4), QStringLiteral("M31 へ")));
    Write(out + "/addin", "text-unicode", nokra::BuildAddInText(QStringLiteral("オリオン座"), true));
    Write(out + "/addin", "text-oem", nokra::BuildAddInText(QStringLiteral("オリオン座"), false));
    // Only the first pair names its type; the second takes it from there. A sample that can't be
    // opened leaves its target without that seed.
    for (const auto& [target, sample] : {std::pair{"cometels", "comets-sample.txt"}, {"mpcorb", "mpcorb-sample.txt"}}) {
        QFile file(QStringLiteral(NOKRA_ORBIT_SAMPLES "/") + sample);
        if (file.open(QIODevice::ReadOnly))
            Write(out + "/" + target, sample, file.readAll());
    }
    for (const auto& [target, sample] : {std::pair{"csvlist", "messier30.csv"}, {"skylist", "messier30.skylist"}}) {
        QFile file(QStringLiteral(NOKRA_LIST_SAMPLES "/") + sample);
        if (file.open(QIODevice::ReadOnly))
            Write(out + "/" + target, sample, file.readAll());
    }
    // Both rows give nearly the same place: 05:35:17 is 5.588 hours, times 15 about 83.82 degrees.
    // The second row changes to semicolons under a comma header.
    Write(out + "/csvlist", "places", "ra,dec,note\n05:35:17,-05:23:28,\"a, b\"\n83.8;-5.4\n");
    // Quoted fields over several lines, with quotes, both separators and
    // every kind of line break, and the export's seen columns.
    Write(out + "/csvlist", "multiline",
          "name,kind,ra,dec,note,seen,site,lat,lon,seenNote\r\nM42,deep-sky,83.85,-5.45,\"first\nsecond; \"\"q\"\", "
          "third\r\n\",2026-12-14T21:05:00+01:00,\"Ber\rlin\",52.5,204.5,\"a\n\nb\"\n\"M\n31\",,,,\"open");
    // The last field, four quotes in a row, is a quoted field holding a single quote character.
    Write(out + "/csvlist", "semicolons", "Object;Note\n\"M 42\";\"Orion;\r\n the sword\"\nVulcan;\"\"\"\"\n");
    Write(out + "/textlist", "names", "# winter\nM42\nBetelgeuse\n\nPlanet X\n");
    nokra::ObservingList list{"Winter", {{"M42", "deep-sky", 83.8, -5.4, "sword", {}}}};
    // Fills in the sighting, so that both the list file and the log written below carry one.
    list.entries[0].seen = nokra::Sighting{"2026-12-14T21:05:00+01:00", 52.5, 13.4, "Berlin", "the Trapezium"};
    Write(out + "/listfile", "winter", nokra::ListFileText(list));
    Write(out + "/oallog", "winter", nokra::OalDocument(list, "Ada Lovelace"));
    Write(out + "/lx200", "ra-low", "05:55.2");
    Write(out + "/lx200", "ra-high", "05:55:10");
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and would swallow the 30 of the minutes.
    Write(out + "/lx200", "dec",
          "-05\xDF"
          "30'12");
    Write(out + "/lx200", "target", "-16*42*58");
    for (const int size : {8, 40}) {
        QImage picture(size, size / 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 40, 10));
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        picture.save(&jpeg, "JPEG");
        Write(out + "/picture", QString("red-%1.jpg").arg(size), jpeg.data());
    }
    // A progressive picture whose last scan repeats 300 times: the decoder
    // must stop counting scans, not pass over the picture 300 times.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(10, 40, 200));
    QBuffer progressive;
    progressive.open(QIODevice::WriteOnly);
    QImageWriter writer(&progressive, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    const QByteArray file = progressive.data();
    const qsizetype lastScan = file.lastIndexOf("\xFF\xDA");
    // Runs from the last start-of-scan marker (FF DA) up to the two-byte end marker, which is left
    // out so that it can close the file once, after the copies. With the original scan still in
    // place, that scan appears 301 times.
    const QByteArray scan = file.mid(lastScan, file.size() - 2 - lastScan);
    Write(out + "/picture", "many-scans.jpg", file.left(file.size() - 2) + scan.repeated(300) + file.right(2));
    return 0;
}
