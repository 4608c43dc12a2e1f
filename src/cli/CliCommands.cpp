// nokra-cli's command table: a command is one row here and one file of its
// own, which holds its help and what it runs.
#include "cli/CatalogueCommand.h"
#include "cli/CliCommand.h"
#include "cli/EphemerisCommand.h"
#include "cli/FindCommand.h"
#include "cli/HelpCommand.h"
#include "cli/ListCommand.h"
#include "cli/OrbitsCommand.h"
#include "cli/PairCommand.h"
#include "cli/PlacesCommand.h"
#include "cli/PlanCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ScopeCommand.h"
#include "cli/ScopeSimCommand.h"
#include "cli/ServeCommand.h"
#include "cli/TodayCommand.h"

#include <algorithm>

namespace nokra {

// The table is built on the first call and lives until the program ends, so references and
// pointers to its rows stay valid.
const std::vector<CliCommand>& CliCommands()
{
    // clang-format off
    static const std::vector<CliCommand> commands{
        {"catalogue", &kCatalogueHelp, RunCatalogueCommand},
        {"ephemeris", &kEphemerisHelp, RunEphemerisCommand},
        {"today",     &kTodayHelp,     RunTodayCommand},
        {"places",    &kPlacesHelp,    RunPlacesCommand},
        {"find",      &kFindHelp,      RunFindCommand},
        {"render",    &kRenderHelp,    RunRenderCommand},
        {"orbits",    &kOrbitsHelp,    RunOrbitsCommand},
        {"list",      &kListHelp,      RunListCommand},
        {"plan",      &kPlanHelp,      RunPlanCommand},
        {"scope",     &kScopeHelp,     RunScopeCommand},
        {"scope-sim", &kScopeSimHelp,  RunScopeSimCommand},
        {"serve",     &kServeHelp,     RunServeCommand},
        {"pair",      &kPairHelp,      RunPairCommand},
        {"help",      &kHelpHelp,      RunHelpCommand},
    };
    // clang-format on
    return commands;
}

// Compares the whole name, case included: "find" has a row, "Find" and "fin" give null. The search
// goes row by row, so if two rows shared a name the earlier one would win.
const CliCommand* FindCliCommand(const QString& name)
{
    const std::vector<CliCommand>& commands = CliCommands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&name](const CliCommand& command) { return name == QLatin1String(command.name); });
    // Points into the static table, so the caller must not delete it and may keep it. The end
    // iterator names no row and must not be dereferenced, hence the test first.
    return found != commands.end() ? &*found : nullptr;
}

} // namespace nokra
