/*
 * Asks the running phone server for a fresh code through AskFreshPairingCode and prints it.
 */
#include "cli/PairCommand.h"

#include "remote/PairingChannel.h"

namespace nokra {
namespace {

constexpr int kBadArguments = 2;

} // namespace

const CliHelp kPairHelp{"pair", "Prints a fresh pairing code of the phone server running for this user\n"
                                "(\"pairing code: NNNNNN\"). Exit status 0, 1 when none runs.\n"};

int RunPairCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Arguments are refused before the server is asked, so a mistyped call requests no code.
    if (!arguments.isEmpty()) {
        err << "nokra-cli pair: takes no arguments\n";
        return kBadArguments;
    }
    QString error;
    const std::optional<QString> code = AskFreshPairingCode(error);
    // No code means status 1, with the reason that the call left in error.
    if (!code) {
        err << "nokra-cli pair: " << error << "\n";
        return 1;
    }
    out << "pairing code: " << *code << "\n";
    return 0;
}

} // namespace nokra
