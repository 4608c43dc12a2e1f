#include "settings/SettingsStore.h"

#include "platform/Profile.h"
#include "settings/ColourTable.h"

namespace nokra {
namespace {

SettingEntry ColourTableEntry() { return {"USR_CLR", "CLR%02d", SettingKind::Int, 0, nullptr, {}, true, false}; }

QString ColourKey(int slot) { return QString::asprintf("CLR%02d", slot); }

int ReadInt(const Profile& profile, const SettingEntry& e)
{
    return profile.GetProfileInt(e.section, e.key, e.defaultInt);
}

void ReadEntry(const Profile& profile, const SettingEntry& e, ViewSettings& s)
{
    if (e.IsColourTable()) {
        for (int slot = 0; slot < kUserColourSlots; ++slot)
            s.m_userColors[static_cast<std::size_t>(slot)] = static_cast<Colour>(
                profile.GetProfileInt("USR_CLR", ColourKey(slot), static_cast<int>(BuiltInColour(slot))));
        return;
    }
    switch (e.kind) {
    case SettingKind::Int: s.*std::get<int ViewSettings::*>(e.field) = ReadInt(profile, e); break;
    case SettingKind::Flag: s.*std::get<bool ViewSettings::*>(e.field) = ReadInt(profile, e) == 1; break;
    case SettingKind::FlagNonZero: s.*std::get<bool ViewSettings::*>(e.field) = ReadInt(profile, e) != 0; break;
    case SettingKind::String:
        s.*std::get<QString ViewSettings::*>(e.field) =
            profile.GetProfileString(e.section, e.key, QString::fromUtf8(e.defaultText));
        break;
    }
}

void WriteEntry(Profile& profile, const SettingEntry& e, const ViewSettings& s)
{
    if (e.IsColourTable()) {
        for (int slot = 0; slot < kUserColourSlots; ++slot)
            profile.WriteProfileInt("USR_CLR", ColourKey(slot),
                                    static_cast<int>(s.m_userColors[static_cast<std::size_t>(slot)]));
        return;
    }
    switch (e.kind) {
    case SettingKind::Int: profile.WriteProfileInt(e.section, e.key, s.*std::get<int ViewSettings::*>(e.field)); break;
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

const std::vector<SettingEntry>& SettingsTable()
{
    static const std::vector<SettingEntry> kTable = {
    {"ZOOMINVIEW", "THISPOINT", SettingKind::Int, 500, nullptr, &ViewSettings::m_zoomThisPoint, true, false},
    {"ZOOMINVIEW", "MAG", SettingKind::Int, 6, nullptr, &ViewSettings::m_zoomMag, true, false},
    {"ZOOMINVIEW", "SHIFT", SettingKind::Int, -40, nullptr, &ViewSettings::m_zoomShift, true, false},
    {"ZOOMINVIEW", "UPTO", SettingKind::Int, 400, nullptr, &ViewSettings::m_zoomUpTo, true, false},
    {"KOUGAI", "REDUCE", SettingKind::Int, 0, nullptr, &ViewSettings::m_reduce, true, false},
    {"BACKPAINT", "GRADATION", SettingKind::Int, 1, nullptr, &ViewSettings::m_gradation, true, false},
    {"SHOW", "MILKEY", SettingKind::Int, 0, nullptr, &ViewSettings::m_milkyWay, false, false},
    {"MEMORY", "SEIZE_FILES", SettingKind::FlagNonZero, 0, nullptr, &ViewSettings::m_seizeFiles, true, false},
    {"REDSCR", "NO_REDBACK", SettingKind::Int, 1, nullptr, &ViewSettings::m_noRedBack, true, false},
    {"TAPFONT", "ENLARGE", SettingKind::Int, 0, nullptr, &ViewSettings::m_tapFontEnlarge, true, false},
    {"ANIME", "DAY", SettingKind::Int, 0, nullptr, &ViewSettings::m_animDay, false, false},
    {"ANIME", "HOUR", SettingKind::Int, 0, nullptr, &ViewSettings::m_animHour, false, false},
    {"ANIME", "MIN", SettingKind::Int, 3, nullptr, &ViewSettings::m_animMin, false, false},
    {"ANIME", "SEC", SettingKind::Int, 0, nullptr, &ViewSettings::m_animSec, false, false},
    {"SUPERZOOMSAVE", "DIRECT", SettingKind::Int, 3, nullptr, &ViewSettings::m_zoomSavedDirection, false, false},
    {"SUPERZOOMSAVE", "DIRECTS", SettingKind::Int, 3, nullptr, &ViewSettings::m_zoomSavedOffset, false, false},
    {"SUPERZOOMSAVE", "ZOOMING", SettingKind::Int, 50, nullptr, &ViewSettings::m_zoomFactor, false, false},
    {"SUPERZOOMSAVE", "HEIGHT", SettingKind::Int, 45, nullptr, &ViewSettings::m_zoomHeight, false, false},
    {"SETTING", "POPUPTS", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popupTs, true, false},
    {"OPTION3", "USR_TAP_TEXT", SettingKind::Int, 1, nullptr, &ViewSettings::m_userTapText, true, false},
    {"OPTION3", "TS_CTRL", SettingKind::Int, 0, nullptr, &ViewSettings::m_telescopeControl, true, false},
    {"CUR_SET", "ACTION_FUNC", SettingKind::Int, 0, nullptr, &ViewSettings::m_actionFunc, true, false},
    {"OPTION3", "MIGORO_NOA", SettingKind::Int, 0, nullptr, &ViewSettings::m_migoroNoa, true, false},
    {"OPTION3", "QUICK_MOON_COLOR", SettingKind::Int, 1, nullptr, &ViewSettings::m_quickMoonColor, true, false},
    {"OPTION2", "ZOOM_TAP_FOCUS", SettingKind::Int, 0, nullptr, &ViewSettings::m_zoomTapFocus, true, false},
    {"OPTION2", "AUTO_ENTER", SettingKind::Int, 1, nullptr, &ViewSettings::m_autoEnter, true, false},
    {"OPTION2", "PLANET_JPEG", SettingKind::Int, 0, nullptr, &ViewSettings::m_planetJpeg, true, false},
    {"OPTION2", "REAL_MOON", SettingKind::Int, 0, nullptr, &ViewSettings::m_realMoon, true, false},
    {"OPTION2", "NO_PLANET", SettingKind::Int, 0, nullptr, &ViewSettings::m_noPlanet, true, false},
    {"OPTION2", "NO_SUN", SettingKind::Int, 0, nullptr, &ViewSettings::m_noSun, true, false},
    {"OPTION2", "NO_KANSOKU", SettingKind::Int, 0, nullptr, &ViewSettings::m_noKansoku, true, false},
    {"OPTION2", "QUICK_MAG2", SettingKind::Int, 0, nullptr, &ViewSettings::m_quickMag2, true, false},
    {"OPTION2", "SEIZAE_NOT_QUICK", SettingKind::Int, 0, nullptr, &ViewSettings::m_seizaeNotQuick, true, false},
    {"BRSTAR", "NAME", SettingKind::Int, 0, nullptr, &ViewSettings::m_brightStarNames, true, false},
    {"MESSIE", "NUMBER", SettingKind::Int, 0, nullptr, &ViewSettings::m_messierNumbers, true, false},
    {"ZOOM", "MARK", SettingKind::Int, 1, nullptr, &ViewSettings::m_zoomMark, true, false},
    {"TOUEI", "SUIHEI", SettingKind::Int, 0, nullptr, &ViewSettings::m_horizontalMode, true, false},
    {"CURSOR", "HANTEN", SettingKind::Int, 0, nullptr, &ViewSettings::m_cursorReverse, true, false},
    {"FONT", "SIZE", SettingKind::Int, 75, nullptr, &ViewSettings::m_fontSize, true, false},
    {"COLOR", "ALLRED", SettingKind::Flag, 0, nullptr, &ViewSettings::m_allRed, true, false},
    {"DC", "STRETCHBLT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_stretchBlt, true, false},
    {"MESSIE", "ENABLE_JPEG", SettingKind::Flag, 0, nullptr, &ViewSettings::m_messierJpeg, true, false},
    {"ADIN", "ENABLE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_addInEnable, true, false},
    {"TAPREG", "ENABLE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_tapRegEnable, true, false},
    {"ZOOM", "NONORMAL", SettingKind::Flag, 0, nullptr, &ViewSettings::m_zoomNoNormal, true, false},
    {"ACTION", "MENU", SettingKind::Flag, 0, nullptr, &ViewSettings::m_actionMenu, true, false},
    {"TAP", "NODIR", SettingKind::Flag, 0, nullptr, &ViewSettings::m_tapNoDir, true, false},
    {"SCREEN", "END", SettingKind::Flag, 0, nullptr, &ViewSettings::m_screenEnd, true, false},
    {"VIEW", "STATUS", SettingKind::Int, 1, nullptr, &ViewSettings::m_screenMode, true, true},
    {"SCREEN", "PLA_NAME", SettingKind::Flag, 0, nullptr, &ViewSettings::m_planetNames, true, true},
    {"SCREEN", "SEKIDO_S", SettingKind::Flag, 0, nullptr, &ViewSettings::m_equatorGrid, true, true},
    {"SCREEN", "KOUDOU_S", SettingKind::Int, 0, nullptr, &ViewSettings::m_eclipticGrid, true, true},
    {"SCREEN", "GRAND_S", SettingKind::Flag, 0, nullptr, &ViewSettings::m_groundScale, true, true},
    {"SCREEN", "POLER2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_polar2, true, true},
    {"SCREEN", "ZOOM_H", SettingKind::Int, 0, nullptr, &ViewSettings::m_viewHeight, true, true},
    {"SCREEN", "HALF", SettingKind::Int, 0, nullptr, &ViewSettings::m_halfOffset, true, true},
    {"SETTING", "DIRECT", SettingKind::Int, 3, nullptr, &ViewSettings::m_direction, true, true},
    {"SEIZA", "LINE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constLines, true, false},
    {"SEIZA", "LINES", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constLinesSelected, true, false},
    {"ROTATE", "RIGHT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_rotateRight, true, false},
    ColourTableEntry(),
    {"PROC", "SANDCLOCK", SettingKind::Flag, 0, nullptr, &ViewSettings::m_sandClock, true, false},
    {"DIREC", "WIDE", SettingKind::Int, 13, nullptr, &ViewSettings::m_directWide, true, false},
    {"MAGN", "SHIFT", SettingKind::Int, 0, nullptr, &ViewSettings::m_magnShift, true, false},
    {"SEIZA", "PICT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showFigures, true, false},
    {"SEIZA", "PICT_SMART", SettingKind::Flag, 0, nullptr, &ViewSettings::m_pictSmart, true, false},
    {"SEIZA", "NAME_SMART", SettingKind::Flag, 0, nullptr, &ViewSettings::m_nameSmart, true, false},
    {"SETTING", "POPUP", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popup, true, false},
    {"SETTING", "POPUP2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_popup2, true, false},
    {"SETTING", "MESIE", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showMessier, true, false},
    {"SETTING", "BW", SettingKind::Flag, 0, nullptr, &ViewSettings::m_blackBack, true, false},
    {"SETTING", "WB", SettingKind::Flag, 0, nullptr, &ViewSettings::m_whiteBack, true, false},
    {"SETTING", "JISA", SettingKind::Int, 9, nullptr, &ViewSettings::m_timeZone, true, false},
    {"SETTING", "NOCOLOR", SettingKind::Flag, 0, nullptr, &ViewSettings::m_noColor, true, false},
    {"SETTING", "SUN", SettingKind::Flag, 0, nullptr, &ViewSettings::m_sunOption, true, false},
    {"SETTING", "MAGNIT", SettingKind::Int, 4, nullptr, &ViewSettings::m_magLimit, true, false},
    {"SETTING", "BRIGHT", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright, true, false},
    {"SETTING", "BRIGHT1", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright1, true, false},
    {"SETTING", "BRIGHT2", SettingKind::Flag, 0, nullptr, &ViewSettings::m_bright2, true, false},
    {"SETTING", "SEIZA", SettingKind::Flag, 0, nullptr, &ViewSettings::m_constellationNames, true, false},
    {"SETTING", "REALTIME", SettingKind::Flag, 1, nullptr, &ViewSettings::m_realTime, true, false},
    {"SETTING", "MOVING", SettingKind::Flag, 0, nullptr, &ViewSettings::m_autoUpdate, true, false},
    {"LOCATION", "TOUKEI", SettingKind::Int, 139, nullptr, &ViewSettings::m_longDeg, true, false},
    {"LOCATION", "TOUKEIF", SettingKind::Int, 22, nullptr, &ViewSettings::m_longMin, true, false},
    {"LOCATION", "HOKUI", SettingKind::Int, 35, nullptr, &ViewSettings::m_latDeg, true, false},
    {"LOCATION", "HOKUIF", SettingKind::Int, 34, nullptr, &ViewSettings::m_latMin, true, false},
    {"LOCATION", "NAME", SettingKind::String, 0, "神奈川県相模原市", &ViewSettings::m_locationName, true, false},
    {"SETTING", "SHOW_POLER", SettingKind::Flag, 0, nullptr, &ViewSettings::m_showPolar, true, false},
    {"MACHINE", "CURSORKEY", SettingKind::Flag, 0, nullptr, &ViewSettings::m_cursorKey, true, false},
    };
    return kTable;
}

ViewSettings DefaultViewSettings()
{
    ViewSettings settings;
    for (int slot = 0; slot < kUserColourSlots; ++slot)
        settings.m_userColors[static_cast<std::size_t>(slot)] = BuiltInColour(slot);
    return settings;
}

ViewSettings LoadViewSettings(const Profile& profile)
{
    ViewSettings settings = DefaultViewSettings();
    const auto& table = SettingsTable();
    std::size_t i = 0;
    // Up to and including SCREEN/END.
    for (; i < table.size(); ++i) {
        ReadEntry(profile, table[i], settings);
        if (std::string_view(table[i].section) == "SCREEN" && std::string_view(table[i].key) == "END")
            break;
    }
    for (++i; i < table.size(); ++i) {
        const SettingEntry& e = table[i];
        if (e.gated && !settings.m_screenEnd)
            continue; // the start values of DefaultViewSettings() stand
        ReadEntry(profile, e, settings);
    }
    return settings;
}

void SaveViewSettings(Profile& profile, const ViewSettings& settings)
{
    for (const SettingEntry& e : SettingsTable())
        if (e.saved)
            WriteEntry(profile, e, settings);
    profile.WriteProfileInt("OPTION3", "FULL_SCREEN", settings.m_fullScreen);
    profile.WriteProfileInt("SETTING", "SELECT", settings.m_selectedConstOnly ? 1 : 0);
}

void ReloadColours(const Profile& profile, ViewSettings& settings)
{
    ReadEntry(profile, ColourTableEntry(), settings);
}

void ResetColours(Profile& profile, ViewSettings& settings)
{
    for (int slot = 0; slot < kUserColourSlots; ++slot)
        settings.m_userColors[static_cast<std::size_t>(slot)] = BuiltInColour(slot);
    SaveViewSettings(profile, settings);
}

void SaveZoomState(Profile& profile, const ViewSettings& settings)
{
    profile.WriteProfileInt("SUPERZOOMSAVE", "DIRECT", settings.m_zoomSavedDirection);
    profile.WriteProfileInt("SUPERZOOMSAVE", "DIRECTS", settings.m_zoomSavedOffset);
    profile.WriteProfileInt("SUPERZOOMSAVE", "ZOOMING", settings.m_zoomFactor);
    profile.WriteProfileInt("SUPERZOOMSAVE", "HEIGHT", settings.m_zoomHeight);
}

bool ApplySettingOverride(ViewSettings& settings, const QString& assignment, QString& error)
{
    const qsizetype slash = assignment.indexOf('/');
    const qsizetype equals = assignment.indexOf('=');
    if (slash <= 0 || equals <= slash + 1) {
        error = "expected SECTION/KEY=VALUE: " + assignment;
        return false;
    }
    const QString section = assignment.left(slash);
    const QString key = assignment.mid(slash + 1, equals - slash - 1);
    const QString value = assignment.mid(equals + 1);
    for (const SettingEntry& e : SettingsTable()) {
        const bool colour = e.IsColourTable() && section == "USR_CLR" && key.size() == 5 && key.startsWith("CLR");
        if (!colour && (section != e.section || key != e.key))
            continue;
        if (e.kind == SettingKind::String) {
            settings.*std::get<QString ViewSettings::*>(e.field) = value;
            return true;
        }
        bool ok = false;
        const int number = value.toInt(&ok, 0);
        if (!ok) {
            error = "not a whole number: " + assignment;
            return false;
        }
        if (colour) {
            const int slot = key.mid(3).toInt(&ok);
            if (!ok || slot < 0 || slot >= kUserColourSlots) {
                error = "no such colour slot: " + key;
                return false;
            }
            settings.m_userColors[static_cast<std::size_t>(slot)] = static_cast<Colour>(number);
        } else if (e.kind == SettingKind::Int) {
            settings.*std::get<int ViewSettings::*>(e.field) = number;
        } else {
            settings.*std::get<bool ViewSettings::*>(e.field) = e.kind == SettingKind::Flag ? number == 1 : number != 0;
        }
        return true;
    }
    error = "no such setting: " + section + "/" + key;
    return false;
}

} // namespace nokra
