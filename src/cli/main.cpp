// nokra-cli: the planetarium's engine without a window.
#include "cli/CatalogueCommand.h"
#include "cli/EphemerisCommand.h"
#include "cli/FindCommand.h"
#include "cli/HelpTexts.h"
#include "cli/ListCommand.h"
#include "cli/OrbitsCommand.h"
#include "cli/PlacesCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ScopeCommand.h"
#include "cli/ServeCommand.h"
#include "platform/BrokenPipes.h"
#include "platform/UiLanguage.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    nokra::IgnoreBrokenPipes();
    // Frames are drawn without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    nokra::InstallTranslations(application);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        err << nokra::CliUsage();
        return 2;
    }
    const QString command = arguments.takeFirst();
    if (command == "--help" || command == "-h" || (command == "help" && arguments.isEmpty())) {
        out << nokra::CliUsage();
        return 0;
    }
    if (command == "--version") {
        out << "nokra-cli " << NOKRA_VERSION << "\n";
        return 0;
    }
    if (command == "help") {
        const QString help = nokra::CommandHelp(arguments.first());
        if (help.isEmpty()) {
            err << "nokra-cli: no such command: " << arguments.first() << "\n" << nokra::CliUsage();
            return 2;
        }
        out << help;
        return 0;
    }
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
    if (command == "find")
        return nokra::RunFindCommand(arguments, out, err);
    if (command == "places")
        return nokra::RunPlacesCommand(arguments, out, err);
    if (command == "render")
        return nokra::RunRenderCommand(arguments, out, err);
    if (command == "list")
        return nokra::RunListCommand(arguments, out, err);
    if (command == "plan")
        return nokra::RunPlanCommand(arguments, out, err);
    if (command == "serve")
        return nokra::RunServeCommand(arguments, out, err);
    if (command == "pair")
        return nokra::RunPairCommand(arguments, out, err);
    if (command == "orbits")
        return nokra::RunOrbitsCommand(arguments, out, err);
    err << "nokra-cli: unknown command: " << command << "\n" << nokra::CliUsage();
    return 2;
}
