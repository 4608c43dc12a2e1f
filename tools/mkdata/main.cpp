// nokra-mkdata: builds the planetarium's data files from public catalogues.
//
//   nokra-mkdata --out DIR [--lang ja|en] [--bsc FILE] [--d3 DIR] [--openngc FILE]
//
// Sources: the Bright Star Catalogue, 5th Revised Edition (Hoffleit and
// Warren, Yale University Observatory), as Debian's xplanet package ships it;
// the data folder of the npm package d3-celestial (Olaf Frohn, BSD-3-Clause)
// for names, colours, deep-sky objects, constellations and the Milky Way;
// with --openngc, OpenNGC (Mattia Verga, CC-BY-SA 4.0) from Debian's
// kstars-data for the NGC and IC objects' places, axes and angles.
#include "mkdata/DataFiles.h"
#include "platform/BrokenPipes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr const char* kUsage =
    "usage: nokra-mkdata --out DIR [--lang ja|en] [--bsc FILE] [--d3 DIR] [--openngc FILE]\n";

} // namespace

int main(int argc, char** argv)
{
    nokra::IgnoreBrokenPipes();
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString folder;
    QString language = "ja";
    bool languageGiven = false;
    QString brightStars = "/usr/share/xplanet/stars/BSC";
    // Where the set-up installs the npm package, fixed when the builder is
    // configured; a copy in the working folder is the fallback.
    QString openNgc;
    QString d3 = QString::fromUtf8(NOKRA_DEFAULT_D3_DATA);
    if (!QFileInfo::exists(d3))
        d3 = "node_modules/d3-celestial/data";
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == "--help" || arguments.value(0) == "-h") {
        out << kUsage
            << "\nBuilds nokra.dat, the constellation files and the Milky Way file into DIR from the\n"
               "Bright Star Catalogue (default "
            << brightStars
            << ") and the d3-celestial data\n"
               "folder (default "
            << d3
            << "). --lang chooses Japanese or English names; without it\n"
               "the catalogue has Japanese names and nokranames_en.txt beside it the English ones,\n"
               "so that the data serve a window in either language. --openngc names OpenNGC's SQLite\n"
               "catalogue (OpenNGC.kscat of Debian's kstars-data), whose places, axes and position\n"
               "angles the NGC and IC objects then take; the files made from it are under its\n"
               "CC-BY-SA 4.0 licence.\n";
        return 0;
    }
    if (arguments.value(0) == "--version") {
        out << "nokra-mkdata " << NOKRA_VERSION << "\n";
        return 0;
    }
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) {
            err << "nokra-mkdata: missing value for " << arguments[i] << "\n" << kUsage;
            return 2;
        }
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == "--out")
            folder = value;
        else if (name == "--lang") {
            language = value;
            languageGiven = true;
        } else if (name == "--bsc")
            brightStars = value;
        else if (name == "--d3")
            d3 = value;
        else if (name == "--openngc")
            openNgc = value;
        else {
            err << "nokra-mkdata: unknown option " << name << "\n" << kUsage;
            return 2;
        }
    }
    if (folder.isEmpty() || (language != "ja" && language != "en")) {
        err << kUsage;
        return 2;
    }

    nokra::mkdata::Sources sources;
    nokra::mkdata::DataFiles files;
    QString error;
    const auto lang = language == "ja" ? nokra::mkdata::Language::Japanese : nokra::mkdata::Language::English;
    if (!nokra::mkdata::LoadSources(brightStars, d3, sources, error)
        || (!openNgc.isEmpty() && !nokra::mkdata::ReadOpenNgc(openNgc, sources.openNgc, error))
        || !nokra::mkdata::BuildDataFiles(sources, lang, files, error, !languageGiven)
        || !nokra::mkdata::WriteDataFiles(files, folder, error)) {
        err << "nokra-mkdata: " << error << "\n";
        return 1;
    }
    const auto& c = files.counts;
    out << "nokra-mkdata: wrote " << folder << ": " << c.stars << " stars (" << c.namedStars << " named, " << c.coloured
        << " with a colour class), " << c.messier << " Messier, " << c.ngcic << " NGC/IC to magnitude "
        << nokra::mkdata::kNgcIcMagnitudeLimit << " (" << c.fromOpenNgc << " placed by OpenNGC), " << c.labels
        << " labels; " << files.milkyWayPoints << " Milky Way points; the deep catalogue: " << files.deepCounts.stars
        << " Hipparcos stars (" << files.deepCounts.starsInMain << " left to the main catalogue), "
        << files.deepCounts.objects << " deep-sky objects\n";
    return 0;
}
