/*
 * Gives a large chart its starting settings from one fixed table of keys and values.
 * UnstoredFirstChartSettings picks the keys a profile lacks and ApplyFirstChart puts them into the
 * settings, both passing them as assignment texts. ApplyLargeChartScreenStart uses the same table,
 * but only for the keys the settings table marks as gated.
 */
#include "settings/FirstChart.h"

#include "platform/Profile.h"
#include "settings/SettingsStore.h"

#include <string_view>

namespace nokra {
namespace {

struct FirstChartKey {
    const char* section;
    const char* key;
    int value;
};

// clang-format off
constexpr FirstChartKey kFirstChart[] = {
    {"BRSTAR", "NAME", 1},
    {"SCREEN", "PLA_NAME", 1},
    {"SETTING", "SEIZA", 1},
    {"SETTING", "MESIE", 1},
    {"MESSIE", "NUMBER", 1},
    {"SEIZA", "LINE", 1},
    {"SHOW", "MILKEY", 1},
    {"SETTING", "MAGNIT", 6},
};
// clang-format on

bool IsScreenKey(const FirstChartKey& k)
{
    // The table decides which keys are gated, so the list above needs no flag of its own. The
    // string_view wrapping makes the comparison one of text, not of pointers.
    for (const SettingEntry& e : SettingsTable())
        if (e.gated && std::string_view(e.section) == k.section && std::string_view(e.key) == k.key)
            return true;
    return false;
}

} // namespace

void ApplyLargeChartScreenStart(ViewSettings& settings)
{
    if (settings.m_screenEnd)
        return; // the screen keys were read back from the profile
    for (const FirstChartKey& k : kFirstChart) {
        if (!IsScreenKey(k))
            continue;
        QString error;
        ApplySettingOverride(settings, QStringLiteral("%1/%2=%3").arg(k.section, k.key).arg(k.value), error);
    }
}

std::vector<QString> UnstoredFirstChartSettings(const Profile& profile)
{
    std::vector<QString> assignments;
    for (const FirstChartKey& k : kFirstChart) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        // The null default tells an absent key from a stored one, whatever its value: a stored
        // BRSTAR/NAME of 0 keeps that key out of the result.
        if (profile.GetProfileString(section, key, QString()).isNull())
            assignments.push_back(QStringLiteral("%1/%2=%3").arg(section, key).arg(k.value));
    }
    return assignments;
}

void ApplyFirstChart(const std::vector<QString>& assignments, ViewSettings& settings, Profile& profile)
{
    for (const QString& assignment : assignments) {
        QString error;
        if (!ApplySettingOverride(settings, assignment, error))
            continue; // the table's own keys: never refused
        // The Milky Way's key is written by its command, not with the other
        // settings.
        if (assignment.startsWith(QLatin1String("SHOW/MILKEY=")))
            profile.WriteProfileInt(QStringLiteral("SHOW"), QStringLiteral("MILKEY"), settings.m_milkyWay);
    }
}

} // namespace nokra
