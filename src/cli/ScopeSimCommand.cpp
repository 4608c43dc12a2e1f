/*
 * Runs a practice telescope that other programs reach through a TCP port or a pseudo-terminal. The
 * options are checked first, then the simulator opens its port and starts serving, its port name
 * is printed, and the calling thread sleeps until SIGINT or SIGTERM. A failure before serving
 * starts ends with status 2.
 */
#include "cli/ScopeSimCommand.h"

#include "cli/Arguments.h"
#include "telescope/ScopeSimulator.h"

#include <csignal>

namespace nokra {
namespace {

constexpr int kBadArguments = 2;

} // namespace

const CliHelp kScopeSimHelp{"scope-sim [--link PATH] [--tcp PORT] [--slew-rate DEG]",
                            "Starts a practice telescope on a pseudo-terminal (PATH becomes a link to it)\n"
                            "or on a TCP port, prints its path or address, and serves until interrupted.\n"};

int RunScopeSimCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QString error;
    const auto options = ParseOptions(arguments, {"--link", "--tcp", "--slew-rate"}, error);
    std::optional<int> tcp;
    std::optional<double> rate = 3.0;
    if (options && options->count("--tcp"))
        tcp = ParseInt(options->at("--tcp"), 0, 65535, error);
    if (options && options->count("--slew-rate"))
        rate = ParseNumber(options->at("--slew-rate"), 0.1, 1000.0, error);
    // A valid --tcp together with --link leaves error empty, which is how the message below tells
    // that case from a value that did not parse.
    if (!options || (options->count("--tcp") && !tcp) || !rate || (tcp && options->count("--link"))) {
        err << "nokra-cli scope-sim: " << (error.isEmpty() ? "--link and --tcp exclude each other" : error) << "\n";
        return kBadArguments;
    }
    ScopeSimulator::Options simOptions;
    simOptions.slewDegPerSecond = *rate;
    ScopeSimulator simulator(simOptions);
    const bool opened =
        tcp ? simulator.ListenTcp(*tcp, error)
            : simulator.OpenPseudoTerminal(options->count("--link") ? options->at("--link") : QString(), error);
    if (!opened) {
        err << "nokra-cli scope-sim: " << error << "\n";
        return kBadArguments;
    }
    // Serve on a thread of its own; this one waits for the end signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before Start so that the simulator's thread inherits the mask; otherwise SIGINT
    // would kill the process before Stop runs. A signal that comes early stays pending and sigwait
    // returns at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    simulator.Start();
    out << simulator.PortName() << "\n";
    out.flush();
    int received = 0;
    sigwait(&stopSignals, &received);
    simulator.Stop();
    return 0;
}

} // namespace nokra
