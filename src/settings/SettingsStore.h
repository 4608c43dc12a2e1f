#pragma once

#include "settings/ViewSettings.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace nokra {

class Profile;

// How a value is stored and read back: an int verbatim; a flag written as 1
// or 0 and read as set only for exactly 1; a flag read as set for any
// non-zero value; a text.
enum class SettingKind { Int, Flag, FlagNonZero, String };

// One key of the view's settings table.
struct SettingEntry {
    const char* section;
    const char* key;
    SettingKind kind;
    int defaultInt;
    const char* defaultText; // UTF-8, for String
    std::variant<std::monostate, int ViewSettings::*, bool ViewSettings::*, QString ViewSettings::*> field;
    bool saved; // written by SaveSettings()
    bool gated; // read only when SCREEN/END is set
    // The range of an Int value: what its option dialog allows, or what its
    // drawing can serve where no dialog sets it. A stored value outside it
    // is read as the default.
    int minInt = 0;
    int maxInt = 1;
    bool IsColourTable() const { return std::holds_alternative<std::monostate>(field); }
};

// The settings table in the order the view reads it; one entry stands for
// the 48 colours USR_CLR/CLR00..CLR47.
const std::vector<SettingEntry>& SettingsTable();

// Reads every key in table order. The screen keys are read only when
// SCREEN/END is set (exactly 1); otherwise they get the start values (south,
// all-sky chart, no grids, normal height, no offset).
ViewSettings LoadViewSettings(const Profile& profile);

// Writes every saved key, and OPTION3/FULL_SCREEN and SETTING/SELECT.
void SaveViewSettings(Profile& profile, const ViewSettings& settings);

// The colour dialog's cancel: every slot from the store, with its built-in
// colour as default.
void ReloadColours(const Profile& profile, ViewSettings& settings);
// The colour dialog's "Initialize": every slot to its built-in colour, stored.
void ResetColours(Profile& profile, ViewSettings& settings);

// The SUPERZOOMSAVE keys, written when the view is destroyed.
void SaveZoomState(Profile& profile, const ViewSettings& settings);

// Applies "SECTION/KEY=VALUE" to settings by the key's read rule (for headless
// rendering); nothing and an error text when the key is unknown or the value
// malformed.
bool ApplySettingOverride(ViewSettings& settings, const QString& assignment, QString& error);

// Whether an Int value is one the setting can take (its range, and for
// VIEW/STATUS one of the screen modes).
bool IntSettingAllowed(const SettingEntry& entry, int value);

} // namespace nokra
