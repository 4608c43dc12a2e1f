/*
 * Moves the view's options between a Profile and a ViewSettings, driven by one table that names
 * each key, its kind, its default and the member it fills. ReadEntry and WriteEntry do the work
 * for a single table row, and loading, saving and reloading colours are built on them. Row order
 * matters when loading, because the value of SCREEN/END decides whether the gated rows after it
 * are read. Text overrides walk the same table and change only the settings in memory. Number
 * ranges are checked on reading and on overriding, not on writing.
 */
#include "settings/SettingsStore.h"

#include "platform/Profile.h"
#include "settings/ColourTable.h"
#include "settings/PlaceTime.h"

namespace nokra {
namespace {

// The row that stands for all colour slots. Its empty field is what IsColourTable() tests, and no
// member pointer can be taken from it. The default and range given here are not used by ReadEntry
// or SetUserColour: they take BuiltInColour(slot) and a limit of 0xFFFFFF written out in each, so
// changing the range here alone has no effect on them.
SettingEntry ColourTableEntry()
{
    return {"USR_CLR", "CLR%02d", SettingKind::Int, 0, nullptr, {}, true, false, 0, 0xFFFFFF};
}

// Pads the slot to two digits, so slot 7 gives "CLR07" and slot 47 gives "CLR47". Reading and
// writing both build the key here, which keeps them on the same names.
QString ColourKey(int slot) { return QString::asprintf("CLR%02d", slot); }

// Returns the number unchecked; ReadEntry applies the range or the flag rule afterwards.
int ReadInt(const Profile& profile, const SettingEntry& e)
{
    return profile.GetProfileInt(e.section, e.key, e.defaultInt);
}

// Fills the member or the colour array that one row describes. The row's kind must agree with the
// member type held in its field: std::get throws std::bad_variant_access when an Int row points at
// a bool, for example.
void ReadEntry(const Profile& profile, const SettingEntry& e, ViewSettings& s)
{
    // Must come before the switch. The colour row has kind Int but no member pointer, so the Int
    // case would throw on it.
    if (e.IsColourTable()) {
        for (int slot = 0; slot < kUserColourSlots; ++slot) {
            const int builtIn = static_cast<int>(BuiltInColour(slot));
            const int value = profile.GetProfileInt("USR_CLR", ColourKey(slot), builtIn);
            // A colour is a 24-bit value; anything else is read as the slot's own.
            s.m_userColors[static_cast<std::size_t>(slot)] =
                static_cast<Colour>(value >= 0 && value <= 0xFFFFFF ? value : builtIn);
        }
        return;
    }
    switch (e.kind) {
    case SettingKind::Int: {
        const int value = ReadInt(profile, e);
        // A value out of range is replaced by the default, not moved to the nearest limit:
        // FONT/SIZE=500 gives 75, not 400.
        s.*std::get<int ViewSettings::*>(e.field) = IntSettingAllowed(e, value) ? value : e.defaultInt;
        break;
    }
    // The default passes through the same comparison, so a defaultInt of 1 means set. A stored 2
    // reads as not set here, but as set in the FlagNonZero case below.
    case SettingKind::Flag: s.*std::get<bool ViewSettings::*>(e.field) = ReadInt(profile, e) == 1; break;
    case SettingKind::FlagNonZero: s.*std::get<bool ViewSettings::*>(e.field) = ReadInt(profile, e) != 0; break;
    case SettingKind::String:
        // The table holds its default texts as UTF-8 bytes, hence the conversion. Texts have no
        // check at this point; LoadViewSettings examines the zone name once all rows are read.
        s.*std::get<QString ViewSettings::*>(e.field) =
            profile.GetProfileString(e.section, e.key, QString::fromUtf8(e.defaultText));
        break;
    }
}

// The counterpart of ReadEntry, with the same need for kind and field to agree. Values go out as
// they stand, so an Int outside its range is stored and only turned into the default at the next
// load.
void WriteEntry(Profile& profile, const SettingEntry& e, const ViewSettings& s)
{
    // As in ReadEntry, the colour row has to be caught before the switch asks for a member pointer
    // it does not have.
    if (e.IsColourTable()) {
        for (int slot = 0; slot < kUserColourSlots; ++slot)
            profile.WriteProfileInt("USR_CLR", ColourKey(slot),
                                    static_cast<int>(s.m_userColors[static_cast<std::size_t>(slot)]));
        return;
    }
    switch (e.kind) {
    case SettingKind::Int: profile.WriteProfileInt(e.section, e.key, s.*std::get<int ViewSettings::*>(e.field)); break;
    // Both flag kinds are written alike. A FlagNonZero read from a stored 5 therefore goes back as
    // 1, which either read rule takes as set.
    case SettingKind::Flag:
    case SettingKind::FlagNonZero:
        profile.WriteProfileInt(e.section, e.key, s.*std::get<bool ViewSettings::*>(e.field) ? 1 : 0);
        break;
    case SettingKind::String:
        profile.WriteProfileString(e.section, e.key, s.*std::get<QString ViewSettings::*>(e.field));
        break;
    }
}

} // namespace

// Shared by ReadEntry and SetNumberSetting, so a stored number and an override are held to the
// same limits. Both ends of the range are allowed.
bool IntSettingAllowed(const SettingEntry& e, int value)
{
    if (value < e.minInt || value > e.maxInt)
        return false;
    // The range 0 to 22 of this key has gaps: 3 or 12 passes the test above but is no screen mode.
    // The string_view wrappers compare the text; comparing the const char pointers directly would
    // compare addresses.
    if (std::string_view(e.section) == "VIEW" && std::string_view(e.key) == "STATUS")
        return value == 0 || value == 1 || value == 2 || value == 11 || value == 21 || value == 22;
    return true;
}

// Built once, on the first call, and shared by every caller afterwards. SCREEN/END must stay ahead
// of every gated row, since LoadViewSettings tests the gate only for rows after it. Flag rows
// leave out the range because only Int rows are checked against it. Defaults also exist as member
// initialisers in ViewSettings, and a change usually belongs in both. VIEW/STATUS differs between
// them: the member starts at 0, which stands while the gate is closed, while the row's 1 applies
// when the key is read but missing or not allowed.
const std::vector<SettingEntry>& SettingsTable()
{
    // clang-format off
    static const std::vector<SettingEntry> kTable = {
    {"ZOOMINVIEW", "THISPOINT", SettingKind::Int, 500, nullptr, &ViewSettings::m_zoomThisPoint, true, false, 30, 900},
    {"ZOOMINVIEW", "MAG", SettingKind::Int, 6, nullptr, &ViewSettings::m_zoomMag, true, false, 1, 7},
    {"ZOOMINVIEW", "SHIFT", SettingKind::Int, -40, nullptr, &ViewSettings::m_zoomShift, true, false, -100, 100},
    {"ZOOMINVIEW", "UPTO", SettingKind::Int, 400, nullptr, &ViewSettings::m_zoomUpTo, true, false, 100, 901},
    {"KOUGAI", "REDUCE", SettingKind::Int, 0, nullptr, &ViewSettings::m_reduce, true, false, 0, 20},
    {"BACKPAINT", "GRADATION", SettingKind::Int, 1, nullptr, &ViewSettings::m_gradation, true, false, 0, 1},
    {"SHOW", "MILKEY", SettingKind::Int, 0, nullptr, &ViewSettings::m_milkyWay, false, false, 0, 1},
    {"MEMORY", "SEIZE_FILES", SettingKind::FlagNonZero, 0, nullptr, &ViewSettings::m_seizeFiles, true, false},
    {"REDSCR", "NO_REDBACK", SettingKind::Int, 1, nullptr, &ViewSettings::m_noRedBack, true, false, 0, 1},
    {"TAPFONT", "ENLARGE", SettingKind::Int, 0, nullptr, &ViewSettings::m_tapFontEnlarge, true, false, 0, 1},
    {"ANIME", "DAY", SettingKind::Int, 0, nullptr, &ViewSettings::m_animDay, false, false, 0, 365},
    {"ANIME", "HOUR", SettingKind::Int, 0, nullptr, &ViewSettings::m_animHour, false, false, 0, 23},
    {"ANIME", "MIN", SettingKind::Int, 3, nullptr, &ViewSettings::m_animMin, false, false, 0, 59},
    {"ANIME", "SEC", SettingKind::Int, 0, nullptr, &ViewSettings::m_animSec, false, false, 0, 59},
    {"SUPERZOOMSAVE", "DIRECT", SettingKind::Int, 3, nullptr, &ViewSettings::m_zoomSavedDirection, false, false, 0, 3},
    {"SUPERZOOMSAVE", "DIRECTS", SettingKind::Int, 3, nullptr, &ViewSettings::m_zoomSavedOffset, false, false, 0, 89},
    {"SUPERZOOMSAVE", "ZOOMING", SettingKind::Int, 50, nullptr, &ViewSettings::m_zoomFactor, false, false, 30, 900},
    {"SUPERZOOMSAVE", "HEIGHT", SettingKind::Int, 45, nullptr, &ViewSettings::m_zoomHeight, false, false, -90, 90},
    {"SUPERZOOMSAVE", "DEEP", SettingKind::Int, 900, nullptr, &ViewSettings::m_zoomDeep, false, false, 900, 36000},
    {"SETTING", "POPUPTS", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popupTs, true, false},
    {"OPTION3", "USR_TAP_TEXT", SettingKind::Int, 1, nullptr, &ViewSettings::m_userTapText, true, false, 0, 1},
    {"OPTION3", "TS_CTRL", SettingKind::Int, 0, nullptr, &ViewSettings::m_telescopeControl, true, false, 0, 1},
    {"CUR_SET", "ACTION_FUNC", SettingKind::Int, 0, nullptr, &ViewSettings::m_actionFunc, true, false, 0, 2},
    {"OPTION3", "MIGORO_NOA", SettingKind::Int, 0, nullptr, &ViewSettings::m_migoroNoa, true, false, 0, 1},
    {"OPTION3", "QUICK_MOON_COLOR", SettingKind::Int, 1, nullptr, &ViewSettings::m_quickMoonColor, true, false, 0, 1},
    {"OPTION2", "ZOOM_TAP_FOCUS", SettingKind::Int, 0, nullptr, &ViewSettings::m_zoomTapFocus, true, false, 0, 1},
    {"OPTION2", "AUTO_ENTER", SettingKind::Int, 1, nullptr, &ViewSettings::m_autoEnter, true, false, 0, 1},
    {"OPTION2", "PLANET_JPEG", SettingKind::Int, 0, nullptr, &ViewSettings::m_planetJpeg, true, false, 0, 1},
    {"OPTION2", "REAL_MOON", SettingKind::Int, 0, nullptr, &ViewSettings::m_realMoon, true, false, 0, 1},
    {"OPTION2", "NO_PLANET", SettingKind::Int, 0, nullptr, &ViewSettings::m_noPlanet, true, false, 0, 1},
    {"OPTION2", "NO_SUN", SettingKind::Int, 0, nullptr, &ViewSettings::m_noSun, true, false, 0, 1},
    {"OPTION2", "NO_KANSOKU", SettingKind::Int, 0, nullptr, &ViewSettings::m_noKansoku, true, false, 0, 1},
    {"OPTION2", "QUICK_MAG2", SettingKind::Int, 0, nullptr, &ViewSettings::m_quickMag2, true, false, 0, 1},
    {"OPTION2", "SEIZAE_NOT_QUICK", SettingKind::Int, 0, nullptr, &ViewSettings::m_seizaeNotQuick, true, false, 0, 1},
    {"BRSTAR", "NAME", SettingKind::Int, 0, nullptr, &ViewSettings::m_brightStarNames, true, false, 0, 1},
    {"MESSIE", "NUMBER", SettingKind::Int, 0, nullptr, &ViewSettings::m_messierNumbers, true, false, 0, 1},
    {"ZOOM", "MARK", SettingKind::Int, 1, nullptr, &ViewSettings::m_zoomMark, true, false, 0, 1},
    {"TOUEI", "SUIHEI", SettingKind::Int, 0, nullptr, &ViewSettings::m_horizontalMode, true, false, 0, 1},
    {"CURSOR", "HANTEN", SettingKind::Int, 0, nullptr, &ViewSettings::m_cursorReverse, true, false, 0, 1},
    {"FONT", "SIZE", SettingKind::Int, 75, nullptr, &ViewSettings::m_fontSize, true, false, 30, 400},
    {"COLOR", "ALLRED", SettingKind::Flag, 0, nullptr, &ViewSettings::m_allRed, true, false},
    {"DC", "STRETCHBLT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_stretchBlt, true, false},
    {"MESSIE", "ENABLE_JPEG", SettingKind::Flag, 0, nullptr, &ViewSettings::m_messierJpeg, true, false},
    {"ADIN", "ENABLE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_addInEnable, true, false},
    {"TAPREG", "ENABLE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_tapRegEnable, true, false},
    {"ZOOM", "NONORMAL", SettingKind::Flag, 0, nullptr, &ViewSettings::m_zoomNoNormal, true, false},
    {"ACTION", "MENU", SettingKind::Flag, 0, nullptr, &ViewSettings::m_actionMenu, true, false},
    {"TAP", "NODIR", SettingKind::Flag, 0, nullptr, &ViewSettings::m_tapNoDir, true, false},
    {"SCREEN", "END", SettingKind::Flag, 0, nullptr, &ViewSettings::m_screenEnd, true, false},
    {"VIEW", "STATUS", SettingKind::Int, 1, nullptr, &ViewSettings::m_screenMode, true, true, 0, 22},
    {"SCREEN", "PLA_NAME", SettingKind::Flag, 0, nullptr, &ViewSettings::m_planetNames, true, true},
    {"SCREEN", "SEKIDO_S", SettingKind::Flag, 0, nullptr, &ViewSettings::m_equatorGrid, true, true},
    {"SCREEN", "KOUDOU_S", SettingKind::Int, 0, nullptr, &ViewSettings::m_eclipticGrid, true, true, 0, 1},
    {"SCREEN", "GRAND_S", SettingKind::Flag, 0, nullptr, &ViewSettings::m_groundScale, true, true},
    {"SCREEN", "POLER2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_polar2, true, true},
    {"SCREEN", "ZOOM_H", SettingKind::Int, 0, nullptr, &ViewSettings::m_viewHeight, true, true, -1, 2},
    {"SCREEN", "HALF", SettingKind::Int, 0, nullptr, &ViewSettings::m_halfOffset, true, true, 0, 89},
    {"SETTING", "DIRECT", SettingKind::Int, 3, nullptr, &ViewSettings::m_direction, true, true, 0, 3},
    {"SEIZA", "LINE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constLines, true, false},
    {"SEIZA", "LINES", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constLinesSelected, true, false},
    {"ROTATE", "RIGHT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_rotateRight, true, false},
    ColourTableEntry(),
    {"PROC", "SANDCLOCK", SettingKind::Flag, 0, nullptr, &ViewSettings::m_sandClock, true, false},
    {"DIREC", "WIDE", SettingKind::Int, 13, nullptr, &ViewSettings::m_directWide, true, false, 1, 20},
    {"MAGN", "SHIFT", SettingKind::Int, 0, nullptr, &ViewSettings::m_magnShift, true, false, -50, 20},
    {"SEIZA", "PICT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showFigures, true, false},
    {"SEIZA", "PICT_SMART", SettingKind::Flag, 0, nullptr, &ViewSettings::m_pictSmart, true, false},
    {"SEIZA", "NAME_SMART", SettingKind::Flag, 0, nullptr, &ViewSettings::m_nameSmart, true, false},
    {"SETTING", "POPUP", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popup, true, false},
    {"SETTING", "POPUP2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popup2, true, false},
    {"SETTING", "MESIE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showMessier, true, false},
    {"SETTING", "BW", SettingKind::Flag, 0, nullptr, &ViewSettings::m_blackBack, true, false},
    {"SETTING", "WB", SettingKind::Flag, 0, nullptr, &ViewSettings::m_whiteBack, true, false},
    {"SETTING", "JISA", SettingKind::Int, 9, nullptr, &ViewSettings::m_timeZone, true, false, -12, 12},
    {"SETTING", "NOCOLOR", SettingKind::Flag, 0, nullptr, &ViewSettings::m_noColor, true, false},
    {"SETTING", "SUN", SettingKind::Flag, 0, nullptr, &ViewSettings::m_sunOption, true, false},
    {"SETTING", "MAGNIT", SettingKind::Int, 4, nullptr, &ViewSettings::m_magLimit, true, false, 1, 7},
    {"SETTING", "BRIGHT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright, true, false},
    {"SETTING", "BRIGHT1", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright1, true, false},
    {"SETTING", "BRIGHT2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright2, true, false},
    {"SETTING", "SEIZA", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constellationNames, true, false},
    {"SETTING", "REALTIME", SettingKind::Flag, 1, nullptr, &ViewSettings::m_realTime, true, false},
    {"SETTING", "MOVING", SettingKind::Flag, 0, nullptr, &ViewSettings::m_autoUpdate, true, false},
    {"LOCATION", "TOUKEI", SettingKind::Int, 139, nullptr, &ViewSettings::m_longDeg, true, false, -180, 180},
    {"LOCATION", "TOUKEIF", SettingKind::Int, 22, nullptr, &ViewSettings::m_longMin, true, false, -59, 59},
    {"LOCATION", "HOKUI", SettingKind::Int, 35, nullptr, &ViewSettings::m_latDeg, true, false, -90, 90},
    {"LOCATION", "HOKUIF", SettingKind::Int, 34, nullptr, &ViewSettings::m_latMin, true, false, -59, 59},
    {"LOCATION", "NAME", SettingKind::String, 0, "神奈川県相模原市", &ViewSettings::m_locationName, true, false},
    {"SETTING", "ZONE", SettingKind::String, 0, "", &ViewSettings::m_zone, true, false},
    {"EQUIPMENT", "FIELD", SettingKind::String, 0, "", &ViewSettings::m_fieldName, true, false},
    {"ZOOM", "ORIENTATION", SettingKind::Int, 0, nullptr, &ViewSettings::m_zoomOrientation, true, false, 0, 2},
    {"SETTING", "SHOW_POLER", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showPolar, true, false},
    {"MACHINE", "CURSORKEY", SettingKind::Flag, 0, nullptr, &ViewSettings::m_cursorKey, true, false},
    {"REMOTE", "ACCEPT_SITE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_acceptSite, true, false},
    {"DEEPSKY", "GALAXIES", SettingKind::Flag, 1, nullptr, &ViewSettings::m_deepGalaxies, true, false},
    {"DEEPSKY", "NEBULAE", SettingKind::Flag, 1, nullptr, &ViewSettings::m_deepNebulae, true, false},
    {"DEEPSKY", "PLANETARIES", SettingKind::Flag, 1, nullptr, &ViewSettings::m_deepPlanetaries, true, false},
    {"DEEPSKY", "CLUSTERS", SettingKind::Flag, 1, nullptr, &ViewSettings::m_deepClusters, true, false},
    {"DEEPSKY", "DARK", SettingKind::Flag, 0, nullptr, &ViewSettings::m_deepDark, true, false},
    {"DEEPSKY", "OTHERS", SettingKind::Flag, 1, nullptr, &ViewSettings::m_deepOthers, true, false},
    {"DEEPSKY", "SHIFT", SettingKind::Int, 0, nullptr, &ViewSettings::m_deepShift, true, false, -5, 5},
    {"TOUCH", "SCREEN", SettingKind::Int, 0, nullptr, &ViewSettings::m_touchScreen, true, false, 0, 2},
    };
    // clang-format on
    return kTable;
}

ViewSettings DefaultViewSettings()
{
    ViewSettings settings;
    // The member initialiser leaves every colour at zero, so the built-in ones have to be filled
    // in here.
    for (int slot = 0; slot < kUserColourSlots; ++slot)
        settings.m_userColors[static_cast<std::size_t>(slot)] = BuiltInColour(slot);
    return settings;
}

// Works in two passes over one index: rows up to SCREEN/END are read unconditionally, and the
// later ones depend on the flag just read. It starts from DefaultViewSettings() so that skipped
// rows and members without a row still hold a defined value.
ViewSettings LoadViewSettings(const Profile& profile)
{
    ViewSettings settings = DefaultViewSettings();
    const auto& table = SettingsTable();
    std::size_t i = 0;
    // Up to and including SCREEN/END.
    for (; i < table.size(); ++i) {
        // The row is read before it is compared, so m_screenEnd already holds the stored flag when
        // the loop stops.
        ReadEntry(profile, table[i], settings);
        if (std::string_view(table[i].section) == "SCREEN" && std::string_view(table[i].key) == "END")
            break;
    }
    // The break leaves i on SCREEN/END itself, and the increment steps past it so it is not read
    // twice. Without such a row, i would already be past the end and this loop would do nothing.
    for (++i; i < table.size(); ++i) {
        const SettingEntry& e = table[i];
        // With SCREEN/END stored as 0, a stored VIEW/STATUS of 11 is ignored and m_screenMode
        // stays 0. Rows that are not gated, such as SEIZA/LINE, are read either way.
        if (e.gated && !settings.m_screenEnd)
            continue; // the start values of DefaultViewSettings() stand
        ReadEntry(profile, e, settings);
    }
    // A stored zone that is not one of the system's names is dropped: the
    // place keeps its whole-hour offset.
    if (!settings.m_zone.isEmpty() && !IsKnownZone(settings.m_zone)) {
        qWarning("nokra: SETTING/ZONE: unknown time zone %s is dropped", qPrintable(settings.m_zone));
        // Only the copy in memory is cleared. The profile keeps the unknown name until the next
        // SaveViewSettings writes the cleared one.
        settings.m_zone.clear();
    }
    return settings;
}

// Rows with saved false are passed over: the SUPERZOOMSAVE keys are left to SaveZoomState, and
// SHOW/MILKEY and the ANIME keys are read at load but not written here. Gated rows are written
// whatever m_screenEnd holds, so after a load with the gate closed their start values replace what
// was stored.
void SaveViewSettings(Profile& profile, const ViewSettings& settings)
{
    for (const SettingEntry& e : SettingsTable())
        if (e.saved)
            WriteEntry(profile, e, settings);
    // These two have no row in the table, so the loop above does not reach them, and
    // ApplySettingOverride does not know them either.
    profile.WriteProfileInt("OPTION3", "FULL_SCREEN", settings.m_fullScreen);
    profile.WriteProfileInt("SETTING", "SELECT", settings.m_selectedConstOnly ? 1 : 0);
}

// Going through the single colour row leaves the other members of settings as they are, including
// changes not yet saved.
void ReloadColours(const Profile& profile, ViewSettings& settings) { ReadEntry(profile, ColourTableEntry(), settings); }

void ResetColours(Profile& profile, ViewSettings& settings)
{
    for (int slot = 0; slot < kUserColourSlots; ++slot)
        settings.m_userColors[static_cast<std::size_t>(slot)] = BuiltInColour(slot);
    // This stores every saved key, not just the colours, so other changes held in settings reach
    // the profile as well.
    SaveViewSettings(profile, settings);
}

// Writes the five keys whose rows are marked as not saved. LoadViewSettings reads them back
// through those rows, so their ranges apply then: a ZOOMING outside 30 to 900 comes back as 50.
void SaveZoomState(Profile& profile, const ViewSettings& settings)
{
    profile.WriteProfileInt("SUPERZOOMSAVE", "DIRECT", settings.m_zoomSavedDirection);
    profile.WriteProfileInt("SUPERZOOMSAVE", "DIRECTS", settings.m_zoomSavedOffset);
    profile.WriteProfileInt("SUPERZOOMSAVE", "ZOOMING", settings.m_zoomFactor);
    profile.WriteProfileInt("SUPERZOOMSAVE", "HEIGHT", settings.m_zoomHeight);
    profile.WriteProfileInt("SUPERZOOMSAVE", "DEEP", settings.m_zoomDeep);
}

namespace {

// A user colour slot "CLRnn" set to a number.
bool SetUserColour(ViewSettings& settings, const QString& key, int number, const QString& assignment, QString& error)
{
    bool ok = false;
    // Takes the digits after "CLR" as decimal, so "CLR08" is slot 8. "CLR48" and "CLR-1" do parse,
    // but fall outside the slots and are refused below, before they can index the array.
    const int slot = key.mid(3).toInt(&ok);
    if (!ok || slot < 0 || slot >= kUserColourSlots) {
        error = "no such colour slot: " + key;
        return false;
    }
    // Unlike ReadEntry, which falls back to the built-in colour, an override outside 24 bits is
    // refused and the slot keeps its colour.
    if (number < 0 || number > 0xFFFFFF) {
        error = "a colour must lie between 0 and 0xFFFFFF: " + assignment;
        return false;
    }
    settings.m_userColors[static_cast<std::size_t>(slot)] = static_cast<Colour>(number);
    return true;
}

// A number setting of the table, in its range.
bool SetNumberSetting(ViewSettings& settings, const SettingEntry& e, int number, const QString& assignment,
                      QString& error)
{
    // Only the two flag kinds get here besides Int, because the caller deals with String rows
    // first; a String row would make the std::get below throw.
    if (e.kind != SettingKind::Int) {
        // The same rules as in ReadEntry, and no number is refused: 5 clears SETTING/POPUPTS but
        // sets MEMORY/SEIZE_FILES.
        settings.*std::get<bool ViewSettings::*>(e.field) = e.kind == SettingKind::Flag ? number == 1 : number != 0;
        return true;
    }
    if (!IntSettingAllowed(e, number)) {
        // The user's text is put in last, so a "%3" or "%4" inside it is not taken for a
        // placeholder and replaced by a limit.
        error = QString("%1/%2 must lie between %3 and %4: %5")
                    .arg(e.section, e.key)
                    .arg(e.minInt)
                    .arg(e.maxInt)
                    .arg(assignment);
        // VIEW/STATUS is the only row in this section. The range text would mislead there, since 3
        // lies between 0 and 22 and is still refused.
        if (std::string_view(e.section) == "VIEW")
            error = "VIEW/STATUS must be a screen mode (0, 1, 2, 11, 21 or 22): " + assignment;
        return false;
    }
    settings.*std::get<int ViewSettings::*>(e.field) = number;
    return true;
}

} // namespace

// Finds the row for the key and hands the value to the setter for its kind. On failure settings is
// left unchanged and error is filled; on success error is not touched. The gate is not consulted,
// so a screen key can be set even while m_screenEnd is false.
bool ApplySettingOverride(ViewSettings& settings, const QString& assignment, QString& error)
{
    const qsizetype slash = assignment.indexOf('/');
    const qsizetype equals = assignment.indexOf('=');
    // Refuses a missing slash (-1), an empty section (0), a missing equals sign, one that stands
    // before the slash, and an empty key, where equals is exactly slash + 1.
    if (slash <= 0 || equals <= slash + 1) {
        error = "expected SECTION/KEY=VALUE: " + assignment;
        return false;
    }
    const QString section = assignment.left(slash);
    // For "ZOOM/MARK=1" the slash is at 4 and the equals sign at 9, so the key is the 4 characters
    // from 5 on. Both searches take the first match, so a value may itself contain slashes or
    // equals signs.
    const QString key = assignment.mid(slash + 1, equals - slash - 1);
    const QString value = assignment.mid(equals + 1);
    for (const SettingEntry& e : SettingsTable()) {
        // One row serves all slots, so a key such as "CLR07" is recognised by its shape;
        // SetUserColour then decides whether its digits name a slot.
        const bool colour = e.IsColourTable() && section == "USR_CLR" && key.size() == 5 && key.startsWith("CLR");
        if (!colour && (section != e.section || key != e.key))
            continue;
        // Has to come before the number conversion, which would refuse ordinary text. Nothing
        // after the equals sign gives an empty text.
        if (e.kind == SettingKind::String) {
            settings.*std::get<QString ViewSettings::*>(e.field) = value;
            return true;
        }
        bool ok = false;
        // Base 0 follows the C prefixes, so a colour can be given as 0xFF0000, while a leading
        // zero means octal: 010 is 8. An empty value or one too large for an int clears ok.
        const int number = value.toInt(&ok, 0);
        if (!ok) {
            error = "not a whole number: " + assignment;
            return false;
        }
        return colour ? SetUserColour(settings, key, number, assignment, error)
                      : SetNumberSetting(settings, e, number, assignment, error);
    }
    // Reached only when no row matched, since a matching row returns from inside the loop. Section
    // and key are compared case-sensitively, so "zoom/mark" ends here.
    error = "no such setting: " + section + "/" + key;
    return false;
}

} // namespace nokra
