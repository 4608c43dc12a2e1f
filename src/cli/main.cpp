// nokra-cli: the planetarium's engine without a window. Its commands are
// the rows of the command table (cli/CliCommands.cpp).
#include "cli/CliCommand.h"
#include "cli/HelpCommand.h"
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
    if (command == "--help" || command == "-h") {
        out << nokra::CliUsage();
        return 0;
    }
    if (command == "--version") {
        out << "nokra-cli " << NOKRA_VERSION << "\n";
        return 0;
    }
    if (const nokra::CliCommand* found = nokra::FindCliCommand(command))
        return found->run(arguments, out, err);
    err << "nokra-cli: unknown command: " << command << "\n" << nokra::CliUsage();
    return 2;
}
