/*
 * Parses the action word and the options, derives the data folder from the catalogue's path, and
 * then lists, clears or imports the orbits stored there. The three actions share one store path:
 * list reads through the SkyLoader set to that folder, while clear and import hand the path to the
 * store's own functions. Arguments are checked before the store is touched, so a refusal with
 * status 2 leaves it as it was. Results go to out as one JSON object, complaints to err.
 */
#include "cli/OrbitsCommand.h"

#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/CatalogueFile.h"
#include "cli/Arguments.h"
#include "document/DataFolder.h"
#include "document/OrbitLibrary.h"
#include "document/SkyLoader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace nokra {
namespace {

// Returns the status for bad arguments, so a caller can refuse in one return statement. Failures
// that end with status 1 write to err themselves.
int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli orbits: " << error << "\n";
    return 2;
}

// Compact JSON holds no line breaks, so a result is exactly one line of output.
void Print(QTextStream& out, const QJsonObject& json)
{
    out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) << "\n";
}

// The perihelion as an instant of dynamical time, to the second.
QString PerihelionText(double jd)
{
    // The calendar day starts at .5 of a Julian day, hence the shift by 0.5 before the fraction is
    // taken. Jd 2451545.0 gives the fraction 0.5, 43200 seconds, and prints as
    // 2000-01-01T12:00:00. Rounding comes before the calendar conversion so that a carry reaches
    // the date: 86399.6 seconds become 86400, which the next line adds as one full day.
    const double seconds = std::round((jd + 0.5 - std::floor(jd + 0.5)) * 86400.0);
    const astro::CalendarDay day = astro::CalendarOfJulianDay(std::floor(jd + 0.5) - 0.5 + seconds / 86400.0);
    const int whole = static_cast<int>(std::floor(day.day));
    // The day's fraction has been through floating point, so it is rounded to the nearest second;
    // cutting it off could lose one.
    const int s = static_cast<int>(std::lround((day.day - whole) * 86400.0));
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", day.year, day.month, whole, s / 3600, s / 60 % 60,
                             s % 60);
}

QJsonObject OrbitJson(const MinorBody& body)
{
    const bool comet = body.kind == MinorKind::Comet;
    const astro::OrbitElements& o = body.orbit;
    // An empty name is written as null, so a reader can tell an unnamed body without testing for
    // an empty string. The angles are converted to degrees here.
    QJsonObject json{{"kind", comet ? "comet" : "asteroid"},
                     {"designation", body.designation},
                     {"name", body.name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(body.name)},
                     {"fullName", FullName(body)},
                     {"q", Rounded(o.perihelionDistance, 7)},
                     {"e", Rounded(o.eccentricity, 7)},
                     {"i", Rounded(astro::Deg(o.inclination), 5)},
                     {"node", Rounded(astro::Deg(o.ascendingNode), 5)},
                     {"peri", Rounded(astro::Deg(o.perihelionArgument), 5)},
                     {"perihelionTT", PerihelionText(o.perihelionJd)}};
    // The same two magnitude fields serve both kinds of body; only the keys differ, g and k for a
    // comet, H and G for an asteroid.
    json[comet ? "g" : "H"] = Rounded(body.absoluteMagnitude, 2);
    json[comet ? "k" : "G"] = Rounded(body.slope, 2);
    return json;
}

} // namespace

// The usage message in RunOrbitsCommand repeats the first string, so a change of syntax has to be
// made in both.
const CliHelp kOrbitsHelp{"orbits import FILE | list | clear [--data nokra.dat]",
                          "The comets and asteroids of your orbital elements, kept as orbits.txt in the data\n"
                          "folder (the window's \"Import orbits...\" keeps the same file).\n"
                          "  import FILE  reads the Minor Planet Center's one-line comet format (CometEls.txt)\n"
                          "               and MPCORB.DAT's format, keeps what can ever be drawn (brighter\n"
                          "               than magnitude 12; the 20,000 brightest), replaces stored objects of\n"
                          "               the same designation and prints {stored, path, comets, asteroids,\n"
                          "               skipped, tooFaint, overLimit, storedComets, storedAsteroids}, or\n"
                          "               with stored false the error\n"
                          "  list         prints {path, orbits: [{kind, designation, name, fullName, q, e, i,\n"
                          "               node, peri, perihelionTT, g and k or H and G}]}\n"
                          "  clear        removes them all and prints {path, removed}\n"
                          "Exit status 0 done, 1 nothing stored (no usable elements; the stored ones are\n"
                          "unchanged), 2 bad arguments or a file that cannot be read.\n"};

int RunOrbitsCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList words;
    QStringList rest = arguments;
    // Words are taken up to the first argument that starts with two dashes: "import a.txt --data
    // n.dat" leaves import and a.txt as words and the other two for ParseOptions. The action and
    // its file must therefore come before the options.
    while (!rest.isEmpty() && !rest.first().startsWith(QStringLiteral("--")))
        words << rest.takeFirst();
    QString error;
    const auto options = ParseOptions(rest, {"--data"}, error);
    if (!options)
        return Fail(err, error);
    const QString action = words.isEmpty() ? QString() : words.first();
    // The word count is checked together with the action, which is what makes words.at(1) valid
    // for import further down.
    if (!((action == "import" && words.size() == 2) || ((action == "list" || action == "clear") && words.size() == 1)))
        return Fail(err, QStringLiteral("usage: nokra-cli orbits import FILE | list | clear [--data nokra.dat]"));
    const auto data = options->find("--data");
    const QString cataloguePath = data != options->end() ? data->second : DefaultCataloguePath();
    // The orbits need no catalogue: only its data folder.
    SkyLoader sky;
    // The folder must be set before Files() is asked for it, as the store's path is built from the
    // answer.
    sky.SetDataFolder(DataFolderOfCatalogue(cataloguePath));
    const QString store = OrbitStorePath(sky.Files().Folder());

    if (action == "list") {
        QJsonArray list;
        sky.ReadOrbits();
        // A null set of orbits is passed over, and the list is then printed as an empty array with
        // status 0.
        if (const MinorBodies orbits = sky.Orbits())
            for (const MinorBody& body : *orbits)
                list.append(OrbitJson(body));
        Print(out, {{"path", store}, {"orbits", list}});
        return 0;
    }
    if (action == "clear") {
        // Counted before the removal, since afterwards there is nothing left to count.
        const int removed = static_cast<int>(LoadStoredOrbits(store).size());
        if (!ClearStoredOrbits(store)) {
            err << "nokra-cli orbits: cannot remove " << store << "\n";
            return 1;
        }
        Print(out, {{"path", store}, {"removed", removed}});
        return 0;
    }
    const QString& file = words.at(1);
    // An unreadable file counts as a bad argument, status 2, and is refused before the import
    // runs.
    if (!IsRegularFile(file) || !QFileInfo(file).isReadable())
        return Fail(err, QStringLiteral("cannot read %1").arg(file));
    const OrbitImport import = ImportOrbitFile(file, store);
    // These counts are printed whether or not anything was stored, so a refused import still shows
    // what became of the file's lines.
    QJsonObject json{{"stored", import.stored},      {"path", store},
                     {"comets", import.comets},      {"asteroids", import.asteroids},
                     {"skipped", import.skipped},    {"tooFaint", import.tooFaint},
                     {"overLimit", import.overLimit}};
    // The totals by kind are counted over import.all and are present only after a successful
    // import; otherwise the error takes their place, in the JSON and on err.
    if (import.stored) {
        json["storedComets"] = CountOf(import.all, MinorKind::Comet);
        json["storedAsteroids"] = CountOf(import.all, MinorKind::Asteroid);
    } else {
        json["error"] = import.error;
        err << "nokra-cli orbits: nothing stored: " << import.error << "; lines skipped: " << import.skipped
            << "; the stored orbits are unchanged\n";
    }
    Print(out, json);
    return import.stored ? 0 : 1;
}

} // namespace nokra
