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

void CommandTable::Add(CommandRow row)
{
    auto same = std::find_if(rows_.begin(), rows_.end(), [&](const CommandRow& r) { return r.id == row.id; });
    if (same != rows_.end())
        *same = std::move(row);
    else
        rows_.push_back(std::move(row));
}

void CommandTable::Perform(CommandHost& host, int id) { Standard().Find(id)->run(host); }

const CommandRow* CommandTable::Find(int id) const
{
    auto it = std::find_if(rows_.begin(), rows_.end(), [id](const CommandRow& r) { return r.id == id; });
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
