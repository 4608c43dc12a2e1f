/*
 * Builds the one table of commands on first use and looks numbers up in it by a linear search over
 * the rows. Execute asks the row's update rule before running it, while Perform, meant for
 * handlers that call other handlers, skips that rule. Both return false when no handler ran.
 */
#include "commands/CommandTable.h"

#include "commands/FrameCommands.h"
#include "commands/ViewCommands.h"
#include "platform/UiLanguage.h"

#include <algorithm>

namespace nokra {

const CommandTable& CommandTable::Standard()
{
    static const CommandTable table = [] {
        CommandTable t;
        AddViewCommands(t);
        AddFrameCommands(t);
        return t;
    }();
    return table;
}

QString CommandRow::ShownText() const { return TranslatedText("Command", DisplayText()); }

QString CommandRow::ShownLabel() const { return TranslatedText("Command", label); }

bool CommandTable::Add(CommandRow row)
{
    // Counted before the duplicate check, so a refused row widens the gap to rows_.size() that
    // Refused returns.
    ++added_;
    if (Find(row.id) != nullptr)
        return false;
    rows_.push_back(std::move(row));
    return true;
}

bool CommandTable::Perform(CommandHost& host, int id)
{
    const CommandRow* row = Standard().Find(id);
    if (row == nullptr || !row->run)
        return false;
    row->run(host);
    return true;
}

const CommandRow* CommandTable::Find(int id) const
{
    auto it = std::find_if(rows_.begin(), rows_.end(), [id](const CommandRow& r) { return r.id == id; });
    // The pointer aims into rows_, so it must not be kept across an Add, which can move the rows.
    return it == rows_.end() ? nullptr : &*it;
}

bool CommandTable::Execute(int id, CommandHost& host) const
{
    const CommandRow* row = Find(id);
    if (!row || !row->run || !row->Ui(host).enabled)
        return false;
    row->run(host);
    return true;
}

std::vector<int> CommandTable::CheckedCommands(const CommandHost& host) const
{
    std::vector<int> ids;
    for (const CommandRow& row : rows_)
        if (row.Ui(host).checked.value_or(false))
            ids.push_back(row.id);
    return ids;
}

} // namespace nokra
