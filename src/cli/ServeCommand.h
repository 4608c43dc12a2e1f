#pragma once

#include "cli/CliCommand.h"

#include <QStringList>
#include <QTextStream>

namespace nokra {

// nokra-cli serve [--listen ADDRESS:PORT] [--tls] [--data nokra.dat]
// [--practice | --port PATH|HOST:PORT | --indi HOST:PORT --device NAME]:
// [--lx200 ADDRESS:PORT] [--alpaca ADDRESS:PORT] [--allow NETS]: the phone
// remote, and on request the telescope for LX200 and ASCOM Alpaca clients,
// headless, until SIGINT or SIGTERM (exit status 0). It
// prints "url: ..." and "pairing code: NNNNNN" when it listens, and each
// new code after a pairing. Exit status 2 for bad arguments, a port that is
// taken, an address that is not this machine's or no catalogue.
int RunServeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

extern const CliHelp kServeHelp;

} // namespace nokra
