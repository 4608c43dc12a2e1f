#pragma once

#include <QString>

#include <vector>

namespace nokra {

// A menu as data, as a menu resource holds it: an entry is a command (id and
// text), a separator (id 0, no children) or a popup (id 0 with children).
struct MenuEntry {
    int id = 0;
    QString text;
    std::vector<MenuEntry> children;
    bool IsSeparator() const { return id == 0 && children.empty(); }
    bool IsPopup() const { return !children.empty(); }
};

// Short builders for the menu tables.
namespace menu {

inline MenuEntry Item(int id, const char* text) { return MenuEntry{id, QString::fromUtf8(text), {}}; }
inline MenuEntry Separator() { return MenuEntry{}; }
inline MenuEntry Popup(const char* text, std::vector<MenuEntry> items)
{
    return MenuEntry{0, QString::fromUtf8(text), std::move(items)};
}

// Appends the command numbers of entries, popups included, in menu order.
inline void CollectCommands(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& e : entries) {
        if (e.IsPopup())
            CollectCommands(e.children, ids);
        else if (!e.IsSeparator())
            ids.push_back(e.id);
    }
}

} // namespace menu
} // namespace nokra
