/*
 * Keeps the help of nokra-cli's commands in one fixed table and makes two texts from it. CliUsage
 * lists the synopses in an order of its own; CommandHelp looks one name up and joins its synopsis
 * and details. Both go through Helps(), which builds the table at the first call and then hands
 * out the same constant map. A command needs an entry there to have help, and its name in
 * CliUsage's list as well to appear in the usage. No options are parsed here, so a change to a
 * command's options has to be carried into its text by hand.
 */
#include "cli/HelpTexts.h"

#include <map>

namespace nokra {
namespace {

// The two texts of one command, held as pointers to string literals. Literals last as long as the
// program, so nothing is owned or freed here; a pointer into a temporary QString or std::string
// would dangle once it was stored in the static table. Both texts are read with QString::fromUtf8,
// so they must be UTF-8: the degree sign in the ephemeris help depends on it.
struct Help {
    // Starts with the command's own name but not the program's, because CommandHelp puts "usage:
    // nokra-cli " in front and CliUsage two spaces. It must not end in a newline, since both add
    // their own, but it may hold some inside, as those of render, list, plan and serve do.
    const char* synopsis;
    // Shown by CommandHelp alone, below the synopsis. It carries its own newlines, the last one
    // included, because nothing is added after it. Nothing wraps the text either, so long lines
    // have to be broken by hand.
    const char* details;
};

// Returns a reference to one map that lives until the program ends, so an iterator stays good
// after the call that gave it. CommandHelp relies on this when it compares an iterator from one
// call with the end() of another.
const std::map<QString, Help>& Helps()
{
    // Built once, on the first call, even if several threads arrive together, as C++ promises for
    // a local static. The map sorts by key, so the order of the entries below has no effect; of
    // two entries with the same key the first would stay and the second be dropped silently.
    // Adjacent literals are joined into one string: a forgotten \n runs two lines of help
    // together, and a stray comma between them gives Help a third initialiser, which does not
    // compile.
    static const std::map<QString, Help> helps{
        {"catalogue", {"catalogue PATH", "Loads a catalogue file and prints its counts as JSON.\n"}},
        {"ephemeris",
         {"ephemeris --utc YYYY-MM-DDTHH:MM:SS [--lon D:M] [--lat D:M]",
          "Prints the places of the Sun, Moon and planets for a universal instant as JSON (degrees).\n"
          "West longitudes and south latitudes are negative (-33:52 is 33°52' south).\n"}},
        {"today",
         {"today --date YYYY-MM-DD [--lon D:M] [--lat D:M] [--tz H | --zone ID]",
          "Prints the day's rise, transit and set times as the Today list shows them.\n"
          "--zone takes an IANA time zone (Europe/Berlin): the times are its local times of\n"
          "that date, summer time included.\n"}},
        {"places",
         {"places QUERY", "Prints the world's cities whose names match QUERY (libgeonames: cities of 15,000\n"
                          "inhabitants or more) as one JSON array, best matches first, at most 50, each\n"
                          "{name, state, country, lat, lon, zone} in degrees with its IANA time zone.\n"
                          "Exit status 0 with at least one city, 1 with none.\n"}},
        {"find",
         {"find NAME [--local YYYY-MM-DDTHH:MM:SS] [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--data nokra.dat]",
          "Finds an object by name (a star's name, \"alpha Ori\", \"58 Ori\", \"HR 2061\", \"M31\",\n"
          "\"NGC 7000\", a planet, a constellation, a tap of yours, a comet or asteroid of your\n"
          "orbits: \"C/2023 A3\", \"Vesta\") and prints the best match as JSON:\n"
          "name, kind, constellation, mag, ra and dec (J2000 degrees), raDate and decDate (of the\n"
          "instant, or of now); with --local also alt and az (degrees, azimuth from north through\n"
          "east) and that local day's rise, transit and set (YYYY-MM-DDTHH:MM, or null). A comet\n"
          "or asteroid: mag at the instant, sunDistance and earthDistance (AU) too.\n"
          "Exit status 0 found, 1 nothing matched, 2 bad arguments or no catalogue.\n"}},
        {"render",
         {"render --out FILE.png --size WxH --local YYYY-MM-DDTHH:MM:SS [--tz H | --zone ID] [--lon D:M] [--lat D:M]\n"
          "       [--mode 0|1|2|11|21|22] [--set SECTION/KEY=VALUE]... [--data nokra.dat]\n"
          "       [--az D --alt D | --object NAME] [--zoom N | --view-width DEG] [--fov NAME]\n"
          "       [--orientation sky|inverted|mirrored]",
          "Draws one frame of the sky into a PNG, headless, with the window's drawing.\n"
          "Modes: 0 all-sky chart, 1 polar alignment, 2 planets, 11 top of the sky,\n"
          "21 direction view, 22 zoom view. Settings start from their defaults.\n"
          "With --mode 22 only: --az (0-360, from north through east) and --alt (4-86) point\n"
          "the zoom view, --object at what find finds; --zoom 30-900, or --view-width in degrees\n"
          "(to about 0.1 above the handheld's chart); --fov draws that field of\n"
          "the equipment (\"25mm 52°\", \"Telrad\") and fits the zoom to it; --orientation\n"
          "shows the view as the eyepiece does.\n"}},
        {"scope",
         {"scope --port PATH|HOST:PORT | --indi HOST:PORT --device NAME COMMAND [OPTIONS]",
          "Drives an LX200 telescope (a Meade AutoStar) on a serial device or a network address,\n"
          "or a telescope of an INDI server:\n"
          "  init --local YYYY-MM-DDTHH:MM:SS [--tz H | --zone ID] [--lon D:M] [--lat D:M]\n"
          "                     send the place, time difference, time and date (with --zone,\n"
          "                     the zone's offset at that instant: +5:30 is sent as -05.5)\n"
          "  goto --ra DEG --dec DEG [--epoch date|j2000] [--wait SECONDS]\n"
          "                     slew to a J2000 place and wait until the slew ends\n"
          "  goto --object NAME [--data nokra.dat] [--wait SECONDS] [--lon D:M] [--lat D:M]\n"
          "                     slew to an object found by name (as nokra-cli find does;\n"
          "                     the Moon as seen from the place)\n"
          "  position [--epoch date|j2000]\n"
          "                     print {\"ra\":...,\"dec\":...} in J2000 degrees\n"
          "  move n|s|e|w [--ms N]\n"
          "                     move for N milliseconds (default 1000)\n"
          "  speed 0..3         guiding, slow, middle or high speed\n"
          "  sync --ra DEG --dec DEG [--epoch date|j2000] | sync --object NAME [--data nokra.dat]\n"
          "                     tell the telescope it points there (centred by hand): LX200\n"
          "                     :CM#, INDI's sync\n"
          "  stop               stop every motion\n"
          "Exit status: 0 success, 1 no object of that name, 2 bad arguments or a port that\n"
          "cannot be opened, 3 the telescope no longer answers (no answer in time, the link\n"
          "lost, a bad reply), 4 refused (the reason on standard error).\n"}},
        {"orbits",
         {"orbits import FILE | list | clear [--data nokra.dat]",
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
          "unchanged), 2 bad arguments or a file that cannot be read.\n"}},
        {"list",
         {"list names | create NAME | show NAME | add NAME OBJECT | seen NAME OBJECT | import NAME FILE\n"
          "       | export NAME FILE [--note TEXT] [--format csv|skylist|oal] [--local YYYY-MM-DDTHH:MM:SS]\n"
          "       [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--data nokra.dat]",
          "Your observing lists, in lists/ of the data folder. add takes an object found by name\n"
          "as find finds it; seen marks it seen at the instant (now by default) from the place,\n"
          "with --note; import adds the objects of a CSV (a name column, or RA and Dec columns),\n"
          "SkySafari .skylist, text (a name a line) or OAL 2.0 file, every name looked up, the\n"
          "names not found listed; export writes CSV, .skylist or the log as OAL 2.0 (by --format\n"
          "or the file's extension). Prints JSON. Exit status 0 done, 1 refused (nothing is\n"
          "changed), 2 bad arguments.\n"}},
        {"plan",
         {"plan LIST [--date YYYY-MM-DD] [--tz H | --zone ID] [--lon D:M] [--lat D:M] [--min-alt D]\n"
          "       [--plot FILE.png] [--data nokra.dat]",
          "The night's plan of a list, from the end of the evening's astronomical twilight to the\n"
          "start of the morning's: each object's best time (its highest in the dark hours), its\n"
          "altitude then and its minutes at or above --min-alt (30), by best time, and the objects\n"
          "never that high, as JSON {list, date, dusk, dawn, minAlt, objects: [{name, best,\n"
          "altitude, minutesAbove}], neverAbove, unplaced}; --plot writes the altitudes against\n"
          "the time as a PNG. Exit status 0, 1 no such list, 2 bad arguments.\n"}},
        {"scope-sim",
         {"scope-sim [--link PATH] [--tcp PORT] [--slew-rate DEG]",
          "Starts a practice telescope on a pseudo-terminal (PATH becomes a link to it)\n"
          "or on a TCP port, prints its path or address, and serves until interrupted.\n"}},
        {"serve",
         {"serve [--listen ADDRESS:PORT] [--tls] [--data nokra.dat]\n"
          "      [--practice | --port PATH|HOST:PORT | --indi HOST:PORT --device NAME]\n"
          "      [--lx200 ADDRESS:PORT] [--alpaca ADDRESS:PORT] [--allow NETS] [--discovery-port N]",
          "Serves the planetarium to the browsers of phones and tablets (the phone remote) until\n"
          "SIGINT or SIGTERM, then exits 0. --listen chooses the address and port (every IPv4\n"
          "address and port 8765 unless given); it prints \"url: http://...\" and\n"
          "\"pairing code: NNNNNN\" when it listens, and each new code after a pairing. The\n"
          "telescope is the window's, the practice telescope (--practice), an LX200 controller\n"
          "(--port) or an INDI server's telescope (--indi, --device). Exit status 2 for bad\n"
          "arguments, a port that is taken, an address that is not this machine's or no catalogue.\n"
          "--lx200 also serves the telescope to LX200 clients (SkySafari, Stellarium Mobile; port\n"
          "4030 is the one Wi-Fi adapters use) and --alpaca to ASCOM Alpaca clients (with UDP\n"
          "discovery on port 32227 of that address, or --discovery-port), one connection shared by\n"
          "every client; both are off unless given, and take clients only from --allow's networks\n"
          "(\"192.168.4.0/24,10.0.0.7\"; by default this machine's own). A client's place is taken\n"
          "only with REMOTE/ACCEPT_SITE=1 in the settings. They print \"lx200: ADDRESS:PORT\" and\n"
          "\"alpaca: http://ADDRESS:PORT\".\n"}},
        {"pair",
         {"pair", "Prints a fresh pairing code of the phone server running for this user\n"
                  "(\"pairing code: NNNNNN\"). Exit status 0, 1 when none runs.\n"}},
        {"help", {"help [COMMAND]", "Prints the usage, or the help of one command.\n"}},
    };
    // The map is never changed once built and is handed out as const, so callers can read it at
    // the same time without a lock.
    return helps;
}

} // namespace

// Puts a heading before one block for each listed command, made of its synopsis only. The first
// block is two spaces, "catalogue PATH" and a newline. The details are left to CommandHelp, which
// keeps the usage short.
QString CliUsage()
{
    // The second line starts with seven spaces, the width of "usage: ", so that the program's name
    // stands in the same column on both lines.
    QString text = QStringLiteral("usage: nokra-cli COMMAND [ARGS]\n"
                                  "       nokra-cli --help | --version | help COMMAND\n"
                                  "commands:\n");
    // The order is written out because the map would give the names alphabetically, with help
    // fourth instead of last. at() throws std::out_of_range for a name without an entry, so a name
    // added here needs one in Helps() too; an entry not named here still answers CommandHelp but
    // is missing from the usage. Each newline inside a synopsis gets two more spaces: render's
    // second line has seven of its own and comes out with nine, still under its first option.
    for (const char* name : {"catalogue", "ephemeris", "today", "places", "find", "render", "orbits", "list", "plan",
                             "scope", "scope-sim", "serve", "pair", "help"})
        text += QStringLiteral("  ") + QString::fromUtf8(Helps().at(name).synopsis).replace('\n', "\n  ") + '\n';
    // The last block has already ended the text with a newline, so whoever prints it need not add
    // one.
    return text;
}

// The name has to match a key whole and in the same case: "Find" and "fin" both give the empty
// text. For "pair" the result is "usage: nokra-cli pair", an empty line and then the details.
QString CommandHelp(const QString& command)
{
    // The name may be anything that was typed, so it is looked up with find(): at() would throw
    // for an unknown one, and operator[] cannot be used on a constant map.
    const auto it = Helps().find(command);
    // A found command's text begins with "usage:", so the empty string stands for an unknown
    // command alone and a caller can test for it with isEmpty().
    if (it == Helps().end())
        return {};
    // The first of the two newlines ends the synopsis and the second leaves an empty line before
    // the details. Newlines inside the synopsis stay as they are, without the extra indent that
    // CliUsage gives them.
    return QStringLiteral("usage: nokra-cli ") + QString::fromUtf8(it->second.synopsis) + "\n\n"
           + QString::fromUtf8(it->second.details);
}

} // namespace nokra
