#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace nokra {

class CommandHost;

// What an update rule shows for a command: enabled or greyed, a check mark
// (none when the rule says nothing of it) and a replacement text.
struct CommandUi {
    bool enabled = true;
    std::optional<bool> checked;
    std::optional<QString> text;
};

// One command: its number, its text on the main menu (or on the popup or
// tool bar that carries it), its label in the string table, what it does and
// how its menu item and tool button look.
struct CommandRow {
    int id = 0;
    QString text;
    QString label;
    std::function<void(CommandHost&)> run;
    std::function<CommandUi(const CommandHost&)> update; // empty: always enabled, no check

    CommandUi Ui(const CommandHost& host) const { return update ? update(host) : CommandUi{}; }
    // The text to show: the tool tip of a button, the item of a menu.
    QString DisplayText() const { return text.isEmpty() ? label : text; }
    // The display text and the label in the language the window shows.
    QString ShownText() const;
    QString ShownLabel() const;
};

// The single table that binds every command number to its handler and its
// update rule. Menus, tool bars, the keyboard and the remote control all
// look a number up here, so they can never disagree.
class CommandTable {
public:
    // The view's commands and the main window's own.
    static const CommandTable& Standard();

    // Adds a row; false, keeping the row it has, for a number already there.
    bool Add(CommandRow row);
    const CommandRow* Find(int id) const;
    const std::vector<CommandRow>& Rows() const { return rows_; }
    // How many rows Add refused for a number the table had.
    std::size_t Refused() const { return added_ - rows_.size(); }

    // Runs a standard command's handler as another handler calls it, with no
    // update rule consulted (the device's handlers call each other so);
    // false for a number without a handler.
    static bool Perform(CommandHost& host, int id);

    // Runs a command when it exists and its update rule enables it; false
    // otherwise.
    bool Execute(int id, CommandHost& host) const;
    // The numbers of the commands whose update rule shows a check mark now.
    std::vector<int> CheckedCommands(const CommandHost& host) const;

private:
    std::vector<CommandRow> rows_;
    std::size_t added_ = 0; // rows offered, refused ones included
};

} // namespace nokra
