// nokra-cli: the planetarium's engine without a window.
#include "cli/CatalogueCommand.h"
#include "cli/EphemerisCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ScopeCommand.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr const char* kUsage = "usage: nokra-cli COMMAND [ARGS]\n"
                               "commands:\n"
                               "  catalogue PATH   load a catalogue file and print its counts as JSON\n"
                               "  ephemeris --utc YYYY-MM-DDTHH:MM:SS [--lon D:M] [--lat D:M]\n"
                               "                   places of the Sun, Moon and planets as JSON\n"
                               "  today --date YYYY-MM-DD [--lon D:M] [--lat D:M] [--tz H]\n"
                               "                   the day's rise, transit and set times\n"
                               "  render --out FILE.png --size WxH --local YYYY-MM-DDTHH:MM:SS [--tz H]\n"
                               "         [--lon D:M] [--lat D:M] [--mode 0|1|2|11|21|22]\n"
                               "         [--set SECTION/KEY=VALUE]... [--data nokra.dat]\n"
                               "                   draw one frame into a PNG\n"
                               "  scope --port PATH|HOST:PORT COMMAND [OPTIONS]\n"
                               "                   drive an LX200 telescope:\n"
                               "                   init --local YYYY-MM-DDTHH:MM:SS [--tz H] [--lon D:M] [--lat D:M]\n"
                               "                   goto --ra DEG --dec DEG [--epoch date|j2000] [--wait SECONDS]\n"
                               "                   position [--epoch date|j2000]\n"
                               "                   move n|s|e|w [--ms N]   speed 0..3   stop\n"
                               "  scope-sim [--link PATH] [--tcp PORT] [--slew-rate DEG]\n"
                               "                   a practice telescope; prints its port\n";

} // namespace

int main(int argc, char** argv)
{
    // Frames are drawn without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        err << kUsage;
        return 2;
    }
    const QString command = arguments.takeFirst();
    if (command == "catalogue")
        return nokra::RunCatalogueCommand(arguments, out, err);
    if (command == "ephemeris")
        return nokra::RunEphemerisCommand(arguments, out, err);
    if (command == "today")
        return nokra::RunTodayCommand(arguments, out, err);
    if (command == "scope")
        return nokra::RunScopeCommand(arguments, out, err);
    if (command == "scope-sim")
        return nokra::RunScopeSimCommand(arguments, out, err);
    if (command == "render")
        return nokra::RunRenderCommand(arguments, out, err);
    err << "nokra-cli: unknown command: " << command << "\n" << kUsage;
    return 2;
}
